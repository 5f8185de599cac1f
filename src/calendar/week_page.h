#pragma once

#include "calendar/calendar_page.h"

namespace arkivo::calendar {

// The week view "Viikko  F3": seven day editors on the diary's day files.
class WeekPage : public CalendarPage {
    Q_OBJECT
public:
    explicit WeekPage(TKalenteriAlarm* window);

    QString activeCaption() const override;
};

} // namespace arkivo::calendar
