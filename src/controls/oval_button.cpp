/*
 * Paints a push button as a filled ellipse in its own colour and passes double clicks on as a
 * signal of their own.
 */
#include "controls/oval_button.h"

#include <QPainter>

namespace arkivo::controls {

OvalButton::OvalButton(const QString& name, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(name);
}

void OvalButton::setColor(const QColor& color) {
    m_color = color;
    update();
}

void OvalButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The outline is black while the button is held down and grey otherwise; the caption also
    // shifts one pixel down and right while held.
    painter.setPen(QPen(isDown() ? Qt::black : Qt::gray, 1));
    painter.setBrush(m_color);
    painter.drawEllipse(r);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
}

void OvalButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handling runs first, so the usual press behaviour happens before doubleClicked is
    // emitted.
    QAbstractButton::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace arkivo::controls
