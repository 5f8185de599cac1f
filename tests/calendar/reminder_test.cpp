/*
 * Drives Reminder through Recorder, an implementation of its actions that keeps the timer, flag
 * and pop-up layout and logs each call as one line. For each entry point the test checks the
 * ordered effects and the flag and timer state afterwards. A fixed date of 22.5.2002 feeds the
 * pop-up captions. The last test takes one alarm through acknowledgement, a repeat, continuing and
 * ending.
 */
#include "calendar/reminder.h"

#include "test_names.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using arkivo::calendar::Reminder;

// The panel's timer and flag and the pop-up's layout as the windows keep
// them, and every effect in order, one line each.
struct Recorder : arkivo::calendar::ReminderActions {
    // Returned by chosenInterval; 0 means no repeat was chosen on the alarm page.
    int interval = 0; // chosen on the alarm page
    bool flag = false;
    // Kept whenever startTimer gets 0 or less, so a logged "timer 60000" shows a start made
    // without an interval.
    int timerMs = 60000;
    bool running = false;
    bool reminderLayout = false;
    QStringList effects;

    int chosenInterval() const override { return interval; }
    bool active() const override { return flag; }
    void setActive(bool on) override {
        flag = on;
        effects << QStringLiteral("flag %1").arg(on ? "on" : "off");
    }
    // A non-positive ms leaves the previous length, so the timer restarts with it.
    void startTimer(int ms) override {
        if (ms > 0)
            timerMs = ms;
        running = true;
        effects << QStringLiteral("timer %1").arg(timerMs);
    }
    void stopTimer() override {
        running = false;
        effects << QStringLiteral("timer off");
    }
    void showCalendar() override { effects << QStringLiteral("calendar"); }
    void setPopupLayout(bool reminder) override {
        reminderLayout = reminder;
        effects << QStringLiteral("layout %1").arg(reminder ? "reminder" : "acknowledge");
    }
    void showPopup(const QString& caption) override { effects << QStringLiteral("popup ") + caption; }
    void playTune() override { effects << QStringLiteral("tune"); }
    void closeWindows() override { effects << QStringLiteral("close"); }
};

// One case: the interval and flag to start from, the call to make, the expected log, and the flag
// and timer-running state after it. The Recorder starts with the timer not running.
struct Step {
    const char* name;
    int interval;
    bool flagBefore;
    std::function<void(Reminder&)> act;
    QStringList effects;
    bool flagAfter;
    bool runningAfter;
};

class ReminderSteps : public testing::TestWithParam<Step> {};

TEST_P(ReminderSteps, SetOffTheirEffectsInOrder) {
    const Step& s = GetParam();
    Recorder r;
    r.interval = s.interval;
    r.flag = s.flagBefore;
    // Today is fixed at 22.5.2002, which shows up in the expected captions.
    Reminder reminder(r, [] { return QDate(2002, 5, 22); });
    s.act(reminder);
    EXPECT_EQ(r.effects, s.effects);
    EXPECT_EQ(r.flag, s.flagAfter);
    EXPECT_EQ(r.running, s.runningAfter);
}

// The nonzero interval used as the alarm page's choice; it is also the length the timer logs.
const int k3h = 14400000;

// The alarm leaves the flag off; Sulje sets it only when an interval was chosen, and only a
// flagged reminder reacts to resume. Tick and Jatka never touch the timer, so running stays false
// in those cases.
INSTANTIATE_TEST_SUITE_P(
    Reminder, ReminderSteps,
    testing::Values(
        Step{"AlarmWithIntervalStartsTheTimerButLeavesTheFlag",
             k3h,
             false,
             [](Reminder& r) { r.alarmFiring(); },
             {"timer 14400000", "calendar", "popup Kalenterin hälytys - Tänään on 22.5.2002", "tune"},
             false,
             true},
        Step{"AlarmWithoutIntervalStopsTheTimer",
             0,
             false,
             [](Reminder& r) { r.alarmFiring(); },
             {"timer off", "calendar", "popup Kalenterin hälytys - Tänään on 22.5.2002", "tune"},
             false,
             false},
        Step{"TickShowsTheReminderLayout",
             k3h,
             true,
             [](Reminder& r) { r.tick(); },
             {"layout reminder", "popup Muistuttaja - Tänään on 22.5.2002", "calendar", "tune"},
             true,
             false},
        Step{"SuljeWithIntervalMakesTheReminderActive",
             k3h,
             false,
             [](Reminder& r) { r.suljeClicked(); },
             {"timer 14400000", "flag on", "layout reminder", "close"},
             true,
             true},
        Step{
            "SuljeWithoutIntervalOnlyCloses", 0, false, [](Reminder& r) { r.suljeClicked(); }, {"close"}, false, false},
        Step{"LopetaEndsTheReminder",
             k3h,
             true,
             [](Reminder& r) { r.lopetaClicked(); },
             {"timer off", "flag off", "layout acknowledge", "close"},
             false,
             false},
        Step{"JatkaOnlyCloses", k3h, true, [](Reminder& r) { r.jatkaClicked(); }, {"close"}, true, false},
        Step{"ResumeOfAnActiveReminder",
             k3h,
             true,
             [](Reminder& r) { r.resume(); },
             {"timer 14400000", "popup ", "tune"},
             true,
             true},
        Step{"ResumeWithoutIntervalKeepsTheTimersOwn",
             0,
             true,
             [](Reminder& r) { r.resume(); },
             {"timer 60000", "popup ", "tune"},
             true,
             true},
        Step{"ResumeOfNoReminderDoesNothing", k3h, false, [](Reminder& r) { r.resume(); }, {}, false, false},
        Step{"NoReminderChosenStopsTheTimer",
             0,
             true,
             [](Reminder& r) { r.noReminderChosen(); },
             {"timer off"},
             true,
             false}),
    arkivo::test::ByName());

// The whole round of one alarm: acknowledged, repeated, continued, ended.
TEST(ReminderTest, AnAlarmRepeatsUntilItIsEnded) {
    Recorder r;
    r.interval = k3h;
    Reminder reminder(r, [] { return QDate(2002, 5, 22); });
    reminder.alarmFiring();
    EXPECT_FALSE(r.flag); // pending until acknowledged
    reminder.suljeClicked();
    EXPECT_TRUE(r.flag);
    EXPECT_TRUE(r.reminderLayout);
    // A repeat shown by tick and closed by Jatka leaves the timer running with the chosen
    // interval.
    reminder.tick();
    reminder.jatkaClicked();
    EXPECT_TRUE(r.running);
    EXPECT_EQ(r.timerMs, k3h);
    // Lopeta stops the timer and clears the flag, so the resume below logs nothing.
    reminder.lopetaClicked();
    EXPECT_FALSE(r.running);
    EXPECT_FALSE(r.reminderLayout);
    r.effects.clear();
    reminder.resume();
    EXPECT_TRUE(r.effects.isEmpty());
}

} // namespace
