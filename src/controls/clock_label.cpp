#include "controls/clock_label.h"

#include "common/finnish_format.h"
#include "controls/timer.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace arkivo::controls {

ClockLabel::ClockLabel(const QString& name, const QString& format, QWidget* parent)
    : ShadowLabel(name, QString(), parent), m_format(format) {
    m_timer.setParent(this); // found among its children, like any control's timer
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
    setCaption(captionAt(platform::clock().now()));
}

// Within a minute only the seconds change: the minute's text is written out
// once, and each second puts its two digits in their place. A format whose
// seconds do not show as two digits is written out every time.
QString ClockLabel::captionAt(const QDateTime& now) {
    const QTime time = now.time();
    const int minuteOfDay = time.hour() * 60 + time.minute();
    if (minuteOfDay != m_minuteOfDay || now.date() != m_minuteDate || m_minuteFormat != m_format) {
        m_minuteOfDay = minuteOfDay;
        m_minuteDate = now.date();
        const QDateTime minute(now.date(), QTime(time.hour(), time.minute()));
        m_minuteFormat = m_format;
        m_minuteText = fi::formatDateTime(m_format, minute);
        const QString later =
            fi::formatDateTime(m_format, QDateTime(now.date(), QTime(time.hour(), time.minute(), 37)));
        m_secondsAt = -1;
        if (later != m_minuteText) {
            // The two places where ":00" and ":37" differ are the seconds.
            qsizetype first = 0;
            while (first < m_minuteText.size() && first < later.size() && m_minuteText[first] == later[first])
                ++first;
            const bool twoDigits = later.size() == m_minuteText.size() && first + 2 <= later.size() &&
                                   QStringView(m_minuteText).mid(first, 2) == u"00" &&
                                   QStringView(later).mid(first, 2) == u"37" &&
                                   QStringView(m_minuteText).mid(first + 2) == QStringView(later).mid(first + 2);
            m_secondsAt = twoDigits ? first : -2;
        }
    }
    if (m_secondsAt == -1)
        return m_minuteText;
    if (m_secondsAt == -2)
        return fi::formatDateTime(m_format, now);
    QString text = m_minuteText;
    text[m_secondsAt] = QChar(u'0' + time.second() / 10);
    text[m_secondsAt + 1] = QChar(u'0' + time.second() % 10);
    return text;
}

void ClockLabel::tick() {
    showTime(platform::clock().now(), true);
}

// A second's tick paints its digits straight into the window; showing the
// time after a rest goes the ordinary way, at once rather than through a
// posted update.
void ClockLabel::showTime(const QDateTime& now, bool directly) {
    const QRect changed = assignCaption(captionAt(now));
    if (!changed.isEmpty() && !(directly && paintDirectly(changed)))
        repaint(changed);
    else if (directly && keptStrips() < 2)
        readySeconds();
    m_timer.start(msToNextSecond(now));
}

// Paints every second's digits of the minute at once, the first time the
// clock paints straight into the window (and again when its strips were let
// go): one busy moment instead of a minute of seconds that each paint theirs.
void ClockLabel::readySeconds() {
    if (m_secondsAt < 0)
        return;
    const QString shown = caption();
    QString text = m_minuteText;
    for (int second = 0; second < 60; ++second) {
        text[m_secondsAt] = QChar(u'0' + second / 10);
        text[m_secondsAt + 1] = QChar(u'0' + second % 10);
        if (!keepStrip(assignCaption(text)))
            break;
    }
    assignCaption(shown);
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
