/*
 * A self-painted push button with two looks: edges shaded from the face colour, or fixed white and
 * dark-grey edges. The enter and leave events keep the hover state in m_hot, which picks the hot
 * face and text colours while the button is enabled. Every setter stores its value and repaints;
 * only setPreferredSize affects layout, through sizeHint.
 */
#include "controls/kam_button.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <utility>

namespace arkivo::controls {

KamButton::KamButton(const QString& name, const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(name);
    setText(caption);
    setAttribute(Qt::WA_Hover);
    // Tab focus only, so a click does not take the keyboard.
    setFocusPolicy(Qt::TabFocus);
}

KamButton::KamButton(const QString& name, const QString& caption, int tag, QWidget* parent)
    : KamButton(name, caption, parent) {
    m_tag = tag;
}

void KamButton::setShadedEdges(bool on) {
    m_shaded = on;
    update();
}

void KamButton::setPreferredSize(QSize size) {
    m_preferred = size;
    updateGeometry();
}

void KamButton::setColor(const QColor& c) {
    m_color = c;
    update();
}

void KamButton::setHotColor(const QColor& c) {
    m_hotColor = c;
    update();
}

void KamButton::setHotTextColor(const QColor& c) {
    m_hotTextColor = c;
    update();
}

void KamButton::setFontColor(const QColor& c) {
    m_fontColor = c;
    update();
}

QSize KamButton::sizeHint() const {
    if (m_preferred.isValid())
        return m_preferred;
    const QFontMetrics fm(font());
    // Without a preferred size, the hint is the caption's width with ampersands removed plus 16,
    // and the font height plus 10.
    return QSize(fm.horizontalAdvance(QString(text()).remove(u'&')) + 16, fm.height() + 10);
}

void KamButton::enterEvent(QEnterEvent* event) {
    m_hot = true;
    update();
    emit hovered();
    QAbstractButton::enterEvent(event);
}

void KamButton::leaveEvent(QEvent* event) {
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void KamButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool hot = m_hot && isEnabled();
    const QColor face = hot ? m_hotColor : m_color;
    p.fillRect(rect(), face);
    // Raised edges, sunken while pressed.
    const QRect r = m_shaded ? rect().adjusted(0, 0, -1, -1) : rect();
    QColor light = m_shaded ? face.lighter(160) : QColor(Qt::white);
    QColor dark = m_shaded ? face.darker(160) : QColor(Qt::darkGray);
    // Swapping the colours makes the raised edges look sunken while pressed, and the caption also
    // moves one pixel down and right.
    if (isDown())
        std::swap(light, dark);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    QColor textColor = hot ? m_hotTextColor : m_fontColor;
    // Disabled text ignores the hot colour; with shaded edges it becomes lighter(250) of the
    // normal face.
    if (!isEnabled())
        textColor = m_shaded ? m_color.lighter(250) : QColor(Qt::gray);
    p.setPen(textColor);
    p.setFont(font());
    const int shift = isDown() ? 1 : 0;
    p.drawText(rect().translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        p.setPen(QPen(textColor, 1, Qt::DotLine));
        // The dotted focus frame sits 3 pixels inside the edges, drawn in the text colour.
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace arkivo::controls
