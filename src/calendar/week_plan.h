#pragma once

#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The week page's rules, apart from its widgets: which days a selected date
// shows, their header texts and colours, where the seven day panels go in
// each layout, and which days the auto-schedule fills.

namespace arkivo::calendar {

enum class WeekLayout { Malli1, Malli2 }; // full day names in two rows / short names in one row

struct WeekDay {
    QDate date;
    QString header;                    // "Sunnuntai 26.5.2002" / "Su 26.5.2002"
    quint32 headerText = 0;            // 0xRRGGBB: blue for the selected date; Sunday red (white when selected)
    std::optional<quint32> headerBack; // none: the panel's own colour; Sunday silver (red when selected)
};

// Monday 0 .. Sunday 6 from the Finnish long weekday name ("maanantai" ..
// "sunnuntai"); -1 for any other text.
int weekdayFromName(const QString& longName);

// The seven days, Monday first, of the week holding `selected`.
std::array<WeekDay, 7> weekDays(const QDate& selected, WeekLayout layout);

// Day panels in a page of `page` pixels, Monday first.
// Malli1: two rows of half the height; Monday, Tuesday, Wednesday above;
// Thursday, Friday and Saturday over Sunday below; columns a third wide.
// Malli2: one row of six columns; Saturday over Sunday in the last.
std::array<QRect, 7> weekPanelRects(WeekLayout layout, QSize page);

struct AutoScheduleOptions {
    bool weekdays = false; // "&Ma-Pe"
    bool saturday = false; // "&La"
    bool sunday = false;   // "&Su"
};
// The days (0 = Monday) that get the schedule template: those with an empty
// editor whose weekday's option is on. A day that has text is never touched.
std::vector<int> autoScheduleDays(const AutoScheduleOptions& options, const std::array<bool, 7>& editorEmpty);

} // namespace arkivo::calendar
