#include "controls/shadow_label.h"

#include "controls/direct_paint.h"
#include "controls/widget_colors.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace arkivo::controls {

ShadowLabel::ShadowLabel(const QString& name, const QString& caption, QWidget* parent)
    : Control(name, parent), m_caption(caption) {
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    prepareText();
}

void ShadowLabel::prepareText() {
    if (!m_widest.isEmpty() && m_measuredWidth != width())
        measureWidest();
    int underlined = -1;
    const QString text = displayText(m_caption, &underlined);
    m_plain = false;
    if (underlined >= 0 || text.contains(u'\n') || text.isEmpty())
        return;
    if (!m_rawFont.isValid()) {
        m_rawFont = QRawFont::fromFont(font());
        m_glyphOf.clear();
        m_advanceOf.clear();
    }
    if (!m_rawFont.isValid())
        return;
    // Glyphs straight from the font's character map, without the text layout
    // machinery; a character the font lacks takes the general way, which
    // finds it in another font. A clock asks for the same few characters
    // every second: their glyphs and their advances (kerned against the
    // glyph that follows) are kept.
    QList<quint32> glyphs;
    glyphs.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSurrogate())
            return;
        auto found = m_glyphOf.constFind(c.unicode());
        if (found == m_glyphOf.cend()) {
            const QList<quint32> one = m_rawFont.glyphIndexesForString(QString(c));
            found = m_glyphOf.insert(c.unicode(), one.size() == 1 ? one.first() : 0);
        }
        if (*found == 0)
            return;
        glyphs << *found;
    }
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const quint32 next = i + 1 < glyphs.size() ? glyphs[i + 1] : 0;
        const quint64 pair = quint64(glyphs[i]) << 32 | next;
        auto found = m_advanceOf.constFind(pair);
        if (found == m_advanceOf.cend()) {
            QList<quint32> both{glyphs[i]};
            if (next)
                both << next;
            found =
                m_advanceOf.insert(pair, m_rawFont.advancesForGlyphIndexes(both, QRawFont::KernedAdvances).first().x());
        }
        positions << QPointF(x, m_rawFont.ascent());
        x += *found * m_spacing;
    }
    m_run.setRawFont(m_rawFont);
    m_run.setGlyphIndexes(glyphs);
    m_run.setPositions(positions);
    m_runSize = QSizeF(x, m_rawFont.ascent() + m_rawFont.descent());
    m_plain = true;
}

void ShadowLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        m_strips.clear();
    if (event->type() == QEvent::FontChange) {
        m_rawFont = QRawFont();
        m_measuredWidth = -1;
        prepareText();
    }
    Control::changeEvent(event);
}

void ShadowLabel::setWidestCaption(const QString& sample) {
    m_widest = sample;
    m_measuredWidth = -1;
    m_spacing = 1.0;
    prepareText();
    update();
}

// The spacing that fits the widest caption, with a pixel of shadow on either
// side, into the label's width.
void ShadowLabel::measureWidest() {
    m_spacing = 1.0;
    m_measuredWidth = width();
    if (m_widest.isEmpty() || width() - m_marginLeft - m_marginRight <= 2)
        return;
    if (!m_rawFont.isValid())
        m_rawFont = QRawFont::fromFont(font());
    if (!m_rawFont.isValid())
        return;
    auto advanceOf = [this](const QString& text) {
        qreal x = 0;
        const QList<quint32> glyphs = m_rawFont.glyphIndexesForString(text);
        for (const QPointF& a : m_rawFont.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances))
            x += a.x();
        return x;
    };
    QChar widestDigit = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (advanceOf(QString(QChar(d))) > advanceOf(QString(widestDigit)))
            widestDigit = QChar(d);
    QString sample = m_widest;
    for (QChar& c : sample)
        if (c.isDigit())
            c = widestDigit;
    const qreal needed = advanceOf(sample);
    const qreal room = width() - m_marginLeft - m_marginRight - 2;
    // Set closer by at most 15 %: a font chosen much larger than the label
    // is cut at its ends rather than drawn with glyphs over each other.
    if (needed > room)
        m_spacing = std::max<qreal>(0.85, room / needed);
}

