/*
 * Turns each reminder event into a fixed sequence of ReminderActions calls, with the tune last so
 * the windows are up before it plays.
 */
#include "calendar/reminder.h"

#include "common/finnish_format.h"

namespace arkivo::calendar {

Reminder::Reminder(ReminderActions& actions, std::function<QDate()> today)
    : m_actions(actions), m_today(std::move(today)) {}

QString Reminder::todayText() const {
    return fi::shortDate(m_today());
}

void Reminder::alarmFiring() {
    // An interval of 0, "Ei muistutusta", stops the timer instead of starting it.
    if (const int interval = m_actions.chosenInterval(); interval > 0)
        m_actions.startTimer(interval);
    else
        m_actions.stopTimer();
    m_actions.showCalendar();
    m_actions.showPopup(QStringLiteral("Kalenterin hälytys - Tänään on ") + todayText());
    m_actions.playTune();
}

void Reminder::tick() {
    // The layout is set before showing, so the pop-up comes up with the two reminder buttons.
    m_actions.setPopupLayout(true);
    m_actions.showPopup(QStringLiteral("Muistuttaja - Tänään on ") + todayText());
    m_actions.showCalendar();
    m_actions.playTune();
}

void Reminder::resume() {
    if (!m_actions.active())
        return;
    // A chosen interval of 0 asks for the timer's existing interval, as startTimer defines.
    m_actions.startTimer(m_actions.chosenInterval());
    m_actions.showPopup({});
    m_actions.playTune();
}

void Reminder::noReminderChosen() {
    m_actions.stopTimer();
}

void Reminder::suljeClicked() {
    // With 0 chosen, Sulje only closes the windows, and the flag and the layout stay as they were.
    if (const int interval = m_actions.chosenInterval(); interval > 0) {
        m_actions.startTimer(interval);
        m_actions.setActive(true);
        m_actions.setPopupLayout(true);
    }
    m_actions.closeWindows();
}

void Reminder::lopetaClicked() {
    m_actions.stopTimer();
    m_actions.setActive(false);
    m_actions.setPopupLayout(false);
    m_actions.closeWindows();
}

void Reminder::jatkaClicked() {
    m_actions.closeWindows();
}

} // namespace arkivo::calendar
