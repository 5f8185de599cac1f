#include "controls/clock_label.h"

#include "common/finnish_format.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace arkivo::controls {

ClockLabel::ClockLabel(const QString& name, const QString& format, QWidget* parent)
    : ShadowLabel(name, QString(), parent), m_format(format) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ClockLabel::tick);
    connect(&m_cover, &platform::WindowCoverWatch::coveredChanged, this, &ClockLabel::coveredChanged);
    fitWidest();
}

// The widest text of the format: two-digit days, months and hours, each
// digit the font's widest.
void ClockLabel::fitWidest() {
    setWidestCaption(fi::formatDateTime(m_format, QDateTime(QDate(2026, 12, 28), QTime(20, 28, 28))));
}

void ClockLabel::setFormat(const QString& format) {
    if (format == m_format)
        return;
    m_format = format;
    fitWidest();
    refresh();
}

void ClockLabel::refresh() {
    setCaption(fi::formatDateTime(m_format, platform::clock().now()));
}

void ClockLabel::tick() {
    showTime(platform::clock().now(), true);
}

// A second's tick paints its digits straight into the window; showing the
// time after a rest goes the ordinary way, at once rather than through a
// posted update.
void ClockLabel::showTime(const QDateTime& now, bool directly) {
    const QRect changed = assignCaption(fi::formatDateTime(m_format, now));
    if (!changed.isEmpty() && !(directly && paintDirectly(changed)))
        repaint(changed);
    m_timer.start(msToNextSecond(now));
}

void ClockLabel::showEvent(QShowEvent* event) {
    m_cover.watch(this);
    if (covered())
        refresh();
    else
        showTime(platform::clock().now(), false);
    ShadowLabel::showEvent(event);
}

// Nobody sees the seconds under a window that covers the whole bar: the
// clock rests until a part of its window shows again.
void ClockLabel::coveredChanged(bool covered) {
    const bool was = this->covered();
    m_windowCovered = covered;
    restOrTick(was);
}

void ClockLabel::setHeldCovered(bool covered) {
    if (covered == m_heldCovered)
        return;
    const bool was = this->covered();
    m_heldCovered = covered;
    restOrTick(was);
}

void ClockLabel::restOrTick(bool wasCovered) {
    if (covered() != wasCovered)
        emit coverChanged(covered());
    if (covered())
        m_timer.stop();
    else if (isVisible())
        showTime(platform::clock().now(), false);
}

void ClockLabel::hideEvent(QHideEvent* event) {
    m_timer.stop();
    ShadowLabel::hideEvent(event);
}

} // namespace arkivo::controls
