/*
 * Holds the month page's rules apart from its widgets. Years are clamped to 1 .. 9999, month steps
 * go through a single month index, and the period buttons are measured from today.
 */
#include "calendar/month_rules.h"

#include <algorithm>

namespace arkivo::calendar {

std::optional<int> parseYearField(const QString& text) {
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return year;
}

int clampYear(int year) {
    return std::clamp(year, kFirstYear, kLastYear);
}

QDate monthOf(int year, int month) {
    return QDate(clampYear(year), std::clamp(month, 1, 12), 1);
}

// Turns year and month into one index. For January 2002 and -1: 2002×12 + 0 - 1 = 24023, which
// gives year 24023/12 = 2001 and month 24023%12 + 1 = 12.
QDate stepMonth(const QDate& shown, int months) {
    const int index = shown.year() * 12 + (shown.month() - 1) + months;
    const int year = index / 12;
    if (year < kFirstYear)
        return QDate(kFirstYear, 1, 1);
    if (year > kLastYear)
        return QDate(kLastYear, 12, 1);
    return QDate(year, index % 12 + 1, 1);
}

Period periodFor(PeriodButton button, const QDate& today) {
    // The length follows today's year, not the year the period spans.
    const int yearDays = QDate::isLeapYear(today.year()) ? 366 : 365;
    switch (button) {
    case PeriodButton::YearBack:
        return {today.addDays(-yearDays), today};
    case PeriodButton::YearForward:
        return {today, today.addDays(yearDays)};
    case PeriodButton::DaysBack:
        return {today.addDays(-30), today};
    case PeriodButton::DaysForward:
        return {today, today.addDays(30)};
    }
    return {today, today};
}

} // namespace arkivo::calendar
