/*
 * A widget that draws a two-day hour scale and lets the mouse drag a WorkTime's start, finish and
 * pause markers. Painting, hit-testing and dragging all use one mapping between scale minutes and
 * y (yOf and minutesAt, built on hourHeight and m_topHour), so a new height or top hour moves the
 * markers and their grips together. A press picks the marker under the mouse with handleAt, each
 * move passes minutesAt through WorkTime's setters, which snap and clamp, and the release ends the
 * drag. Every setting that is accepted schedules a repaint.
 */
#include "controls/time_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace arkivo::controls {

namespace {

// Width of the hour-label margin; the span frame starts 8 px right of it and the time boxes 56 px
// right of it.
constexpr int kMarginWidth = 44;
constexpr int kGrip = 4; // pixels either side of a marker that catch the mouse
const QColor kStart(0x00, 0x80, 0x00);
const QColor kFinish(0xFF, 0x00, 0x00);
const QColor kPause(0x00, 0xFF, 0xFF);
const QColor kWorking(0xFF, 0xFF, 0x00);

} // namespace

TimePanel::TimePanel(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // The margin colour is taken from the palette once, here; a later palette change does not
    // reach it, only setMarginColor does.
    m_margin = palette().color(QPalette::Button);
    setMinimumSize(200, 200);
}

// Shared by the three hour settings: an hour outside 0..23 returns false before the field or the
// picture is touched, e.g. setTopHour(24) leaves m_topHour at 8.
bool TimePanel::setHour(int& field, int hour) {
    if (hour < 0 || hour > 23)
        return false;
    field = hour;
    update();
    return true;
}

bool TimePanel::setWorkStart(int hour) {
    return setHour(m_workStart, hour);
}

bool TimePanel::setWorkFinish(int hour) {
    return setHour(m_workFinish, hour);
}

bool TimePanel::setTopHour(int hour) {
    return setHour(m_topHour, hour);
}

// The range check belongs to WorkTime::setStep (2..15); a refused step repaints nothing.
bool TimePanel::setTimeShift(int minutes) {
    if (!m_time.setStep(minutes))
        return false;
    update();
    return true;
}

void TimePanel::setColor(const QColor& c) {
    m_color = c;
    update();
}

void TimePanel::setMarginColor(const QColor& c) {
    m_margin = c;
    update();
}

// One sixteenth of the height, but never under 24 px: a height of 480 gives 30, a height of 300
// gives 24.
int TimePanel::hourHeight() const {
    return std::max(24, height() / 16);
}

int TimePanel::yOf(int minutes) const {
    // Multiplies before dividing, so no precision is lost per minute: top hour 8 and 30 px per
    // hour put 9.00 (540) at (540 - 480) * 30 / 60 = 30. Minutes above the top hour give a
    // negative y.
    return (minutes - m_topHour * 60) * hourHeight() / 60;
}

int TimePanel::minutesAt(int y) const {
    // The inverse, truncated: y 45 at 30 px per hour is 480 + 90 = 570 (9.30). No snapping happens
    // here; WorkTime's setters do that.
    return m_topHour * 60 + y * 60 / hourHeight();
}

TimePanel::Drag TimePanel::handleAt(int y) const {
    // The pause end is checked first: with no pause it lies on the start, which stays draggable below it.
    if (m_time.pause() > 0 && std::abs(y - yOf(m_time.start() + m_time.pause())) <= kGrip)
        return Drag::Pause;
    // The start is tried before the finish, so when both lie within the grip, the start is the one
    // taken.
    if (std::abs(y - yOf(m_time.start())) <= kGrip)
        return Drag::Start;
    if (std::abs(y - yOf(m_time.finish())) <= kGrip)
        return Drag::Finish;
    return Drag::None;
}

void TimePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_color);
    p.fillRect(QRect(0, 0, kMarginWidth, height()), m_margin);
    const int hh = hourHeight();
    // Runs from the top hour to hour 48, the scale's end, and stops at the first line below the
    // panel; labels show the hour of day, so hour 26 reads "2.00".
    for (int hour = m_topHour; hour <= 48 && yOf(hour * 60) < height(); ++hour) {
        const int y = yOf(hour * 60);
        const int ofDay = hour % 24;
        // Both ends are inclusive and each day is tested alike: with 9 and 17, the lines from 9.00
        // to 17.00 of either day are black.
        const bool working = ofDay >= m_workStart && ofDay <= m_workFinish;
        p.setPen(working ? Qt::black : QColor(0x80, 0x80, 0x80));
        p.drawLine(kMarginWidth - 8, y, width(), y);
        p.drawText(QRect(2, y, kMarginWidth - 10, hh), Qt::AlignRight | Qt::AlignTop,
                   QStringLiteral("%1.00").arg(ofDay));
    }
    const int x0 = kMarginWidth + 8;
    const int ys = yOf(m_time.start());
    const int yf = yOf(m_time.finish());
    const int yp = yOf(m_time.start() + m_time.pause());
    // The span from start to finish, framed as the selection.
    p.setPen(QPen(Qt::red, 1));
    // A height of at least 1 keeps a zero-length span visible as a line.
    p.drawRect(QRect(x0, ys, 40, std::max(1, yf - ys)));
    p.fillRect(QRect(x0 + 1, ys + 1, 39, std::max(0, yp - ys - 1)), kPause);
    // Marker bars are 4 px tall, centred on the marker's y.
    p.fillRect(QRect(x0, ys - 2, width() - x0 - 4, 4), kStart);
    p.fillRect(QRect(x0, yf - 2, width() - x0 - 4, 4), kFinish);
    auto box = [&](const QRect& r, const QColor& back, const QString& text) {
        p.fillRect(r, back);
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, text);
    };
    // The same rectangles that the public boxes() gives, drawn last so they lie over the markers.
    const Boxes b = boxes();
    box(b.start, kStart.lighter(160), WorkTime::clockText(m_time.start()));
    box(b.finish, kFinish.lighter(160), WorkTime::clockText(m_time.finish()));
    box(b.pause, kPause, m_time.pauseText());
    box(b.working, kWorking, m_time.workingText());
}

