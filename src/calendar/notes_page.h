#pragma once

#include "calendar/calendar_page.h"

namespace arkivo::calendar {

// The free notes "Muistiinpanoja  F7".
class NotesPage : public CalendarPage {
    Q_OBJECT
public:
    explicit NotesPage(TKalenteriAlarm* window);
};

} // namespace arkivo::calendar
