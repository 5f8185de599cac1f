#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <span>

// Finnish holidays, flag days ("liputus"), the church year of 2002 and 2003,
// independence anniversaries and historic events, as a fixed table of day
// rules tried in order; the first that holds gives the day its colour and
// text. The table computes nothing: the movable feasts are in it only as the
// dates of 2002 and 2003. Optionally, where no rule holds, the movable
// holidays and flag days of any year are computed from Easter.
//
// It knows nothing of the month grid: the grid's hook turns the colour kind
// into a colour and the text into a tooltip.

namespace arkivo::calendar {

enum class HolidayColor {
    Red,  // holidays, Sundays and feasts, independence day, May Day: $006467EE
    Info, // flag days and other notable days: the tooltip background colour
    Grey  // historic events: $808080
};

struct DayRule {
    int day;
    int month;
    int fromYear; // 0: every year
    int toYear;   // 0: no end
    int notYears[2];
    HolidayColor color;
    const char* text; // UTF-8
    bool holds(const QDate& date) const;
};

struct DayInfo {
    HolidayColor color;
    QString text;
    int rule = 0; // 1-based place of the rule in the table; 0 for a computed day
    bool operator==(const DayInfo&) const = default;
};

std::span<const DayRule> dayRules();

// The first rule of the table that holds on the date; with `computeMovable`,
// the computed movable day when no rule holds.
std::optional<DayInfo> dayInfo(const QDate& date, bool computeMovable = false);

// Easter Sunday of a Gregorian year (5 April 2026).
QDate easterSunday(int year);
// The movable holidays and flag days of the date's year that fall on it.
std::optional<DayInfo> movableDay(const QDate& date);

} // namespace arkivo::calendar