QRectF ShadowLabel::textRect() const {
    if (m_plain)
        return QRectF(textOrigin(), m_runSize);
    return QRectF(rect());
}

void ShadowLabel::resizeEvent(QResizeEvent* event) {
    if (!m_widest.isEmpty() && m_measuredWidth != width())
        prepareText();
    Control::resizeEvent(event);
}

void ShadowLabel::setCaption(const QString& caption) {
    if (!assignCaption(caption).isEmpty())
        update();
}

QRect ShadowLabel::assignCaption(const QString& caption) {
    if (caption == m_caption)
        return {};
    const bool wasPlain = m_plain;
    const QList<quint32> oldGlyphs = m_run.glyphIndexes();
    const QSizeF oldSize = m_runSize;
    const QSize oldWidgetSize = size();
    m_caption = caption;
    prepareText();
    fitCaption();
    // A clock's text keeps its glyph places from second to second: only the
    // glyphs from the first changed one on need painting, with their shadows.
    const QList<quint32> glyphs = m_run.glyphIndexes();
    if (!wasPlain || !m_plain || oldSize != m_runSize || oldWidgetSize != size() || oldGlyphs.size() != glyphs.size())
        return rect();
    qsizetype first = 0;
    while (first < glyphs.size() && glyphs[first] == oldGlyphs[first])
        ++first;
    if (first == glyphs.size())
        return {};
    const int left = qFloor(textOrigin().x() + m_run.positions().at(first).x()) - 2;
    return QRect(left, 0, width() - left, height()).intersected(rect());
}

void ShadowLabel::setAutoSize(bool on) {
    m_minimumWidth = on ? width() : -1;
    fitCaption();
}

void ShadowLabel::fitCaption() {
    if (m_minimumWidth < 0)
        return;
    // Room for the text and its one-pixel shadow on either side.
    const int advance = m_plain ? qCeil(m_runSize.width()) : fontMetrics().horizontalAdvance(displayText(m_caption));
    const int needed = advance + 3;
    resize(qMax(m_minimumWidth, needed), height());
}

void ShadowLabel::setLabelFont(const QFont& font) {
    setFont(font);
    fitCaption();
    update();
}

QColor ShadowLabel::fontColor() const {
    return palette().color(QPalette::WindowText);
}

void ShadowLabel::setFontColor(const QColor& color) {
    controls::setColors(this, {{QPalette::WindowText, color}});
    update();
}

void ShadowLabel::setHighlightColor(const QColor& color) {
    m_highlight = color;
    looksChanged();
}

void ShadowLabel::setColor(const QColor& color) {
    m_color = color;
    // A solid label covers what lies below it, which then need not be painted.
    const bool solid = color.isValid() && color.alpha() == 255;
    setAttribute(Qt::WA_TranslucentBackground, !solid);
    setAttribute(Qt::WA_OpaquePaintEvent, solid);
    looksChanged();
}

void ShadowLabel::setStyle(Style style) {
    m_style = style;
    looksChanged();
}

void ShadowLabel::setDirection(Direction direction) {
    if (direction == m_direction)
        return;
    m_direction = direction;
    looksChanged();
}

void ShadowLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    looksChanged();
}

QString ShadowLabel::displayText(const QString& caption, int* underlinedIndex) {
    QString out;
    int underlined = -1;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != u'&' && underlined < 0)
                underlined = int(out.size());
        }
        out += caption[i];
    }
    if (underlinedIndex)
        *underlinedIndex = underlined;
    return out;
}

