#include "controls/analog_clock.h"

#include "controls/bevel_frame.h"
#include "controls/direct_paint.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/window_overlay.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <cstring>

namespace arkivo::controls {

AnalogClock::AnalogClock(const QString& name, QWidget* parent)
    : Control(name, parent), m_timer(new QTimer(this)), m_overlay(new platform::WindowOverlay(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &AnalogClock::tick);
    // The window showed its store again where it was uncovered: the hand
    // goes back on.
    connect(m_overlay, &platform::WindowOverlay::exposed, this, &AnalogClock::showServerHand);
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
    m_thick = QImage();
    m_thickTime = QTime();
    m_overlay->release();
    m_serverHand = m_handDrawn = false;
    m_unkept = QRegion();
}

void AnalogClock::resizeEvent(QResizeEvent*) {
    // The whole clock is painted again at its new size.
    m_overlay->release();
    m_handDrawn = false;
    m_unkept = QRegion();
}

const QImage& AnalogClock::thickHands(const Hands& all, const QTime& t) {
    const QRect face = faceRect();
    if (!m_thick.isNull() && m_thickTime.hour() == t.hour() && m_thickTime.minute() == t.minute() &&
        m_thickFace == face && m_thickColor == m_hands)
        return m_thick;
    m_thickTime = t;
    m_thickColor = m_hands;
    QRect reach;
    for (int i = 0; i < 2; ++i) {
        const double m = all[i].width / 2 + 2;
        reach |= QRectF(all[i].from, all[i].to).normalized().adjusted(-m, -m, m, m).toAlignedRect();
    }
    // One picture for all the places the hands reach, kept from minute to
    // minute: a new one each minute would be fresh memory to clear.
    if (m_thick.isNull() || m_thickFace != face) {
        // The hands turn about the centre: the square around the circle of the
        // longer one's reach holds them at any time.
        const QPointF centre = all[0].from;
        double most = 0;
        for (int i = 0; i < 2; ++i) {
            const QPointF d = all[i].to - all[i].from;
            most = std::max(most, std::hypot(d.x(), d.y()) + all[i].width / 2 + 3);
        }
        const QRect bound = QRectF(centre - QPointF(most, most), centre + QPointF(most, most)).toAlignedRect();
        m_thickFace = face;
        m_thickAt = bound.topLeft();
        m_thick = QImage(bound.size(), QImage::Format_ARGB32_Premultiplied);
        m_thick.fill(Qt::transparent);
    } else {
        for (int y = m_thickDrawn.top(); y <= m_thickDrawn.bottom(); ++y)
            std::memset(m_thick.scanLine(y) + m_thickDrawn.left() * 4, 0, size_t(m_thickDrawn.width()) * 4);
    }
    m_thickDrawn = reach.translated(-m_thickAt) & m_thick.rect();
    QPainter p(&m_thick);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-m_thickAt);
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(m_hands, all[i].width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(all[i].from, all[i].to);
    }
    return m_thick;
}

