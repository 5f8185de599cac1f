#pragma once

#include "controls/control.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QRegion>

#include <utility>

class QPainter;

namespace arkivo::controls {

// A caption with an offset shadow. The shadow is drawn one `Depth` away in
// the shadow direction in `HighlightColor`; a recessed label also gets a dark
// edge on the opposite side, so the text looks pressed into its background.
// With `raiseOnHover` the direction turns up-left while the mouse is over the
// label and back to down-right when it leaves (a raised-button effect).
//
// "&Arkivo" shows "Arkivo" with the A underlined; the window handles the Alt key.
class ShadowLabel : public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ labelFont WRITE setLabelFont)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor HighlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    enum class Style { Highlight, Recessed };
    enum class Direction { DownRight, UpLeft };

    ShadowLabel(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QFont labelFont() const { return font(); }
    void setLabelFont(const QFont& font);
    QColor fontColor() const;
    void setFontColor(const QColor& color);
    QColor highlightColor() const { return m_highlight; }
    void setHighlightColor(const QColor& color);
    // The background; an invalid colour leaves the label transparent.
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    Style style() const { return m_style; }
    void setStyle(Style style);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    void setRaiseOnHover(bool on) { m_raiseOnHover = on; }
    void setAlignment(Qt::Alignment alignment);
    // An auto-sized label grows to the width of its caption (never below its
    // width when this is switched on), keeping its left edge.
    void setAutoSize(bool on);

    // The widest caption the label will show (a clock's "28.12.2026  20:28:28";
    // every digit in it stands for the font's widest digit): the glyphs are
    // set closer, at the label's own font, where that caption and its
    // shadows would not fit the label. Empty: as the font sets them.
    void setWidestCaption(const QString& sample);
    // Pixels at the label's left and right ends that a frame drawn over it
    // covers: the caption is centred and fitted between them.
    void setTextMargins(int left, int right);
    // Where the caption's glyphs lie, without their shadows.
    QRectF textRect() const;

    // The caption as shown: accelerator ampersands removed ("&&" keeps one).
    static QString displayText(const QString& caption, int* underlinedIndex = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    // Takes a new caption without asking for a repaint; gives the part of the
    // label that must be painted again (empty when nothing changed).
    QRect assignCaption(const QString& caption);
    // Paints the part `changed` (from assignCaption()) straight into the
    // window's backing store and shows it, without a trip through the widget
    // repaint: what lies below the label is taken from its last ordinary
    // paint, and each strip once painted is kept for when its text comes
    // back (a clock's seconds). False where this cannot be done (nothing
    // painted yet, text drawn the general way, a native child, a scaled or
    // other paint device): the caller repaints then.
    bool paintDirectly(const QRect& changed);
    // Paints and keeps the strip paintDirectly() would show for `changed`,
    // without showing it: a clock readies its seconds ahead.
    bool keepStrip(const QRect& changed);
    qsizetype keptStrips() const { return m_strips.size(); }
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCaption();
    void prepareText();
    void measureWidest();
    void paintPlain(QPainter& p, const QRect& area);
    QPointF textOrigin() const;
    std::pair<qsizetype, qsizetype> glyphsReaching(const QRect& area, const QPointF& at) const;
    void keepBelow(QPainter& p, const QRegion& region);
    void forgetBelow();
    void looksChanged();
    bool directArea(const QRect& changed, QRegion& area) const;
    const QImage& stripOver(const QRect& strip);

    QString m_caption;
    QColor m_highlight{Qt::white};
    QColor m_color;
    Style m_style = Style::Highlight;
    Direction m_direction = Direction::DownRight;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_raiseOnHover = true;
    int m_minimumWidth = -1; // set while auto-sized
    bool m_pressed = false;
    // A caption without an accelerator letter is turned into glyphs once per
    // change and drawn from them: a clock label repaints every second.
    bool m_plain = false;
    QRawFont m_rawFont;
    QHash<char16_t, quint32> m_glyphOf; // 0: not in the font
    QHash<quint64, qreal> m_advanceOf;  // by glyph and the glyph after it
    QGlyphRun m_run;
    QSizeF m_runSize;
    QString m_widest;         // setWidestCaption()
    qreal m_spacing = 1.0;    // the factor on the glyph advances that fits it
    int m_measuredWidth = -1; // the width m_spacing was measured for
    int m_marginLeft = 0;
    int m_marginRight = 0;
    // For paintDirectly(): the window's pixels below the label as its last
    // ordinary paint found them (label coordinates), the part of them known,
    // the part of the label no sibling covered then, and the strips painted.
    QImage m_below;
    QRegion m_belowKnown;
    QRegion m_visible;
    QHash<QByteArray, QImage> m_strips;
};

} // namespace arkivo::controls
