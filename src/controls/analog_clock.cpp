#include "controls/analog_clock.h"

#include "controls/bevel_frame.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace arkivo::controls {

AnalogClock::AnalogClock(const QString& name, QWidget* parent) : Control(name, parent), m_timer(new QTimer(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &AnalogClock::tick);
}

namespace {
template <typename T> void assign(QWidget* w, T& member, const T& value) {
    if (member == value)
        return;
    member = value;
    w->update();
}
} // namespace

void AnalogClock::setColor(const QColor& c) {
    assign(this, m_color, c);
}
void AnalogClock::setDotsColor(const QColor& c) {
    assign(this, m_dots, c);
}
void AnalogClock::setHandsColor(const QColor& c) {
    assign(this, m_hands, c);
}
void AnalogClock::setBevelInner(TPanelBevel b) {
    assign(this, m_inner, b);
}
void AnalogClock::setBevelOuter(TPanelBevel b) {
    assign(this, m_outer, b);
}
void AnalogClock::setBevelWidth(int w) {
    assign(this, m_bevelWidth, qBound(1, w, 5));
}
void AnalogClock::setBorderStyle(TBorderStyle s) {
    assign(this, m_borderStyle, s);
}
void AnalogClock::setBorderWidth(int w) {
    assign(this, m_borderWidth, qBound(0, w, 5));
}

QRect AnalogClock::faceRect() const {
    int inset = m_borderStyle == bsSingle ? 1 : 0;
    if (m_outer != bvNone)
        inset += m_bevelWidth;
    inset += m_borderWidth;
    if (m_inner != bvNone)
        inset += m_bevelWidth;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void AnalogClock::showEvent(QShowEvent*) {
    m_shown = QTime();
    tick();
}

void AnalogClock::hideEvent(QHideEvent*) {
    m_timer->stop();
}

void AnalogClock::tick() {
    const QTime now = platform::clock().now().time();
    if (now.second() != m_shown.second() || now.minute() != m_shown.minute() || now.hour() != m_shown.hour()) {
        // Only the hands that moved are painted again, where they were and
        // are; the rest of the face stays as it is on the screen. Painted at
        // once rather than through a posted update: one trip through the
        // event loop less for every second.
        const QTime before = m_shown;
        m_shown = now;
        if (before.isValid())
            repaint(movedRegion(before, now));
        else
            update();
    }
    // The next tick comes just after the next whole second.
    m_timer->start(1000 - now.msec() + 2);
}

AnalogClock::Hands AnalogClock::hands(const QTime& t) const {
    const QRectF face = faceRect();
    const QPointF centre = face.center();
    const double radius = std::min(face.width(), face.height()) / 2.0;
    auto end = [&](double turns, double length) {
        const double a = turns * 2 * M_PI;
        return QPointF(centre.x() + std::sin(a) * radius * length, centre.y() - std::cos(a) * radius * length);
    };
    // The minute hand steps once a minute, the hour hand with it; only the
    // seconds hand moves every second.
    return {{
        {centre, end(((t.hour() % 12) + t.minute() / 60.0) / 12.0, 0.5), std::max(2.0, radius / 25)},
        {centre, end(t.minute() / 60.0, 0.75), std::max(2.0, radius / 40)},
        {centre, end(t.second() / 60.0, 0.82), 1.0},
    }};
}

// The round cap and the antialiased edge reach past the line. A slanting
// hand's one box would be a large square: short pieces along the hand each
// get their own.
int AnalogClock::pieceCount(const Hand& h) {
    const QPointF d = h.to - h.from;
    return std::max(1, int(std::hypot(d.x(), d.y()) / 24));
}

QRect AnalogClock::pieceBox(const Hand& h, int piece, int pieces) {
    const double m = h.width / 2 + 2;
    const QPointF d = h.to - h.from;
    const QPointF a = h.from + d * (double(piece) / pieces), b = h.from + d * (double(piece + 1) / pieces);
    return QRectF(a, b).normalized().adjusted(-m, -m, m, m).toAlignedRect();
}

QRegion AnalogClock::handRegion(const Hand& h) {
    QRegion region;
    const int pieces = pieceCount(h);
    for (int i = 0; i < pieces; ++i)
        region += pieceBox(h, i, pieces);
    return region;
}

QRegion AnalogClock::handsRegion(const QTime& t) const {
    QRegion region;
    for (const Hand& h : hands(t))
        region += handRegion(h);
    return region;
}

QRegion AnalogClock::movedRegion(const QTime& from, const QTime& to) const {
    const Hands before = hands(from), after = hands(to);
    QRegion region;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].to != after[i].to)
            region += handRegion(before[i]) + handRegion(after[i]);
    return region;
}

void AnalogClock::paintEvent(QPaintEvent* event) {
    // A second's repaint covers the seconds hand's old and new places: only
    // the squares and hands that reach into them are drawn.
    const QRegion& area = event->region();
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, m_color);
    if (m_borderStyle == bsSingle) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (m_outer != bvNone) {
        drawBevel(p, r, m_bevelWidth, m_outer == bvLowered, palette());
        r.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    }
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    if (m_inner != bvNone)
        drawBevel(p, r, m_bevelWidth, m_inner == bvLowered, palette());

    const QRectF face = faceRect();
    const QPointF centre = face.center();
    const double radius = std::min(face.width(), face.height()) / 2.0;
    if (radius < 4)
        return;
    p.setRenderHint(QPainter::Antialiasing);

    // Hour squares: the quarters twice the size of the others.
    for (int h = 0; h < 12; ++h) {
        const double a = h * M_PI / 6;
        const double side = std::max(2.0, radius / (h % 3 == 0 ? 18 : 36));
        const QPointF at(centre.x() + std::sin(a) * radius * 0.9, centre.y() - std::cos(a) * radius * 0.9);
        const QRectF square(at.x() - side / 2, at.y() - side / 2, side, side);
        if (area.intersects(square.toAlignedRect().adjusted(-1, -1, 1, 1)))
            p.fillRect(square, m_dots);
    }

    for (const Hand& h : hands(m_shown.isValid() ? m_shown : platform::clock().now().time())) {
        // All hands start at the centre, and the seconds hand crosses the
        // others: a hand is drawn only over the pieces that reach into the
        // area, and two pieces more at either end, so that the ends of the
        // shortened line fall outside the area.
        const int pieces = pieceCount(h);
        int first = pieces, last = -1;
        for (int i = 0; i < pieces; ++i)
            if (area.intersects(pieceBox(h, i, pieces))) {
                first = std::min(first, i);
                last = i;
            }
        if (last < 0)
            continue;
        const int from = std::max(0, first - 2), to = std::min(pieces, last + 3);
        const QPointF d = h.to - h.from;
        QPen pen(m_hands, h.width, Qt::SolidLine, Qt::RoundCap);
        // A hairline seconds hand takes the painter's quick line path.
        pen.setCosmetic(h.width <= 1.0);
        p.setPen(pen);
        p.drawLine(h.from + d * (double(from) / pieces), h.from + d * (double(to) / pieces));
    }
}

} // namespace arkivo::controls
