/*
 * Turns a selected date and a layout into the week page's data. weekDays finds the Monday of the
 * date's week by looking up its weekday name, then dates the seven days and gives each one a
 * header and colours. weekPanelRects splits the page into seven panels, and autoScheduleDays picks
 * the days to fill. Nothing here keeps state: each call works only from its arguments.
 */
#include "calendar/week_plan.h"

#include "common/finnish_format.h"

namespace arkivo::calendar {

namespace {

const char* const kLongHeaders[7] = {"Maanantai ", "Tiistai ",  "Keskiviikko ", "Torstai ",
                                     "Perjantai ", "Lauantai ", "Sunnuntai "};
const char* const kShortHeaders[7] = {"Ma ", "Ti ", "Ke ", "To ", "Pe ", "La ", "Su "};

} // namespace

// Checks the seven long names in turn, with day 1 matched to index 0; text that matches none gives
// -1.
int weekdayFromName(const QString& longName) {
    for (int day = 1; day <= 7; ++day)
        if (fi::dayName(day) == longName)
            return day - 1;
    return -1;
}

std::array<WeekDay, 7> weekDays(const QDate& selected, WeekLayout layout) {
    std::array<WeekDay, 7> days;
    const int w = weekdayFromName(fi::dayName(selected.dayOfWeek()));
    const QDate monday = selected.addDays(-w);
    for (int j = 0; j < 7; ++j) {
        WeekDay& day = days[j];
        day.date = monday.addDays(j);
        const char* const* names = layout == WeekLayout::Malli1 ? kLongHeaders : kShortHeaders;
        day.header = QString::fromUtf8(names[j]) + fi::shortDate(day.date);
        const bool isSelected = day.date == selected;
        // Only Sunday gets a background; the other six keep headerBack empty, so they keep their
        // panel's colour.
        if (j == 6) {
            day.headerText = isSelected ? 0xFFFFFFu : 0xFF0000u;
            day.headerBack = isSelected ? 0xFF0000u : 0xC0C0C0u;
        } else {
            day.headerText = isSelected ? 0x0000FFu : 0x000000u;
        }
    }
    return days;
}

std::array<QRect, 7> weekPanelRects(WeekLayout layout, QSize page) {
    const int w = page.width();
    const int h = page.height();
    std::array<QRect, 7> r;
    if (layout == WeekLayout::Malli1) {
        // Integer division drops the remainder: a 900×601 page gives columns of 300 and rows of
        // 300, with Saturday and Sunday 150 high each, and the bottom pixel row is left unused.
        const int cw = w / 3;
        const int rh = h / 2;
        const int qh = h / 4;
        for (int j = 0; j < 3; ++j)
            r[j] = QRect(j * cw, 0, cw, rh);
        r[3] = QRect(0, rh, cw, rh);
        r[4] = QRect(cw, rh, cw, rh);
        r[5] = QRect(2 * cw, rh, cw, qh);
        r[6] = QRect(2 * cw, rh + qh, cw, qh);
    } else {
        const int cw = w / 6;
        for (int j = 0; j < 5; ++j)
            r[j] = QRect(j * cw, 0, cw, h);
        r[5] = QRect(5 * cw, 0, cw, h / 2);
        r[6] = QRect(5 * cw, h / 2, cw, h / 2);
    }
    return r;
}

std::vector<int> autoScheduleDays(const AutoScheduleOptions& options, const std::array<bool, 7>& editorEmpty) {
    std::vector<int> days;
    for (int j = 0; j < 7; ++j) {
        const bool on = j < 5 ? options.weekdays : j == 5 ? options.saturday : options.sunday;
        if (on && editorEmpty[j])
            days.push_back(j);
    }
    return days;
}

} // namespace arkivo::calendar
