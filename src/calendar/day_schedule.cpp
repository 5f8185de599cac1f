/*
 * Holds the stateless timetable rules for the three schedules. They give each template's file
 * name, the line to frame at a given time, which frame timers the clock watcher starts at each
 * minute, and the hour after which the editor scrolls to its end. The diary page calls them with
 * the current clock values. installTemplates copies missing templates into the program folder.
 */
#include "calendar/day_schedule.h"

#include "calendar/day_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace arkivo::calendar {

QString templateFileName(Schedule schedule) {
    switch (schedule) {
    case Schedule::OneHour:
        return QStringLiteral("Jakso1h.tim");
    case Schedule::HalfHour:
        return QStringLiteral("Jakso30m.tim");
    case Schedule::QuarterHour:
        return QStringLiteral("Jakso15m.tim");
    case Schedule::None:
        break;
    }
    return {};
}

int frameLine(Schedule schedule, int h, int m) {
    switch (schedule) {
    case Schedule::OneHour:
        // Line h-1 is the slot ending at h; midnight frames the last line, 23, the 24.00 slot. At
        // 10.xx the framed line is 9.
        return h == 0 ? 23 : h - 1;
    case Schedule::HalfHour:
        if (h == 0)
            return m < 30 ? 34 : -1;
        if (h < 7)
            return -1;
        // Two lines per hour from 7.00. At 10.45 the line is 2*3+1 = 7; at 23.30 it is 33.
        return 2 * (h - 7) + (m >= 30 ? 1 : 0);
    case Schedule::QuarterHour:
        if (h < 9 || h > 17)
            return -1;
        if (h == 17)
            return 32;
        // Each true comparison adds 1. At 10.45 the line is 4*1+3 = 7; at 16.20 it is 28+1 = 29.
        return 4 * (h - 9) + (m >= 15) + (m >= 30) + (m >= 45);
    case Schedule::None:
        break;
    }
    return -1;
}

FrameTimers clockWatcherTimers(int h, int m, int s) {
    FrameTimers t;
    // Only second 0 of a minute starts anything.
    if (s != 0)
        return t;
    if (m == 0) {
        t.timer3 = true;
        // On the hour, the 30-minute timer starts for hours its template covers (7 and later, or
        // midnight). The 15-minute timer starts from 9 to 17, and the scroll timer from 13 on and
        // at midnight.
        t.timer2 = h >= 7 || h == 0;
        t.timer4 = h >= 9 && h <= 17;
        t.timer5 = h >= 13 || h == 0;
    } else if (m == 30) {
        t.timer2 = t.timer4 = true;
    } else if (m == 15 || m == 45) {
        t.timer4 = true;
    }
    return t;
}

int scrollThresholdHour(Schedule schedule) {
    switch (schedule) {
    case Schedule::HalfHour:
        return 15;
    case Schedule::QuarterHour:
        return 12;
    case Schedule::OneHour:
        return 16;
    case Schedule::None:
        break;
    }
    // 24 is above every clock hour 0 to 23, so "hour > threshold" never holds for None.
    return 24;
}

void installTemplates(const QString& programFolder, const QString& sourceFolder) {
    for (const Schedule s : {Schedule::OneHour, Schedule::HalfHour, Schedule::QuarterHour}) {
        const QString name = templateFileName(s);
        const QString target = QDir(programFolder).filePath(name);
        // An existing template is kept, so a user's edited copy is never overwritten.
        if (QFileInfo::exists(target))
            continue;
        const std::optional<QStringList> lines = DayDocument::readLines(QDir(sourceFolder).filePath(name));
        // A template that cannot be written is left out, as one missing from the source.
        if (lines)
            (void)DayDocument::writeLines(target, *lines);
    }
}

} // namespace arkivo::calendar
