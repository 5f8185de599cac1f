#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The month page's rules, apart from its widgets: the year field, month
// moves and the four period buttons.

namespace arkivo::calendar {

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

// The year field's text as a year; nothing when it is not a number. The
// number is not clamped here ("0" is a year the grid takes as year 1).
std::optional<int> parseYearField(const QString& text);
int clampYear(int year);

// The first of the month `months` months from the month of `shown`, across
// year ends and held to 1 .. 9999 (January 2002 - 1 = December 2001).
QDate stepMonth(const QDate& shown, int months);
// The first of `month` in `year`, both clamped (month 1 .. 12).
QDate monthOf(int year, int month);

enum class PeriodButton { YearBack, YearForward, DaysBack, DaysForward }; // "-vuosi" "+vuosi" "-30pv" "+30pv"
struct Period {
    QDate start;
    QDate finish;
    bool operator==(const Period&) const = default;
};
// A year is 366 days when today's year is a leap year, else 365; the month
// buttons mark 30 days.
Period periodFor(PeriodButton button, const QDate& today);

} // namespace arkivo::calendar