TimePanel::Boxes TimePanel::boxes() const {
    const int x0 = kMarginWidth + 56;
    const int ys = yOf(m_time.start());
    const int yf = yOf(m_time.finish());
    const QFontMetrics fm = fontMetrics();
    const int bh = fm.height() + 4;
    const int clockWidth = fm.horizontalAdvance(QStringLiteral("00:00")) + 10;
    const int fits = height() - bh;
    auto place = [&](int wanted, int otherwise) {
        // The upper bound is kept at least 0, so on a panel lower than one box, clamp still gets
        // bounds in order. Example: height 200 and box height 18 give fits 182; a finish at y 190
        // wants 193, which does not fit, so the box goes to 190 - 20 = 170.
        return std::clamp(wanted >= 0 && wanted <= fits ? wanted : otherwise, 0, std::max(0, fits));
    };
    Boxes b;
    b.start = QRect(x0, place(ys - bh - 2, ys + 3), clockWidth, bh);
    b.finish = QRect(x0, place(yf + 3, yf - bh - 2), clockWidth, bh);
    const QString pause = m_time.pauseText();
    // Half a box height above the span's middle, but never above 3 px under the start marker.
    b.pause = QRect(x0, std::max(ys + 3, (ys + yf) / 2 - bh), fm.horizontalAdvance(pause) + 10, bh);
    const QString working = m_time.workingText();
    const int workingWidth = fm.horizontalAdvance(working) + 10;
    // Top-right corner of the panel, 6 px in from the right edge.
    b.working = QRect(width() - workingWidth - 6, 6, workingWidth, bh);
    return b;
}

void TimePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Only the left button can start a drag; a press off every marker gives Drag::None, and moves
    // then only change the cursor.
    m_drag = handleAt(int(event->position().y()));
    m_moved = false;
}

void TimePanel::mouseMoveEvent(QMouseEvent* event) {
    const int y = int(event->position().y());
    if (m_drag == Drag::None) {
        // With no drag under way, the cursor shows a vertical-resize shape over any marker's grip.
        setCursor(handleAt(y) == Drag::None ? Qt::ArrowCursor : Qt::SizeVerCursor);
        return;
    }
    const int minutes = minutesAt(y);
    switch (m_drag) {
    case Drag::Start: {
        // The pause keeps its length while the start moves.
        const int pause = m_time.pause();
        m_time.setStart(minutes);
        m_time.setPause(pause);
        break;
    }
    case Drag::Finish:
        m_time.setFinish(minutes);
        break;
    case Drag::Pause:
        // The pause is a length, so the mouse minute less the start; dragging above the start
        // gives a negative value, which setPause raises to 0.
        m_time.setPause(minutes - m_time.start());
        break;
    case Drag::None:
        break;
    }
    // Any move during a drag counts, even one that snaps to the same minute, so the release that
    // follows emits no clicked.
    m_moved = true;
    update();
}

void TimePanel::mouseReleaseEvent(QMouseEvent* event) {
    // m_moved is set only while dragging, so a press away from the markers, then a move and a
    // release inside the panel, still emits clicked.
    if (event->button() == Qt::LeftButton && !m_moved && rect().contains(event->position().toPoint()))
        emit clicked();
    m_drag = Drag::None;
}

void TimePanel::mouseDoubleClickEvent(QMouseEvent*) {
    emit doubleClicked();
}

void TimePanel::wheelEvent(QWheelEvent* event) {
    // angleDelta is 120 per wheel notch, so smaller deltas truncate to 0 steps; wheeling up lowers
    // the top hour, and the clamp keeps setTopHour from refusing.
    const int steps = event->angleDelta().y() / 120;
    setTopHour(std::clamp(m_topHour - steps, 0, 23));
}

} // namespace arkivo::controls
