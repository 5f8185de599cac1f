#pragma once

#include "alarms/three_step_alarm.h"

#include <QColor>
#include <QString>

namespace arkivo::alarms {

// Form 3's ringing: shows the alarm pop-up with the title in its colour
// (0xRRGGBB) and starts the alarm clock's repeating tune, making either
// window that has not been made yet. False when one cannot be had (no maker
// installed: a test without them).
bool ringAlarm(const QString& title, quint32 rgb);

// The system's default beep: a short tone through the tone unit.
void defaultBeep();

// The host of an alarm that lives in a window: ringAlarm, defaultBeep, the
// control panel's indicators and the standard error box.
AlarmHost windowHost();

} // namespace arkivo::alarms
