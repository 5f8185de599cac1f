#pragma once

#include "calendar/calendar_page.h"

namespace arkivo::calendar {

// The clipboard viewer "Leikep&öytä  F8".
class ClipboardPage : public CalendarPage {
    Q_OBJECT
public:
    explicit ClipboardPage(TKalenteriAlarm* window);
};

} // namespace arkivo::calendar
