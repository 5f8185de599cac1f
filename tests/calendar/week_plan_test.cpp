/*
 * Checks the week page: the Monday-to-Sunday days around a date, with their Finnish headers and
 * colors in both layouts. It also covers Finnish weekday names, the panel rectangles each layout
 * gives a page, and which empty days automatic scheduling picks.
 */
#include "calendar/week_plan.h"

#include <gtest/gtest.h>

using namespace arkivo::calendar;

// 26.5.2002 is a Sunday, so the week runs from Monday 20.5 to 26.5. The selected Sunday gets white
// text on red; the other days are black with no background. Malli2 uses two-letter day names.
TEST(WeekPlan, SundayTwentySixthOfMay2002) {
    const auto days = weekDays(QDate(2002, 5, 26), WeekLayout::Malli1);
    EXPECT_EQ(days[0].date, QDate(2002, 5, 20));
    EXPECT_EQ(days[6].date, QDate(2002, 5, 26));
    EXPECT_EQ(days[0].header, QStringLiteral("Maanantai 20.5.2002"));
    EXPECT_EQ(days[2].header, QStringLiteral("Keskiviikko 22.5.2002"));
    EXPECT_EQ(days[6].header, QStringLiteral("Sunnuntai 26.5.2002"));
    EXPECT_EQ(days[6].headerText, 0xFFFFFFu);
    EXPECT_EQ(days[6].headerBack, 0xFF0000u);
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(days[j].headerText, 0x000000u) << j;
        EXPECT_FALSE(days[j].headerBack.has_value()) << j;
    }
    const auto shortDays = weekDays(QDate(2002, 5, 26), WeekLayout::Malli2);
    EXPECT_EQ(shortDays[3].header, QStringLiteral("To 23.5.2002"));
    EXPECT_EQ(shortDays[6].header, QStringLiteral("Su 26.5.2002"));
}

TEST(WeekPlan, SelectedWeekdayIsBlueAndSundayRedOnSilver) {
    const auto days = weekDays(QDate(2002, 5, 22), WeekLayout::Malli1);
    EXPECT_EQ(days[2].headerText, 0x0000FFu);
    EXPECT_EQ(days[6].headerText, 0xFF0000u);
    EXPECT_EQ(days[6].headerBack, 0xC0C0C0u);
    // A week across a year end.
    EXPECT_EQ(weekDays(QDate(2003, 1, 1), WeekLayout::Malli2)[0].date, QDate(2002, 12, 30));
}

// Finnish full names map to 0 for Monday through 6 for Sunday; an English name gives -1.
TEST(WeekPlan, WeekdayNames) {
    EXPECT_EQ(weekdayFromName(QStringLiteral("maanantai")), 0);
    EXPECT_EQ(weekdayFromName(QStringLiteral("sunnuntai")), 6);
    EXPECT_EQ(weekdayFromName(QStringLiteral("Monday")), -1);
}

// On a 600×400 page, Malli1 has three 200-wide columns in two 200-high rows, with Saturday and
// Sunday sharing the last cell as 100-high halves. Malli2 puts Friday at x 400 over the full
// height and stacks the weekend in the last 100-wide column.
TEST(WeekPlan, PanelRectsOfBothLayouts) {
    const QSize page(600, 400);
    const auto one = weekPanelRects(WeekLayout::Malli1, page);
    EXPECT_EQ(one[0], QRect(0, 0, 200, 200));
    EXPECT_EQ(one[2], QRect(400, 0, 200, 200));
    EXPECT_EQ(one[3], QRect(0, 200, 200, 200));
    EXPECT_EQ(one[5], QRect(400, 200, 200, 100));
    EXPECT_EQ(one[6], QRect(400, 300, 200, 100));
    const auto two = weekPanelRects(WeekLayout::Malli2, page);
    EXPECT_EQ(two[4], QRect(400, 0, 100, 400));
    EXPECT_EQ(two[5], QRect(500, 0, 100, 200));
    EXPECT_EQ(two[6], QRect(500, 200, 100, 200));
}

// The first option gives Monday to Friday and the other two add days 5 and 6. Days whose empty
// flag is false (1 and 5 in the last case) are dropped.
TEST(WeekPlan, AutoScheduleTakesOnlyEmptyDaysWhoseOptionIsOn) {
    const std::array<bool, 7> allEmpty{true, true, true, true, true, true, true};
    EXPECT_EQ(autoScheduleDays({true, false, false}, allEmpty), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(autoScheduleDays({false, true, true}, allEmpty), (std::vector<int>{5, 6}));
    EXPECT_EQ(autoScheduleDays({true, true, true}, {true, false, true, true, true, false, true}),
              (std::vector<int>{0, 2, 3, 4, 6}));
}
