#pragma once

#include "controls/control.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRegion>
#include <QTime>

#include <array>

class QTimer;

namespace arkivo::platform {
class WindowOverlay;
}

namespace arkivo::controls {

// An analog clock panel: a face in `Color`, twelve hour squares in
// `DotsColor` (larger at 3, 6, 9 and 12), hour, minute and seconds hands in
// the font colour, inside a frame of an outer and an inner bevel
// (`BevelWidth` pixels each), a border of `BorderWidth` pixels between them
// and an optional single line (`BorderStyle`). It follows the clock service
// and repaints on each whole second, only where the hands that moved were and
// are: the seconds hand every second, the minute and hour hands once a minute.
// Where the X server can draw on the window, the seconds hand is its line over
// the clock's own painting, moved with a few small requests a second.
// Mouse events go to whoever filters them.
class AnalogClock : public Control {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QColor DotsColor READ dotsColor WRITE setDotsColor)
    Q_PROPERTY(QFont Font READ font WRITE setClockFont)
    Q_PROPERTY(QColor FontColor READ handsColor WRITE setHandsColor)
    Q_PROPERTY(TPanelBevel BevelInner READ bevelInner WRITE setBevelInner)
    Q_PROPERTY(TPanelBevel BevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(int BevelWidth READ bevelWidth WRITE setBevelWidth)
    Q_PROPERTY(TBorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BorderWidth READ borderWidth WRITE setBorderWidth)

public:
    enum TPanelBevel { bvNone, bvLowered, bvRaised };
    Q_ENUM(TPanelBevel)
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    AnalogClock(const QString& name, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    QColor dotsColor() const { return m_dots; }
    void setDotsColor(const QColor& c);
    QColor handsColor() const { return m_hands; }
    void setHandsColor(const QColor& c);
    void setClockFont(const QFont& f) { setFont(f); }
    TPanelBevel bevelInner() const { return m_inner; }
    void setBevelInner(TPanelBevel b);
    TPanelBevel bevelOuter() const { return m_outer; }
    void setBevelOuter(TPanelBevel b);
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int w);
    TBorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(TBorderStyle s);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w);

    // The face inside the frame.
    QRect faceRect() const;
    // The area the hour, minute and seconds hands cover at `t`.
    QRegion handsRegion(const QTime& t) const;
    // Where the hands that differ between `from` and `to` were and are.
    QRegion movedRegion(const QTime& from, const QTime& to) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Hand {
        QPointF from, to;
        double width;
    };
    using Hands = std::array<Hand, 3>;
    Hands hands(const QTime& t) const;
    static constexpr int kPiece = 24; // pixels of hand in a repaint's box
    static int pieceCount(const Hand& h);
    static QRect pieceBox(const Hand& h, int piece, int pieces);
    static QList<QRect> handPieces(const Hand& h);
    static QRegion handRegion(const Hand& h);
    static QRegion unite(QList<QRegion> parts);
    const QImage& thickHands(const Hands& hands, const QTime& t);
    bool paintSecondDirectly(const QTime& before, const QTime& now);
    void drawThickHands(QPainter& p, const QImage& thick, const QRegion& area) const;
    void paintSquares(QPainter& p, const QPointF& centre, double radius, const QRegion& area);
    void drawSecondsHand(QPainter& p, const Hand& h) const;
    void showServerHand();
    void tick();

    QColor m_color{Qt::black};
    QColor m_dots{0x80, 0x80, 0x00}; // olive
    QColor m_hands{Qt::yellow};
    TPanelBevel m_inner = bvNone;
    TPanelBevel m_outer = bvNone;
    int m_bevelWidth = 1;
    TBorderStyle m_borderStyle = bsNone;
    int m_borderWidth = 0;
    QTime m_shown;
    QTimer* m_timer;
    // The seconds hand as the X server's line: the clock's painting leaves it
    // out, hands the server what it painted and has the line drawn again.
    platform::WindowOverlay* m_overlay;
    bool m_serverHand = false;
    bool m_showQueued = false;
    QRegion m_unkept; // painted and shown, not yet handed to the server
    Hand m_drawnHand{};
    bool m_handDrawn = false;
    // The hour and minute hands over a clear picture as large as their reach,
    // drawn when they step (once a minute): a second's repaint copies them
    // from it where the seconds hand crosses them instead of stroking them.
    QImage m_thick;
    QRect m_thickDrawn; // where in it they are
    QRegion m_visible;  // the part no other widget covered at the last paint
    std::array<QRectF, 12> m_squares;
    QPointF m_squaresCentre;
    double m_squaresRadius = 0;
    QPoint m_thickAt;
    QTime m_thickTime;
    QRect m_thickFace;
    QColor m_thickColor;
};

} // namespace arkivo::controls
