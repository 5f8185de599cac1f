#pragma once

#include <QString>

namespace arkivo::controls {

// The work-time calculator's arithmetic, apart from its panel. Times are
// minutes on a scale of two days (0 .. 2880), so a shift may run past
// midnight: start 22.00, finish 6.00 next day is 8 hours. The start never
// passes the finish and the pause never exceeds the time between them, so
// the working time is never negative.
class WorkTime {
public:
    static constexpr int kScaleMinutes = 48 * 60;

    int start() const { return m_start; }
    int finish() const { return m_finish; }
    int pause() const { return m_pause; }
    int step() const { return m_step; }
    int working() const { return m_finish - m_start - m_pause; }

    // Each move snaps to the step and is held to its bounds: start 0 .. finish,
    // finish start .. 2880, pause 0 .. finish - start.
    void setStart(int minutes);
    void setFinish(int minutes);
    void setPause(int minutes);
    // The step in minutes, 2 .. 15; false (and no change) for any other value.
    bool setStep(int minutes);

    int snap(int minutes) const;

    // "09:00", the time of day of a scale minute (26.30 -> "02:30").
    static QString clockText(int minutes);
    // "Työaika  7h 30min" and "Taukojen pituus  0h 30min".
    QString workingText() const;
    QString pauseText() const;

private:
    int m_start = 9 * 60;
    int m_finish = 11 * 60 + 30;
    int m_pause = 30;
    int m_step = 5;
};

} // namespace arkivo::controls
