#include "alarms/chime.h"

namespace arkivo::alarms {

QString chimeText(const QTime& time) {
    return QString::number(time.minute()) + QString::number(time.second());
}

HourlyChime::HourlyChime(std::function<QDateTime()> now, std::function<void(Sound)> ring, QObject* parent)
    : QObject(parent), m_now(std::move(now)), m_ring(std::move(ring)) {
    m_timer.setSingleShot(true);
    // An hour's coarse timer may come minutes early; the full hour needs its second.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &HourlyChime::check);
}

void HourlyChime::setSound(Sound sound) {
    m_sound = sound;
    arm();
}

void HourlyChime::check() {
    const QDateTime now = m_now();
    // One ring per full hour, also when the wake-up comes twice within its second.
    if (m_sound != Sound::None && isFullHour(now.time()) && !rungThisHour(now)) {
        m_rungAt = now;
        m_ring(m_sound);
    }
    arm();
}

bool HourlyChime::rungThisHour(const QDateTime& now) const {
    return m_rungAt.isValid() && m_rungAt.date() == now.date() && m_rungAt.time().hour() == now.time().hour();
}

void HourlyChime::arm() {
    if (m_sound == Sound::None) {
        m_timer.stop();
        return;
    }
    const QDateTime now = m_now();
    const QTime t = now.time();
    // From now to just after the next minute 0, second 0 (a little past the
    // second's start, as the panel clock's whole-second ticks are).
    const int intoHour = (t.minute() * 60 + t.second()) * 1000 + t.msec();
    int wait = 3600 * 1000 - intoHour + 5;
    if (isFullHour(t) && !rungThisHour(now))
        wait = 0; // within the full hour's second and not yet rung
    m_timer.start(wait);
}

} // namespace arkivo::alarms
