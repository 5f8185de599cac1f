#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The calendar's alarm and its repeating reminder, without widgets: what a
// dated alarm that fires, a tick of the reminder timer, the panel coming up
// and the pop-up's three buttons each set off, and in which order. The
// reminder timer and the reminder-active flag belong to the control panel
// (`Timer6` and `CheckMuistuttaja`, kept with the panel's stored values, so a
// reminder survives a restart); the pop-up TMuistuttaja carries the flag's
// twin and the three buttons. The windows carry the effects out through
// ReminderActions.
//
// It keeps no state of its own: the flag, the timer and the pop-up's layout
// are where the user sees them.

namespace arkivo::calendar {

class ReminderActions {
public:
    virtual ~ReminderActions() = default;
    // The interval chosen on the calendar's alarm page, in ms; 0 for "Ei muistutusta".
    virtual int chosenInterval() const = 0;
    // The reminder-active flag.
    virtual bool active() const = 0;
    virtual void setActive(bool on) = 0;
    // The reminder timer: every `ms` from now (0: at the interval it has), or stopped.
    virtual void startTimer(int ms) = 0;
    virtual void stopTimer() = 0;
    // The calendar comes up on its alarm page.
    virtual void showCalendar() = 0;
    // The pop-up's layout: true the reminder's two buttons, false the acknowledgement "&Sulje".
    virtual void setPopupLayout(bool reminder) = 0;
    // The pop-up shows in its layout, titled `caption` (empty: the title it has).
    virtual void showPopup(const QString& caption) = 0;
    // The tune "Voice", after the windows shown are painted.
    virtual void playTune() = 0;
    // The calendar and the pop-up close.
    virtual void closeWindows() = 0;
};

class Reminder {
public:
    Reminder(ReminderActions& actions, std::function<QDate()> today);

    // A dated alarm fires: the reminder timer takes the chosen interval (or
    // stops), the calendar comes up on its alarm page, the pop-up shows with
    // "Kalenterin hälytys - Tänään on <date>" and the tune plays.
    void alarmFiring();
    // A tick of the reminder timer: pop-up "Muistuttaja - Tänään on <date>" in
    // the reminder layout, the calendar on its alarm page, the tune.
    void tick();
    // The panel is shown: an active reminder starts its timer again, shows the pop-up and plays the tune.
    void resume();
    // "Ei muistutusta" chosen: the timer stops at once.
    void noReminderChosen();

    // The pop-up's buttons.
    void suljeClicked();  // "&Sulje": with an interval chosen, the reminder becomes active
    void lopetaClicked(); // "&Lopeta muistuttaminen ja sulje"
    void jatkaClicked();  // "&Jatka muistuttamista ja sulje"

private:
    QString todayText() const;

    ReminderActions& m_actions;
    std::function<QDate()> m_today;
};

} // namespace arkivo::calendar
