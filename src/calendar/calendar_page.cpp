#include "calendar/calendar_page.h"

namespace arkivo::calendar {

CalendarPage::CalendarPage(const QString& name, TKalenteriAlarm* window) : QWidget(nullptr), m_window(window) {
    setObjectName(name);
}

} // namespace arkivo::calendar
