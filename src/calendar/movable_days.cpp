#include "calendar/holiday_rules.h"

namespace arkivo::calendar {

QDate easterSunday(int year) {
    // The anonymous Gregorian algorithm (Meeus, Astronomical Algorithms).
    const int a = year % 19, b = year / 100, c = year % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

namespace {

// The first given weekday (1 = Monday) on or after a date.
QDate weekdayOnOrAfter(const QDate& from, int dayOfWeek) {
    return from.addDays((dayOfWeek - from.dayOfWeek() + 7) % 7);
}

} // namespace

std::optional<DayInfo> movableDay(const QDate& date) {
    const int year = date.year();
    if (year < 1583) // the Gregorian calendar's rules
        return std::nullopt;
    const QDate easter = easterSunday(year);
    const struct {
        QDate date;
        HolidayColor color;
        const char* text;
    } days[] = {
        {easter.addDays(-2), HolidayColor::Red, "Pitkäperjantai"},
        {easter, HolidayColor::Red, "Pääsiäispäivä"},
        {easter.addDays(1), HolidayColor::Red, "2. pääsiäispäivä"},
        {easter.addDays(39), HolidayColor::Red, "Helatorstai"},
        {easter.addDays(49), HolidayColor::Red, "Helluntaipäivä"},
        {weekdayOnOrAfter(QDate(year, 6, 19), 5), HolidayColor::Red, "Juhannusaatto"},
        {weekdayOnOrAfter(QDate(year, 6, 20), 6), HolidayColor::Red, "Juhannuspäivä ja Suomen lipun päivä (liputus)"},
        {weekdayOnOrAfter(QDate(year, 10, 31), 6), HolidayColor::Red, "Pyhäinpäivä"},
        {weekdayOnOrAfter(QDate(year, 5, 1), 7).addDays(7), HolidayColor::Info, "Äitienpäivä (liputus)"},
        {weekdayOnOrAfter(QDate(year, 11, 1), 7).addDays(7), HolidayColor::Info, "Isänpäivä (liputus)"},
    };
    // Two days can meet (Pentecost on Mother's Day, 11.5.2008): both texts
    // are shown, joined as the table joins them, in the first day's colour.
    std::optional<DayInfo> found;
    for (const auto& d : days) {
        if (d.date != date)
            continue;
        if (found)
            found->text += QStringLiteral(" ja ") + QString::fromUtf8(d.text);
        else
            found = DayInfo{d.color, QString::fromUtf8(d.text), 0};
    }
    return found;
}

} // namespace arkivo::calendar