void AnalogClock::tick() {
    const QTime now = platform::clock().timeOfDay();
    if (now.second() != m_shown.second() || now.minute() != m_shown.minute() || now.hour() != m_shown.hour()) {
        // Only the hands that moved are painted again, where they were and
        // are; the rest of the face stays as it is on the screen. Painted at
        // once rather than through a posted update: one trip through the
        // event loop less for every second.
        const QTime before = m_shown;
        m_shown = now;
        if (!before.isValid())
            update();
        else if (m_serverHand && before.hour() == now.hour() && before.minute() == now.minute() &&
                 m_visible == QRegion(rect()))
            showServerHand();
        else if (!paintSecondDirectly(before, now))
            repaint(movedRegion(before, now));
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
    return std::max(1, int(std::hypot(d.x(), d.y()) / kPiece));
}

QRect AnalogClock::pieceBox(const Hand& h, int piece, int pieces) {
    const double m = h.width / 2 + 2;
    const QPointF d = h.to - h.from;
    const QPointF a = h.from + d * (double(piece) / pieces), b = h.from + d * (double(piece + 1) / pieces);
    return QRectF(a, b).normalized().adjusted(-m, -m, m, m).toAlignedRect();
}

// Pairwise, so that no union grows one box at a time.
QRegion AnalogClock::unite(QList<QRegion> parts) {
    while (parts.size() > 1) {
        QList<QRegion> joined;
        joined.reserve(parts.size() / 2 + 1);
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            joined << (parts[i] | parts[i + 1]);
        if (parts.size() % 2)
            joined << parts.last();
        parts.swap(joined);
    }
    return parts.isEmpty() ? QRegion() : parts.first();
}

QList<QRect> AnalogClock::handPieces(const Hand& h) {
    QList<QRect> boxes;
    const int pieces = pieceCount(h);
    boxes.reserve(pieces);
    for (int i = 0; i < pieces; ++i)
        boxes << pieceBox(h, i, pieces);
    return boxes;
}

QRegion AnalogClock::handRegion(const Hand& h) {
    QList<QRegion> parts;
    for (const QRect& box : handPieces(h))
        parts << QRegion(box);
    return unite(parts);
}

QRegion AnalogClock::handsRegion(const QTime& t) const {
    QRegion region;
    for (const Hand& h : hands(t))
        region += handRegion(h);
    return region;
}

QRegion AnalogClock::movedRegion(const QTime& from, const QTime& to) const {
    const Hands before = hands(from), after = hands(to);
    QList<QRegion> parts;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].to != after[i].to)
            parts << handRegion(before[i]) << handRegion(after[i]);
    return unite(parts);
}

// Within a minute only the seconds hand moves: its old and new places are
// painted anew straight into the window, piece by piece (the face's colour,
// the squares, the other hands from their picture), and the hand drawn over
// them, without the widget repaint and its clipping to a ragged area.
bool AnalogClock::paintSecondDirectly(const QTime& before, const QTime& now) {
    if (before.hour() != now.hour() || before.minute() != now.minute() || m_visible != QRegion(rect()) ||
        m_thick.isNull())
        return false;
    const Hands was = hands(before), is = hands(now);
    const QImage& thick = thickHands(is, now);
    const QList<QRect> boxes = handPieces(was[2]) + handPieces(is[2]);
    const QRectF face = faceRect();
    const QPointF centre = face.center();
    const double radius = std::min(face.width(), face.height()) / 2.0;
    return controls::paintDirectly(this, unite({handRegion(was[2]), handRegion(is[2])}),
                                   [&](QImage& store, const QPoint& at) {
                                       QPainter p(&store);
                                       p.translate(at);
                                       p.setRenderHint(QPainter::Antialiasing);
                                       for (const QRect& box : boxes) {
                                           p.setClipRect(box);
                                           p.fillRect(box, m_color);
                                           paintSquares(p, centre, radius, QRegion(box));
                                           drawThickHands(p, thick, QRegion(box));
                                       }
                                       p.setClipping(false);
                                       drawSecondsHand(p, is[2]);
                                   });
}

void AnalogClock::paintEvent(QPaintEvent* event) {
    // A second's repaint covers the seconds hand's old and new places: only
    // the squares and hands that reach into them are drawn.
    const QRegion& area = event->region();
    m_visible = uncoveredRegion(this) & visibleRegion();
    QPainter p(this);
    // The X server draws the seconds hand where nothing covers the clock and
    // this paint goes to the window's backing store, all of the clock in it.
    // A picture of the clock taken by other means (a grab) shows the hand.
    const QImage* store = directStoreImage(this);
    const bool intoStore = store && p.paintEngine() && p.paintEngine()->paintDevice() == store;
    const bool serverHand = intoStore && store->rect().contains(QRect(mapTo(window(), QPoint(0, 0)), size())) &&
                            m_visible == QRegion(rect()) && m_overlay->ready();
    if (intoStore && serverHand != m_serverHand) {
        // The store and the screen hold the hand in different places: all
        // of the clock is painted again.
        m_serverHand = serverHand;
        m_handDrawn = false;
        m_unkept = QRegion();
        m_overlay->release();
        if (area != QRegion(rect()))
            update();
    }
    if (serverHand) {
        m_unkept += area;
        // Qt shows what was painted after this returns: the server takes it
        // and draws the hand over it then.
        if (!m_showQueued) {
            m_showQueued = true;
            QMetaObject::invokeMethod(this, &AnalogClock::showServerHand, Qt::QueuedConnection);
        }
    }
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

    paintSquares(p, centre, radius, area);

    const QTime t = m_shown.isValid() ? m_shown : platform::clock().timeOfDay();
    const Hands all = hands(t);
    drawThickHands(p, thickHands(all, t), area);
    if (serverHand)
        return;

    // The seconds hand starts at the centre and crosses the others: it is
    // drawn only over the pieces that reach into the area, and two pieces
    // more at either end, so that the ends of the shortened line fall
    // outside the area.
    const Hand& h = all[2];
    const int pieces = pieceCount(h);
    int first = pieces, last = -1;
    for (int i = 0; i < pieces; ++i)
        if (area.intersects(pieceBox(h, i, pieces))) {
            first = std::min(first, i);
            last = i;
        }
    if (last < 0)
        return;
    const int from = std::max(0, first - 2), to = std::min(pieces, last + 3);
    const QPointF d = h.to - h.from;
    drawSecondsHand(p, {h.from + d * (double(from) / pieces), h.from + d * (double(to) / pieces), h.width});
}

