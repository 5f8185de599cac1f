#include "calendar/clipboard_page.h"

namespace arkivo::calendar {

ClipboardPage::ClipboardPage(TKalenteriAlarm* window) : CalendarPage(QStringLiteral("TabLeikepoyta"), window) {}

} // namespace arkivo::calendar
