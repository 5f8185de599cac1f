#pragma once

// While a tone or a short rest holds the program, the windows may repaint:
// expose and paint events only, no user input, no timers, so that no handler
// runs in the middle of a tune. What the painter holds back is handed on, in
// order, when the wait ends. main() installs one for the run; engines,
// commands and most tests run without, and then a wait only waits.

namespace arkivo::platform {

class WaitPainter {
public:
    virtual ~WaitPainter() = default;
    virtual void paintPending() = 0; // the expose and paint events that are due
    virtual void waitEnded() = 0;    // hands on what paintPending() held back
};

// The installed painter, or null.
WaitPainter* waitPainter();
class WaitPainterInstall {
public:
    explicit WaitPainterInstall(WaitPainter& painter);
    ~WaitPainterInstall();
    WaitPainterInstall(const WaitPainterInstall&) = delete;
    WaitPainterInstall& operator=(const WaitPainterInstall&) = delete;

private:
    WaitPainter* m_previous;
};

// The expose and paint events due now; nothing without a painter. The tone
// unit calls it before each tone.
void PaintPending();

// Waits ms milliseconds on the current clock, in slices between which the
// installed painter paints. The routes' tones wait with this.
void WaitPainting(int ms);

} // namespace arkivo::platform
