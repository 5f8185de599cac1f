/*
 * Gives Google Test readable text for Qt values: strings in double quotes, lists in braces with
 * comma separators, and dates and times in ISO form, times with milliseconds, or a marked text
 * when the value is invalid.
 */
#include "qt_printers.h"

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            *os << ", ";
        // Each element goes through the string printer, so a two-item list prints as {"a", "b"}.
        PrintTo(list.at(i), os);
    }
    *os << '}';
}

void PrintTo(const QDate& date, std::ostream* os) {
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "(invalid date)");
}

void PrintTo(const QTime& time, std::ostream* os) {
    *os << (time.isValid() ? time.toString(Qt::ISODateWithMs).toStdString() : "(invalid time)");
}

void PrintTo(const QDateTime& moment, std::ostream* os) {
    *os << (moment.isValid() ? moment.toString(Qt::ISODateWithMs).toStdString() : "(invalid date-time)");
}
