/*
 * Splits a text into lines at CR LF, LF or CR, and writes lines back as UTF-8 with CR LF after
 * each.
 */
#include "calendar/ansi_text.h"

namespace arkivo::calendar {

QStringList splitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        // CR LF counts as one break, so "a\r\nb" gives "a" and "b" with no empty line between
        // them.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // For example, "a\n" gives only "a", and an empty text gives an empty list.
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QByteArray encodeTextLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace arkivo::calendar
