/*
 * Checks the work-time model: its default span and pause, snapping to the step, clamping to the
 * two-day scale, a finish never before the start, a pause never longer than the span, and its
 * Finnish texts.
 */
#include "controls/work_time.h"

#include <gtest/gtest.h>

using arkivo::controls::WorkTime;

TEST(WorkTime, StartsAtNineToHalfPastElevenWithHalfAnHourPause) {
    WorkTime t;
    EXPECT_EQ(WorkTime::clockText(t.start()), QStringLiteral("09:00"));
    EXPECT_EQ(WorkTime::clockText(t.finish()), QStringLiteral("11:30"));
    EXPECT_EQ(t.workingText(), QStringLiteral("Työaika  2h 00min"));
    EXPECT_EQ(t.pauseText(), QStringLiteral("Taukojen pituus  0h 30min"));
}

TEST(WorkTime, MovesSnapAndStayInBounds) {
    struct Case {
        const char* name;
        int step, start, finish, pause;
        int wantStart, wantFinish, wantPause;
        const char* working;
    } cases[] = {
        {"a plain day", 5, 8 * 60, 16 * 60 + 15, 45, 480, 975, 45, "Työaika  7h 30min"},
        {"times snap to the nearest step", 15, 8 * 60 + 7, 16 * 60 + 8, 22, 480, 975, 15, "Työaika  8h 00min"},
        {"a night across midnight", 5, 22 * 60, 30 * 60, 0, 1320, 1800, 0, "Työaika  8h 00min"},
        {"finish before start stays on the start", 5, 10 * 60, 9 * 60, 30, 600, 600, 0, "Työaika  0h 00min"},
        {"pause longer than the span is cut to it", 5, 9 * 60, 10 * 60, 90, 540, 600, 60, "Työaika  0h 00min"},
        {"beyond the two days", 5, -30, 50 * 60, 0, 0, 2880, 0, "Työaika 48h 00min"},
        {"two-minute step", 2, 9 * 60 + 1, 9 * 60 + 13, 3, 542, 554, 4, "Työaika  0h 08min"},
    };
    // In the second case, with step 15, 8:07 (487) snaps to 480, 16:08 (968) to 975 and the
    // 22-minute pause to 15, so 495 minus 15 leaves 8h 00min.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkTime t;
        ASSERT_TRUE(t.setStep(c.step));
        // The finish is moved to the scale's end first, so each case starts from the widest span.
        t.setFinish(WorkTime::kScaleMinutes);
        t.setStart(c.start);
        t.setFinish(c.finish);
        t.setPause(c.pause);
        EXPECT_EQ(t.start(), c.wantStart);
        EXPECT_EQ(t.finish(), c.wantFinish);
        EXPECT_EQ(t.pause(), c.wantPause);
        EXPECT_EQ(t.workingText(), QString::fromUtf8(c.working));
        EXPECT_GE(t.working(), 0);
    }
}

TEST(WorkTime, StepOutsideTwoToFifteenIsRefused) {
    WorkTime t;
    EXPECT_FALSE(t.setStep(1));
    EXPECT_FALSE(t.setStep(16));
    EXPECT_EQ(t.step(), 5);
    // Clock text wraps past midnight, so 26:30 (1590 minutes) shows as 02:30.
    EXPECT_EQ(WorkTime::clockText(26 * 60 + 30), QStringLiteral("02:30"));
}