void ShadowLabel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (m_color.isValid())
        p.fillRect(rect(), m_color);
    keepBelow(p, event->region());
    if (m_plain) {
        paintPlain(p, event->rect());
        return;
    }
    int underlined = -1;
    const QString text = displayText(m_caption, &underlined);
    const int step = m_direction == Direction::DownRight ? 1 : -1;
    const QRect r = rect();

    // Qt's mnemonic form underlines the accelerator letter: "&" before it, other ampersands doubled.
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (i == underlined)
            shown += u'&';
        shown += text[i] == u'&' ? QStringLiteral("&&") : QString(text[i]);
    }
    const int flags = int(m_alignment) | (underlined >= 0 ? Qt::TextShowMnemonic : 0);
    auto draw = [&](const QRect& area, const QColor& color) {
        p.setPen(color);
        p.drawText(area, flags, underlined >= 0 ? shown : text);
    };

    p.setFont(font());
    draw(r.translated(step, step), m_highlight);
    if (m_style == Style::Recessed)
        draw(r.translated(-step, -step), palette().color(QPalette::Dark));
    draw(r, fontColor());
}

void ShadowLabel::setTextMargins(int left, int right) {
    m_marginLeft = left;
    m_marginRight = right;
    m_measuredWidth = -1;
    prepareText();
    update();
}

QPointF ShadowLabel::textOrigin() const {
    const QSizeF size = m_runSize;
    const QRectF r = QRectF(rect()).adjusted(m_marginLeft, 0, -m_marginRight, 0);
    qreal x = r.left();
    if (m_alignment & Qt::AlignRight)
        x = r.right() + 1 - size.width();
    else if (m_alignment & Qt::AlignHCenter)
        x = r.left() + (r.width() - size.width()) / 2;
    qreal y = r.top();
    if (m_alignment & Qt::AlignBottom)
        y = r.bottom() + 1 - size.height();
    else if (m_alignment & Qt::AlignVCenter)
        y = r.top() + (r.height() - size.height()) / 2;
    // Whole pixels, as text drawn into a rectangle lands.
    return QPointF(qRound(x), qRound(y));
}

// The glyphs that reach into `area`, taken with a margin for their shadows
// and for parts that stick out of their advance: [first, last).
std::pair<qsizetype, qsizetype> ShadowLabel::glyphsReaching(const QRect& area, const QPointF& at) const {
    const QList<QPointF>& positions = m_run.positions();
    const qsizetype n = positions.size();
    constexpr qreal margin = 3;
    qsizetype first = 0;
    while (first + 1 < n && at.x() + positions[first + 1].x() + margin < area.left())
        ++first;
    qsizetype last = n;
    while (last - 1 > first && at.x() + positions[last - 1].x() - margin > area.right())
        --last;
    return {first, last};
}

void ShadowLabel::paintPlain(QPainter& p, const QRect& area) {
    const int step = m_direction == Direction::DownRight ? 1 : -1;
    const QPointF at = textOrigin();
    // Only the glyphs that reach into the area: a clock's second paints one
    // or two of them, not the whole date and time three times over. A glyph
    // is taken with a margin for its shadows and for parts that stick out of
    // its advance.
    QGlyphRun run = m_run;
    const QList<QPointF> positions = m_run.positions();
    const qsizetype n = positions.size();
    const auto [first, last] = glyphsReaching(area, at);
    if (first > 0 || last < n) {
        run.setGlyphIndexes(m_run.glyphIndexes().mid(first, last - first));
        run.setPositions(positions.mid(first, last - first));
    }
    p.setPen(m_highlight);
    p.drawGlyphRun(at + QPointF(step, step), run);
    if (m_style == Style::Recessed) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawGlyphRun(at - QPointF(step, step), run);
    }
    p.setPen(fontColor());
    p.drawGlyphRun(at, run);
}

