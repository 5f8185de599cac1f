#pragma once

#include "controls/shadow_label.h"
#include "platform/window_cover_watch.h"

#include <QDateTime>
#include <QTimer>

namespace arkivo::controls {

// A shadow label that shows the current date and time in its `Format`
// ("ddddd  tt" gives "11.12.2026  12:00:00"), refreshed by itself at each
// new second while it is visible and its window is not wholly covered by
// other windows (a screen locker over the bar). Its widest text always fits
// between its edges, shadows included.
class ClockLabel : public ShadowLabel {
    Q_OBJECT
    Q_PROPERTY(QString Format READ format WRITE setFormat)

public:
    ClockLabel(const QString& name, const QString& format, QWidget* parent = nullptr);

    QString format() const { return m_format; }
    void setFormat(const QString& format);
    // Reads the clock and shows its time now.
    void refresh();
    // Whether the label is kept up to the second (shown, its window not covered).
    bool ticking() const { return m_timer.isActive(); }
    platform::WindowCoverWatch& coverWatch() { return m_cover; }
    // Told by the program that another of its windows covers the bar (the
    // screen locker): rests as under a covering window until told otherwise.
    void setHeldCovered(bool covered);

signals:
    // The window became wholly covered, or seen again (as the window system
    // reports it or the program says so).
    void coverChanged(bool covered);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tick();
    void showTime(const QDateTime& now, bool directly);
    void coveredChanged(bool covered);
    void restOrTick(bool wasCovered);
    bool covered() const { return m_heldCovered || m_windowCovered; }
    void fitWidest();
    QString captionAt(const QDateTime& now);
    void readySeconds();

    QString m_format;
    QTimer m_timer;
    platform::WindowCoverWatch m_cover;
    bool m_windowCovered = false; // as the window system reports it
    bool m_heldCovered = false;   // as the program says it
    // The text of the minute shown, and where its two seconds digits are
    // (-1: no seconds shown, -2: written out every second).
    QDate m_minuteDate;
    int m_minuteOfDay = -1;
    QString m_minuteFormat;
    QString m_minuteText;
    qsizetype m_secondsAt = -1;
};

} // namespace arkivo::controls
