#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace arkivo::platform {

// Every read of "now" and every wait goes through the current Clock, so tests
// set the time and run tunes and timers without waiting.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;     // local wall-clock time
    virtual quint32 tickCount() const = 0; // milliseconds, wraps at 2^32
    // Blocks for ms milliseconds without spinning a core (the fake advances its time).
    virtual void sleep(int ms) = 0;
};

class SystemClockSource final : public Clock {
public:
    QDateTime now() const override;
    quint32 tickCount() const override;
    void sleep(int ms) override;
};

// Lets the windows repaint while a tone or a short rest holds the program:
// expose and paint events only, no user input, no timers, so that no handler
// runs in the middle of a tune. What it holds back is handed on, in order,
// when the wait ends. main() installs one; engines and commands run without.
class WaitPainter {
public:
    virtual ~WaitPainter() = default;
    virtual void paintPending() = 0; // the expose and paint events that are due
    virtual void waitEnded() = 0;    // hands on what paintPending() held back
};

// The expose and paint events due now, through the installed WaitPainter;
// nothing without one. The tone unit calls it before each tone.
void PaintPending();

// Waits ms milliseconds on the current clock, in slices between which the
// installed WaitPainter paints. The routes' tones wait with this.
void WaitPainting(int ms);

// Waits ms milliseconds on the current clock. Only waits over 1000 ms process
// pending events, in slices, as a long rest in a tune lets timers through;
// shorter ones wait painting.
void Delay(int ms);

} // namespace arkivo::platform
