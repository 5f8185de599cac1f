#pragma once

#include "calendar/calendar_page.h"

namespace arkivo::calendar {

// The month grid "Kuukausi  F4" with the holidays of CalendarSetupDay.
class MonthPage : public CalendarPage {
    Q_OBJECT
public:
    explicit MonthPage(TKalenteriAlarm* window);

    QString activeCaption() const override;
};

} // namespace arkivo::calendar
