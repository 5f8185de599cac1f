/*
 * Paints a panel in one colour with raised edges and a shaded screw head in each corner.
 */
#include "controls/screw_panel.h"

#include <QPainter>

namespace arkivo::controls {

ScrewPanel::ScrewPanel(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

void ScrewPanel::setColor(const QColor& color) {
    m_color = color;
    update();
}

void ScrewPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), m_color);
    // Lighter top and left edges and darker bottom and right edges make the panel look raised.
    painter.setPen(m_color.lighter(150));
    painter.drawLine(r.bottomLeft(), r.topLeft());
    painter.drawLine(r.topLeft(), r.topRight());
    painter.setPen(m_color.darker(200));
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomRight(), r.bottomLeft());

    painter.setRenderHint(QPainter::Antialiasing);
    const int d = 8;
    // Each 8-pixel head sits 3 pixels in from its corner. For example, a 100-pixel-wide panel puts
    // its right heads at x = 89.
    const QPoint corners[] = {{3, 3}, {width() - 3 - d, 3}, {3, height() - 3 - d}, {width() - 3 - d, height() - 3 - d}};
    for (const QPoint& p : corners) {
        const QRectF head(p, QSizeF(d, d));
        // The highlight is shifted up and left, and the rim is darker than the face.
        QRadialGradient shade(head.center() - QPointF(1.5, 1.5), d);
        shade.setColorAt(0, m_color.lighter(140));
        shade.setColorAt(1, m_color.darker(160));
        painter.setPen(m_color.darker(250));
        painter.setBrush(shade);
        painter.drawEllipse(head);
        painter.setPen(QPen(m_color.darker(300), 1.2));
        // The slot runs from lower left to upper right, 1.5 pixels in from the sides and 2 from
        // the top and bottom.
        painter.drawLine(QPointF(head.left() + 1.5, head.bottom() - 2), QPointF(head.right() - 1.5, head.top() + 2));
    }
}

} // namespace arkivo::controls
