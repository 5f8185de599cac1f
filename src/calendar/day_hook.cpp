/*
 * Fills one month-grid cell: it reads the stored movable-holiday option, asks dayInfo for the
 * date's rule, maps the rule's colour class to a concrete colour and copies the rule's text.
 */
#include "calendar/day_hook.h"

#include "calendar/holiday_rules.h"
#include "common/colors.h"
#include "platform/registry_store.h"
#include "platform/services.h"

namespace arkivo::calendar {

void CalendarSetupDay(QColor& color, const QDate& date, QString& text) {
    // Any letter case of "True" turns the option on; any other stored value turns it off.
    const bool movable =
        platform::registry()
            .readString(QStringLiteral("Software\\Arkivo\\Kalenteri"), QStringLiteral("LaskeLiikkuvatPyhat"))
            .compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
    const std::optional<DayInfo> info = dayInfo(date, movable);
    // With no rule, the caller's colour and text stay as the grid set them.
    if (!info)
        return;
    switch (info->color) {
    case HolidayColor::Red:
        color = colors::toQColor(0x006467EE);
        break;
    case HolidayColor::Info:
        color = colors::toQColor(colors::clInfoBk);
        break;
    case HolidayColor::Grey:
        color = colors::toQColor(0x808080);
        break;
    }
    text = info->text;
}

} // namespace arkivo::calendar
