#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>
#include <QTimer>

#include <functional>

namespace arkivo::alarms {

// The hourly chime's test: the minute and the second written one after the
// other without leading zeros, which reads "00" only at minute 0, second 0
// (minute 10, second 0 reads "100").
QString chimeText(const QTime& time);
inline bool isFullHour(const QTime& time) {
    return chimeText(time) == QLatin1String("00");
}

// The hourly chime of the control panel's marks: at every full hour sound 1
// (four default beeps) or sound 2 (the named tune "Tasa"). It holds no
// widgets and plays nothing itself: it calls `ring` with the sound. Rather
// than looking at the clock every second it sleeps until just after the next
// full hour, and looks again then; a clock set in between is seen at that
// look, which waits again for whatever is left.
class HourlyChime : public QObject {
    Q_OBJECT
public:
    enum class Sound { None, Beeps, Tune };

    HourlyChime(std::function<QDateTime()> now, std::function<void(Sound)> ring, QObject* parent = nullptr);

    Sound sound() const { return m_sound; }
    // Chooses the sound; None stops the chime.
    void setSound(Sound sound);

    // The wake-up: rings when the clock reads minute 0, second 0, then sleeps again.
    void check();
    const QTimer& timer() const { return m_timer; }

private:
    void arm();
    bool rungThisHour(const QDateTime& now) const;

    std::function<QDateTime()> m_now;
    std::function<void(Sound)> m_ring;
    Sound m_sound = Sound::None;
    QTimer m_timer;
    QDateTime m_rungAt;
};

} // namespace arkivo::alarms
