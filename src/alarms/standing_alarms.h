#pragma once

#include "alarms/chime.h"

#include <QObject>

namespace arkivo::alarms {

class ThreeStepAlarm;

// The alarms that act from the program's first second whether or not their
// windows have been opened: the three-step alarms of the alarm clock and of
// both sticky notes, and the hourly chime. The program's start-up makes them
// right after the control panel and installs them; a window made later shows
// and drives the alarm it finds here. Without an installed set (tests that
// make a window alone) each window keeps an alarm of its own.
class StandingAlarms : public QObject {
    Q_OBJECT
public:
    // Installs itself, makes the alarms and runs their start-up steps:
    // stored paths, moment and switch; an alarm whose moment has passed
    // fires now; note 2 is out of service in the layout without it.
    explicit StandingAlarms(QObject* parent = nullptr);
    ~StandingAlarms() override;

    ThreeStepAlarm* clock() const { return m_clock; }
    ThreeStepAlarm* note1() const { return m_note1; }
    ThreeStepAlarm* note2() const { return m_note2; }
    HourlyChime* chime() const { return m_chime; }

    // The chime as the control panel's three marks choose; no choice at all
    // leaves it as it is.
    void applyChimeMarks();

private:
    ThreeStepAlarm* m_clock = nullptr;
    ThreeStepAlarm* m_note1 = nullptr;
    ThreeStepAlarm* m_note2 = nullptr;
    HourlyChime* m_chime = nullptr;
};

// The set made last (it installs itself when made), or null.
StandingAlarms* standingAlarms();

} // namespace arkivo::alarms
