/*
 * WorkTime's setters first snap a value to the step, then clamp it against the other fields, which
 * keeps the class's ordering rules; the text helpers format scale minutes.
 */
#include "controls/work_time.h"

#include <algorithm>

namespace arkivo::controls {

namespace {

// "%2dh %.2dmin": hours padded with a blank to two places, minutes with a zero.
QString hoursMinutes(int minutes) {
    // 450 minutes gives " 7h 30min".
    return QStringLiteral("%1h %2min")
        .arg(minutes / 60, 2, 10, QLatin1Char(' '))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

int WorkTime::snap(int minutes) const {
    const int half = m_step / 2;
    // Rounds to the nearest step, halves upward: with step 5, 7 becomes 5 and 8 becomes 10; with
    // step 15, 22 becomes 15 and 23 becomes 30. Callers pass only values of 0 or more.
    return (minutes + half) / m_step * m_step;
}

void WorkTime::setStart(int minutes) {
    m_start = std::clamp(snap(std::max(0, minutes)), 0, m_finish);
    m_pause = std::min(m_pause, m_finish - m_start);
}

void WorkTime::setFinish(int minutes) {
    // Snapping may round past 2880; the clamp brings it back.
    m_finish = std::clamp(snap(std::max(0, minutes)), m_start, kScaleMinutes);
    m_pause = std::min(m_pause, m_finish - m_start);
}

void WorkTime::setPause(int minutes) {
    m_pause = std::clamp(snap(std::max(0, minutes)), 0, m_finish - m_start);
}

bool WorkTime::setStep(int minutes) {
    if (minutes < 2 || minutes > 15)
        return false;
    m_step = minutes;
    return true;
}

QString WorkTime::clockText(int minutes) {
    // Folds the second day onto the first: 1590 (26.30) becomes 150, "02:30".
    const int ofDay = minutes % (24 * 60);
    return QStringLiteral("%1:%2").arg(ofDay / 60, 2, 10, QLatin1Char('0')).arg(ofDay % 60, 2, 10, QLatin1Char('0'));
}

QString WorkTime::workingText() const {
    return QStringLiteral("Työaika ") + hoursMinutes(working());
}

QString WorkTime::pauseText() const {
    return QStringLiteral("Taukojen pituus ") + hoursMinutes(m_pause);
}

} // namespace arkivo::controls
