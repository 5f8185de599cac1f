/*
 * Tests the timing rules of the day schedules and the installing of their templates. frameLine
 * maps a schedule and a time of day to a line of that schedule's template, or to -1 outside it.
 * clockWatcherTimers gives four flags for which timers start at a given hour, minute and second.
 * installTemplates copies into the program folder each template that is missing and leaves the
 * user's own ones alone.
 */
#include "calendar/day_document.h"
#include "calendar/day_schedule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arkivo::calendar;

namespace {

TEST(FrameLine, EachScheduleAtItsEdges) {
    const struct {
        Schedule schedule;
        int h, m;
        int line;
    } cases[] = {
        {Schedule::OneHour, 1, 0, 0},        {Schedule::OneHour, 23, 59, 22},     {Schedule::OneHour, 0, 0, 23},
        {Schedule::OneHour, 0, 59, 23},      {Schedule::OneHour, 12, 30, 11},     {Schedule::HalfHour, 6, 59, -1},
        {Schedule::HalfHour, 7, 0, 0},       {Schedule::HalfHour, 7, 30, 1},      {Schedule::HalfHour, 23, 30, 33},
        {Schedule::HalfHour, 0, 15, 34},     {Schedule::HalfHour, 0, 29, 34},     {Schedule::HalfHour, 0, 30, -1},
        {Schedule::HalfHour, 3, 0, -1},      {Schedule::QuarterHour, 8, 59, -1},  {Schedule::QuarterHour, 9, 0, 0},
        {Schedule::QuarterHour, 10, 45, 7},  {Schedule::QuarterHour, 16, 59, 31}, {Schedule::QuarterHour, 17, 0, 32},
        {Schedule::QuarterHour, 17, 30, 32}, {Schedule::QuarterHour, 18, 0, -1},  {Schedule::QuarterHour, 0, 0, -1},
        {Schedule::None, 12, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frameLine(c.schedule, c.h, c.m), c.line) << int(c.schedule) << " at " << c.h << "." << c.m;
}

TEST(FrameLine, ClockWatcherStartsTheTimersOfTheHour) {
    using T = FrameTimers;
    const struct {
        int h, m, s;
        FrameTimers timers;
    } cases[] = {
        {1, 0, 0, T{false, true, false, false}},
        {6, 0, 0, T{false, true, false, false}},
        {7, 0, 0, T{true, true, false, false}},
        {8, 0, 0, T{true, true, false, false}},
        {9, 0, 0, T{true, true, true, false}},
        {12, 0, 0, T{true, true, true, false}},
        {13, 0, 0, T{true, true, true, true}},
        {17, 0, 0, T{true, true, true, true}},
        {18, 0, 0, T{true, true, false, true}},
        {0, 0, 0, T{true, true, false, true}},
        {4, 30, 0, T{true, false, true, false}},
        {10, 15, 0, T{false, false, true, false}},
        {10, 45, 0, T{false, false, true, false}},
        {10, 45, 1, T{}},
        {10, 46, 0, T{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clockWatcherTimers(c.h, c.m, c.s), c.timers) << c.h << "." << c.m << "." << c.s;
}

// The line counts match the schedules above: 35 lines for half hours, 33 for quarter hours and 24
// for whole hours.
TEST(Templates, InstalledWhenMissingWithTheirSlotCounts) {
    QTemporaryDir dir;
    QFile own(dir.filePath(QStringLiteral("Jakso1h.tim")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("oma\r\n");
    own.close();
    installTemplates(dir.path());
    // The user's own template stays; the missing ones come from the program.
    EXPECT_EQ(DayDocument::readLines(dir.filePath(QStringLiteral("Jakso1h.tim"))), QStringList{"oma"});
    const auto halfHour = DayDocument::readLines(dir.filePath(QStringLiteral("Jakso30m.tim")));
    const auto quarter = DayDocument::readLines(dir.filePath(QStringLiteral("Jakso15m.tim")));
    ASSERT_TRUE(halfHour && quarter);
    EXPECT_EQ(halfHour->size(), 35);
    EXPECT_EQ(quarter->size(), 33);
    QDir(dir.path()).remove(QStringLiteral("Jakso1h.tim"));
    installTemplates(dir.path());
    EXPECT_EQ(DayDocument::readLines(dir.filePath(QStringLiteral("Jakso1h.tim")))->size(), 24);
}

// The second argument is the folder the templates come from; an empty one installs no file.
TEST(Templates, MissingSourceInstallsNothing) {
    QTemporaryDir dir, empty;
    installTemplates(dir.path(), empty.path());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
