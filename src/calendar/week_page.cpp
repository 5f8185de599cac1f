#include "calendar/week_page.h"

#include "calendar/kalenteri.h"
#include "common/week_text.h"

namespace arkivo::calendar {

WeekPage::WeekPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabViikko"), window) {}

QString WeekPage::activeCaption() const {
    return QStringLiteral("VIIKKO: ") + WeekNumberText(calendar()->selectedDate());
}

} // namespace arkivo::calendar