// Called by an ordinary paint before the glyphs are drawn: the store then
// holds what lies below the label in the painted region.
void ShadowLabel::keepBelow(QPainter& p, const QRegion& region) {
    QImage* image = directStoreImage(this);
    const QPoint at = mapTo(window(), QPoint(0, 0));
    if (!image || !p.paintEngine() || p.paintEngine()->paintDevice() != image ||
        p.deviceTransform() != QTransform::fromTranslate(at.x(), at.y())) {
        forgetBelow();
        return;
    }
    if (m_below.size() != size() || m_below.format() != image->format()) {
        forgetBelow();
        m_below = QImage(size(), image->format());
    }
    // The strips painted before stay good while what lies below them does.
    const QRegion fresh = region & QRegion(rect()) & QRegion(image->rect().translated(-at));
    for (const QRect& r : fresh) {
        const QRect there = r.translated(at);
        if (!m_strips.isEmpty() && m_below.copy(r) != image->copy(there))
            m_strips.clear();
        copyPixels(m_below, -at, *image, there);
    }
    m_belowKnown += fresh;
    const QRegion visible = uncoveredRegion(this) & visibleRegion();
    if (visible != m_visible) {
        m_visible = visible;
        m_strips.clear();
    }
}

// The strips painted directly show the old looks: painted anew from the next paint on.
void ShadowLabel::looksChanged() {
    m_strips.clear();
    update();
}

void ShadowLabel::forgetBelow() {
    m_below = QImage();
    m_belowKnown = QRegion();
    m_strips.clear();
}

// The area of `changed` that can be painted directly: empty with false
// where nothing can be.
bool ShadowLabel::directArea(const QRect& changed, QRegion& area) const {
    if (!m_plain || m_below.isNull())
        return false;
    area = QRegion(changed & rect()) & m_visible;
    const QImage* store = directStoreImage(this);
    return (area - m_belowKnown).isEmpty() && store && store->format() == m_below.format();
}

// The strip over `strip` as a paint would leave it, painted once and kept.
const QImage& ShadowLabel::stripOver(const QRect& strip) {
    // Its looks depend on its place and on the glyphs that reach into it.
    const QPointF origin = textOrigin();
    const auto [first, last] = glyphsReaching(strip, origin);
    QByteArray key;
    key.reserve(int(32 + (last - first) * 20));
    const auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(strip);
    add(origin);
    for (qsizetype i = first; i < last; ++i) {
        add(m_run.glyphIndexes().at(i));
        add(m_run.positions().at(i));
    }
    auto found = m_strips.constFind(key);
    if (found == m_strips.cend()) {
        // A clock's seconds come back every minute; the rest is painted anew.
        if (m_strips.size() >= 128)
            m_strips.clear();
        QImage painted = m_below.copy(strip);
        QPainter p(&painted);
        p.translate(-strip.topLeft());
        paintPlain(p, strip);
        p.end();
        found = m_strips.insert(key, painted);
    }
    return *found;
}

bool ShadowLabel::keepStrip(const QRect& changed) {
    QRegion area;
    if (!directArea(changed, area))
        return false;
    if (!area.isEmpty())
        stripOver(area.boundingRect());
    return true;
}

bool ShadowLabel::paintDirectly(const QRect& changed) {
    QRegion area;
    if (!directArea(changed, area))
        return false;
    if (area.isEmpty())
        return true;
    const QRect strip = area.boundingRect();
    const QImage& painted = stripOver(strip);
    return controls::paintDirectly(this, area, [&](QImage& image, const QPoint& at) {
        for (const QRect& r : area)
            copyPixels(image, at + strip.topLeft(), painted, r.translated(-strip.topLeft()));
    });
}

void ShadowLabel::mouseMoveEvent(QMouseEvent* event) {
    if (m_raiseOnHover)
        setDirection(Direction::UpLeft);
    Control::mouseMoveEvent(event);
}

void ShadowLabel::leaveEvent(QEvent* event) {
    if (m_raiseOnHover)
        setDirection(Direction::DownRight);
    Control::leaveEvent(event);
}

void ShadowLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
}

void ShadowLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ShadowLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    else
        event->ignore();
}

} // namespace arkivo::controls
