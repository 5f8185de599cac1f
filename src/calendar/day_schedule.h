#pragma once

#include <QString>
#include <QStringList>

// The diary's three time schedules and the framed line of the current time
// slot. Pure rules: the diary page owns the timers and the editor.

namespace arkivo::calendar {

enum class Schedule {
    None,
    OneHour,    // "Jakso1h.tim": 24 lines, 1.00 .. 24.00
    HalfHour,   // "Jakso30m.tim": 35 lines, 7.00 .. 24.00
    QuarterHour // "Jakso15m.tim": 33 lines, 9.00 .. 17.00
};

QString templateFileName(Schedule schedule);

// The line to frame at h.mm, -1 for none. 30 minutes at 0.15: line 34 (the
// slot 24.00); at 0.30: none. 15 minutes at 10.45: line 7; at 17.30: line 32.
int frameLine(Schedule schedule, int hour, int minute);

// The frame timers that the clock watcher starts at h.mm.00.
struct FrameTimers {
    bool timer2 = false; // 30 minutes
    bool timer3 = false; // 1 hour
    bool timer4 = false; // 15 minutes
    bool timer5 = false; // scrolling
    bool any() const { return timer2 || timer3 || timer4 || timer5; }
    bool operator==(const FrameTimers&) const = default;
};
FrameTimers clockWatcherTimers(int hour, int minute, int second);

// After this hour the schedule's editor scrolls to its end (30 min: 15, 15 min: 12, 1 h: 16).
int scrollThresholdHour(Schedule schedule);

// Copies the three templates into the program folder when they are missing
// there, from `sourceFolder` (the program's own copies by default). A template
// that cannot be found or written is left out; nothing else happens.
void installTemplates(const QString& programFolder, const QString& sourceFolder = QStringLiteral(":/templates"));

} // namespace arkivo::calendar
