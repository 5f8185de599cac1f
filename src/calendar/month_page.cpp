#include "calendar/month_page.h"

#include "calendar/kalenteri.h"
#include "common/finnish_format.h"

namespace arkivo::calendar {

MonthPage::MonthPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabKuukausi"), window) {}

QString MonthPage::activeCaption() const {
    // "KUUKAUSI: Toukokuu": the month shown in the grid.
    QString month = fi::monthName(calendar()->selectedDate().month());
    month[0] = month[0].toUpper();
    return QStringLiteral("KUUKAUSI: ") + month;
}

} // namespace arkivo::calendar
