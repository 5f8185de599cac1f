/*
 * Checks the month-view rules: the date span each period button picks from today, how the year
 * field's text is read and clamped, and month stepping with its limits at years 1 and 9999.
 */
#include "calendar/month_rules.h"

#include <gtest/gtest.h>

using namespace arkivo::calendar;

// The year buttons span 366 days around 15.3.2004 and 365 days around 10.6.2003. The day buttons
// span 30 days, e.g. 14.2.2004 to 15.3.2004 across 29 February.
TEST(MonthRules, PeriodButtons) {
    const QDate leapDay(2004, 3, 15);
    const QDate commonDay(2003, 6, 10);
    struct Case {
        PeriodButton button;
        QDate today;
        Period expected;
    } cases[] = {
        {PeriodButton::YearForward, leapDay, {leapDay, QDate(2005, 3, 16)}},
        {PeriodButton::YearBack, leapDay, {QDate(2003, 3, 15), leapDay}},
        {PeriodButton::YearForward, commonDay, {commonDay, QDate(2004, 6, 9)}}, // 365 days, across 29.2.2004
        {PeriodButton::YearBack, commonDay, {QDate(2002, 6, 10), commonDay}},
        {PeriodButton::DaysBack, leapDay, {QDate(2004, 2, 14), leapDay}},
        {PeriodButton::DaysForward, commonDay, {commonDay, QDate(2003, 7, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.today.toString() + QString::number(int(c.button))).toStdString());
        EXPECT_EQ(periodFor(c.button, c.today), c.expected);
    }
}

// parseYearField takes any signed integer and rejects letters and empty text; clampYear then lifts
// 0 and -3 to 1. shown is checked only when a year parsed.
TEST(MonthRules, YearField) {
    struct Case {
        const char* text;
        std::optional<int> year;
        int shown;
    } cases[] = {
        {"2002", 2002, 2002}, {"0", 0, 1}, {"9999", 9999, 9999}, {"-3", -3, 1},
        {"20a2", {}, 0},      {"", {}, 0}, {"ab", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseYearField(QString::fromUtf8(c.text)), c.year);
        if (c.year) {
            EXPECT_EQ(clampYear(*c.year), c.shown);
        }
    }
}

// A step keeps the first of the month and carries across year ends. At 1.1.1 and December 9999 a
// step past the end returns the same month, and monthOf clamps year 0 to 1 and month 13 to 12.
TEST(MonthRules, MonthStepsCrossYearsAndStopAtTheEnds) {
    EXPECT_EQ(stepMonth(QDate(2002, 1, 1), -1), QDate(2001, 12, 1));
    EXPECT_EQ(stepMonth(QDate(2002, 12, 1), 1), QDate(2003, 1, 1));
    EXPECT_EQ(stepMonth(QDate(2002, 5, 1), 12), QDate(2003, 5, 1));
    EXPECT_EQ(stepMonth(QDate(1, 1, 1), -1), QDate(1, 1, 1));
    EXPECT_EQ(stepMonth(QDate(9999, 12, 1), 1), QDate(9999, 12, 1));
    EXPECT_EQ(monthOf(0, 13), QDate(1, 12, 1));
}
