/*
 * Draws the locker's two pictures in code with QPainter, each call returning a new pixmap.
 */
#include "locker/locker_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace arkivo::locker {

QPixmap logBook(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything is drawn on a 32-unit grid scaled to size, so at size 64 each coordinate and pen
    // width doubles.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xf4, 0xf0, 0xe0));
    // The pages sit right and below the cover drawn next, so only their edges show.
    p.drawRect(QRectF(8, 5, 19, 23)); // pages
    p.setBrush(QColor(0x00, 0x30, 0x80));
    p.drawRect(QRectF(5, 3, 19, 24)); // cover
    p.setPen(QPen(QColor(0xe0, 0xc0, 0x40), 1.5));
    p.drawLine(QPointF(9, 9), QPointF(20, 9));
    p.drawLine(QPointF(9, 13), QPointF(17, 13));
    return pm;
}

QPixmap barPicture() {
    // The height 41 matches the bar height placeParts uses; a light line every third row gives the
    // brushed look.
    QPixmap pm(64, 41);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, 41);
    g.setColorAt(0, QColor(0xe8, 0xe8, 0xe8));
    g.setColorAt(0.5, QColor(0xb0, 0xb0, 0xb4));
    g.setColorAt(1, QColor(0x78, 0x78, 0x80));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(255, 255, 255, 60));
    for (int y = 1; y < 41; y += 3)
        p.drawLine(0, y, 63, y);
    return pm;
}

} // namespace arkivo::locker
