/*
 * Builds the hand as a vector path in a 16-unit box and renders it into a transparent square
 * pixmap of any size.
 */
#include "controls/hand_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace arkivo::controls {

namespace {

QPainterPath handPath() {
    // An open hand, palm at the bottom, four fingers and a thumb, in a 16x16 box.
    QPainterPath path;
    path.addRoundedRect(QRectF(4, 8, 8, 7), 2, 2);
    // The outer two fingers start 1.5 units lower, so they come out shorter.
    for (int i = 0; i < 4; ++i)
        path.addRoundedRect(QRectF(4 + i * 2.1, 2 + (i == 0 || i == 3 ? 1.5 : 0), 1.8, 8), 0.9, 0.9);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(0, 0, 1.8, 6), 0.9, 0.9);
    QTransform t;
    t.translate(2.0, 6.5);
    t.rotate(-35);
    path.addPath(t.map(thumb));
    // simplified() merges the overlapping shapes into one outline, so the pen draws no seams
    // inside the hand.
    return path.simplified();
}

} // namespace

QPixmap handPicture(int size, bool red, int dx) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling comes first, so the dx translation below is measured in sixteenths of size.
    p.scale(size / 16.0, size / 16.0);
    p.translate(dx, 0);
    p.setPen(QPen(red ? QColor(0x60, 0, 0) : QColor(0x30, 0x30, 0x30), 0.8));
    p.setBrush(red ? QColor(0xE0, 0x10, 0x10) : QColor(Qt::white));
    p.drawPath(handPath());
    return pm;
}

} // namespace arkivo::controls
