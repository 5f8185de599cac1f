#include "calendar/year_page.h"

#include "calendar/kalenteri.h"

namespace arkivo::calendar {

YearPage::YearPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabVuosi"), window) {}

QString YearPage::activeCaption() const {
    return QStringLiteral("VUOSI: ") + QString::number(calendar()->selectedDate().year());
}

} // namespace arkivo::calendar
