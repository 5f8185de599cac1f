#pragma once

#include "calendar/calendar_page.h"

namespace arkivo::calendar {

// The year planner "Vuosi  F5" with the user's own marks.
class YearPage : public CalendarPage {
    Q_OBJECT
public:
    explicit YearPage(TKalenteriAlarm* window);

    QString activeCaption() const override;
};

} // namespace arkivo::calendar
