#pragma once

class QObject;

// The calendar's dated alarms and reminder as the program runs them: the
// alarms made at start, and the reminder (calendar/reminder.h) carried out
// on the windows. The reminder's timer and flag are the control panel's,
// reached through the panel link; the calendar and the pop-up come from the
// window registry, made when they are needed.

namespace arkivo::calendar {

class DatedAlarms;
class Reminder;

// Makes the thirty dated alarms over the registry and loads them, at program
// start, so that they act whether or not the calendar is ever opened: an
// armed slot that is due fires now (the calendar and the pop-up are made to
// show it), a later one waits for its day. Owned by `parent`; the calendar's
// alarm page shows them.
DatedAlarms* startDatedAlarms(QObject* parent);
// The alarms made at start; null before (and in tests that make a calendar
// alone, whose page keeps alarms of its own).
DatedAlarms* datedAlarms();

// The reminder over the windows. Without a panel (tests) its timer and flag are off.
Reminder& reminder();

} // namespace arkivo::calendar
