#pragma once

#include "calendar/calendar_page.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace arkivo::controls {
class MonthGrid;
class Timer;
} // namespace arkivo::controls

namespace arkivo::calendar {

enum class PeriodButton;

// The month grid "Kuukausi  F4" with the holidays of CalendarSetupDay, the
// year field, the month buttons and the four period buttons. The year field
// and Insert/End move the year planner's year too.
class MonthPage : public CalendarPage {
    Q_OBJECT
public:
    explicit MonthPage(TKalenteriAlarm* window);

    QString activeCaption() const override;
    void opening() override;
    void windowActivated() override;
    bool windowKey(QKeyEvent* event) override;

    controls::MonthGrid* grid() const { return ODCalendar1; }
    QWidget* leftPanel() const { return Panel3; }

    // Handlers.
    void yearFieldChanged(const QString& text);
    void monthButtonClicked(int month);
    void periodClicked(PeriodButton button);
    void moveMonths(int months);
    void moveYears(int years);
    void gridDoubleClicked();
    void KuukausiAjastinTimer();

    // The beep of a refused year, through the program's tone output; tests count it.
    std::function<void()> beep;
    QLineEdit* Vuosiluku = nullptr;

private:
    bool setPlannerYear(int year);
    void monthMoved();

    controls::MonthGrid* ODCalendar1 = nullptr;
    QWidget* Panel3 = nullptr;
    controls::Timer* KuukausiAjastin = nullptr;
};

} // namespace arkivo::calendar