// The hands' picture where it meets `area`, in bands small enough that the
// painter blends each on this thread: a larger one it shares out to helper
// threads, which it starts for that and which end half a minute later, at
// every minute's repaint.
void AnalogClock::drawThickHands(QPainter& p, const QImage& thick, const QRegion& area) const {
    constexpr int kBandPixels = 16 * 1024;
    for (const QRect& r : area& QRegion(m_thickDrawn.translated(m_thickAt))) {
        const int rows = std::max(1, kBandPixels / r.width());
        for (int y = r.top(); y <= r.bottom(); y += rows) {
            const QRect band(r.left(), y, r.width(), std::min(rows, r.bottom() + 1 - y));
            p.drawImage(band.topLeft(), thick, band.translated(-m_thickAt));
        }
    }
}

// The clock's pixels painted since the last time go to the X server, and its
// seconds hand is taken from where it was drawn and drawn where it is now.
void AnalogClock::showServerHand() {
    m_showQueued = false;
    if (!m_serverHand || !isVisible())
        return;
    const QImage* store = directStoreImage(this);
    if (!store || !m_overlay->ready()) {
        m_serverHand = false;
        update();
        return;
    }
    if (!m_unkept.isEmpty()) {
        m_overlay->keep(*store, mapTo(window(), QPoint(0, 0)), m_unkept);
        m_unkept = QRegion();
    }
    if (!m_overlay->holds(rect())) {
        // Only a part was painted since the server's copy was let go.
        update();
        return;
    }
    const QTime t = m_shown.isValid() ? m_shown : platform::clock().timeOfDay();
    const Hand h = hands(t)[2];
    if (m_handDrawn)
        m_overlay->restore(handPieces(m_drawnHand));
    m_overlay->drawLine(h.from, h.to, h.width, m_hands);
    m_drawnHand = h;
    m_handDrawn = true;
    m_overlay->flush();
}

// Hour squares: the quarters twice the size of the others.
void AnalogClock::paintSquares(QPainter& p, const QPointF& centre, double radius, const QRegion& area) {
    if (m_squaresCentre != centre || m_squaresRadius != radius) {
        m_squaresCentre = centre;
        m_squaresRadius = radius;
        for (int h = 0; h < 12; ++h) {
            const double a = h * M_PI / 6;
            const double side = std::max(2.0, radius / (h % 3 == 0 ? 18 : 36));
            const QPointF at(centre.x() + std::sin(a) * radius * 0.9, centre.y() - std::cos(a) * radius * 0.9);
            m_squares[h] = QRectF(at.x() - side / 2, at.y() - side / 2, side, side);
        }
    }
    for (const QRectF& square : m_squares)
        if (area.intersects(square.toAlignedRect().adjusted(-1, -1, 1, 1)))
            p.fillRect(square, m_dots);
}

// A hairline, which takes the painter's quick line path.
void AnalogClock::drawSecondsHand(QPainter& p, const Hand& h) const {
    QPen pen(m_hands, h.width, Qt::SolidLine, Qt::RoundCap);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.drawLine(h.from, h.to);
}

} // namespace arkivo::controls
