#pragma once

class QAbstractButton;
class QObject;

namespace arkivo::controls {
class Timer;
}

// The calendar's alarm and its repeating reminder. The reminder timer and the
// reminder-active flag belong to the control panel (`Timer6` and
// `CheckMuistuttaja`, kept with the panel's stored values, so a reminder
// survives a restart); the panel hands them over at start and calls
// reminderTick() and resumeReminder(). The pop-up TMuistuttaja carries the
// flag's twin and the three buttons.

namespace arkivo::calendar {

class DatedAlarms;

// Makes the thirty dated alarms over the registry and loads them, at program
// start, so that they act whether or not the calendar is ever opened: an
// armed slot that is due fires now (the calendar and the pop-up are made to
// show it), a later one waits for its day. Owned by `parent`; the calendar's
// alarm page shows them.
DatedAlarms* startDatedAlarms(QObject* parent);
// The alarms made at start; null before (and in tests that make a calendar
// alone, whose page keeps alarms of its own).
DatedAlarms* datedAlarms();

// The panel's reminder timer and flag; either may be null (tests without a panel).
void setReminderControls(arkivo::controls::Timer* timer, QAbstractButton* flag);

// A dated alarm fires: the reminder timer takes the chosen interval (or
// stops), the calendar comes up on its alarm page, the pop-up shows with
// "Kalenterin hälytys - Tänään on <date>" and the tune "Voice" plays.
void alarmFiring();
// A tick of the reminder timer: pop-up "Muistuttaja - Tänään on <date>" in the
// reminder layout, the calendar on its alarm page, the tune.
void reminderTick();
// The panel is shown: an active reminder starts its timer again, shows the pop-up and plays the tune.
void resumeReminder();
// "Ei muistutusta" chosen: the timer stops at once.
void stopReminderTimer();

// The pop-up's buttons.
void SuljeClick();  // "&Sulje"
void LopetaClick(); // "&Lopeta muistuttaminen ja sulje"
void JatkaClick();  // "&Jatka muistuttamista ja sulje"

bool reminderActive();

} // namespace arkivo::calendar
