/*
 * Builds the control panel's pictures in code instead of loading them from files. Backgrounds are
 * chosen by name and made from gradients, seeded noise or a ring pattern. Glyphs are 16 by 16
 * antialiased drawings, one per enum value. There is also a small indicator bar and the frames of
 * the tray animation. Each function paints a fresh QPixmap with its own QPainter, so nothing is
 * cached or shared and the calls may come in any order.
 */
#include "app/panel_pictures.h"

#include "controls/hand_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace arkivo::app {

namespace {

// Three stops: light at the top, a band about 8% brighter at 0.45, and dark at the bottom. The
// gradient runs from y 0 to h only, so every column of the pixmap is identical.
QPixmap verticalGradient(int w, int h, const QColor& light, const QColor& dark) {
    QPixmap pm(w, h);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, light);
    g.setColorAt(0.45, light.lighter(108));
    g.setColorAt(1.0, dark);
    // The pixmap is never filled before this, so it relies on fillRect covering its whole rect.
    // Otherwise uninitialised pixels would show.
    p.fillRect(pm.rect(), g);
    return pm;
}

// Alternating light and dark stops over the 28 rows give horizontal bands. The width is fixed,
// unlike the gradient helper.
QPixmap chrome() {
    QPixmap pm(591, 28);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, 28);
    g.setColorAt(0.0, QColor(0xF2, 0xF2, 0xF2));
    g.setColorAt(0.3, QColor(0xB8, 0xB8, 0xB8));
    g.setColorAt(0.55, QColor(0xE4, 0xE4, 0xE4));
    g.setColorAt(0.8, QColor(0x9A, 0x9A, 0x9A));
    g.setColorAt(1.0, QColor(0x70, 0x70, 0x70));
    p.fillRect(pm.rect(), g);
    return pm;
}

QPixmap stone() {
    // The same grains every run: a fixed seed.
    QImage img(591, 28, QImage::Format_RGB32);
    // Seeding with a constant makes every call produce the same grain, pixel for pixel.
    QRandomGenerator rng(591028);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The value is base 0x88 (136), plus a random 0..47, minus 0, 6 or 12 taken from a
            // diagonal pattern of 7-by-5 cells. For example, x=14, y=5 gives (2+1)%3=0, so nothing
            // is subtracted. The range is therefore 124..183, and blue 128..187, so qRgb never
            // needs clamping.
            const int v = 0x88 + int(rng.bounded(48)) - ((x / 7 + y / 5) % 3) * 6;
            img.setPixel(x, y, qRgb(v, v, v + 4));
        }
    return QPixmap::fromImage(img);
}

QPixmap wood() {
    QImage img(28, 28, QImage::Format_RGB32);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 28; ++x) {
            // y*y/9 uses integer division, so the rings curve as y grows. For x=3, y=6: 36/9=4,
            // and (3+4)%7 gives ring 0. Then shade = 28-3-0 = 25 and red is 0xC0+25 = 217. The
            // lowest shade is 28-13-18 = -3 (y=27, ring 6), which still leaves every channel
            // positive.
            const int ring = (x + (y * y) / 9) % 7;
            const int shade = 28 - y / 2 - ring * 3;
            img.setPixel(x, y, qRgb(0xC0 + shade, 0x70 + shade / 2, 0x28 + shade / 3));
        }
    return QPixmap::fromImage(img);
}

} // namespace

// Names are compared exactly and case-sensitively; any other name gives the null pixmap at the
// end, which callers can test with isNull().
QPixmap backgroundPicture(const QString& name) {
    if (name == QLatin1String("Kulta"))
        return verticalGradient(20, 28, QColor(0xF4, 0xEB, 0x70), QColor(0xBB, 0xA3, 0x3C));
    if (name == QLatin1String("Kromi"))
        return chrome();
    if (name == QLatin1String("Kivi"))
        return stone();
    if (name == QLatin1String("Puu"))
        return wood();
    if (name == QLatin1String("Punainen"))
        return verticalGradient(28, 28, QColor(0xF0, 0x50, 0x40), QColor(0x80, 0x08, 0x08));
    if (name == QLatin1String("Sininen"))
        return verticalGradient(28, 28, QColor(0x70, 0xA0, 0xF0), QColor(0x10, 0x20, 0x80));
    // QStringLiteral keeps the non-ASCII letter as written in a UTF-8 source; QLatin1String would
    // read its two UTF-8 bytes as two Latin-1 characters and never match.
    if (name == QStringLiteral("Vihreä"))
        return verticalGradient(28, 28, QColor(0x80, 0xE0, 0x70), QColor(0x10, 0x60, 0x18));
    return {};
}

QPixmap glyph(Glyph which) {
    QPixmap pm(16, 16);
    // Filled transparent first so that whatever a glyph leaves unpainted lets the button behind it
    // show through; a value no case handles gives a fully transparent pixmap.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x10, 0x10, 0x40);
    switch (which) {
    case Glyph::About:
        p.setBrush(QColor(0x20, 0x40, 0xC0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(8, 7), QPointF(8, 12));
        // With the 2-pixel pen still set, the point becomes a dot above the vertical stroke.
        p.drawPoint(QPointF(8, 4.5));
        break;
    case Glyph::Note1:
    case Glyph::Note2: {
        p.setPen(QColor(0x80, 0x70, 0x10));
        // Note1 and Note2 share the shape and differ only in the fill colour and the digit drawn.
        p.setBrush(which == Glyph::Note1 ? QColor(0xFF, 0xF0, 0x60) : QColor(0xB0, 0xF0, 0x80));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setPen(ink);
        p.setFont(QFont(QStringLiteral("Arial"), 7, QFont::Bold));
        p.drawText(QRectF(2, 2, 12, 12), Qt::AlignCenter,
                   which == Glyph::Note1 ? QStringLiteral("1") : QStringLiteral("2"));
        break;
    }
    case Glyph::AlarmClock:
        p.setPen(QPen(ink, 1.2));
        p.setBrush(QColor(0xF0, 0xF0, 0xF0));
        p.drawEllipse(QRectF(2, 3, 12, 12));
        p.setBrush(QColor(0xC0, 0x20, 0x20));
        // Two small filled circles at the top corners, partly over the face; then two strokes from
        // the face's centre (8,9), one up and one right.
        p.drawEllipse(QRectF(1, 1, 4, 4));
        p.drawEllipse(QRectF(11, 1, 4, 4));
        p.drawLine(QPointF(8, 9), QPointF(8, 5));
        p.drawLine(QPointF(8, 9), QPointF(11, 9));
        break;
    case Glyph::CdOpen:
    case Glyph::CdClose: {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        QPolygonF tri;
        // CdOpen's triangle has its apex at the top (y 2), CdClose's at the bottom (y 10); both
        // sit over the same bar.
        if (which == Glyph::CdOpen)
            tri << QPointF(8, 2) << QPointF(14, 9) << QPointF(2, 9);
        else
            tri << QPointF(8, 10) << QPointF(14, 3) << QPointF(2, 3);
        p.drawPolygon(tri);
        p.drawRect(QRectF(2, 11.5, 12, 2.5));
        break;
    }
    case Glyph::Minimise:
        p.fillRect(QRectF(3, 11, 10, 2.5), ink);
        break;
    case Glyph::Close:
        p.setPen(QPen(QColor(0xA0, 0x10, 0x10), 2.2));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    return pm;
}

QPixmap indicatorPicture() {
    QPixmap pm(9, 3);
    pm.fill(QColor(0x25, 0x43, 0x01));
    QPainter p(&pm);
    p.fillRect(3, 0, 3, 3, QColor(0x5D, 0xFD, 0x00));
    return pm;
}

QList<QIcon> wavingHandFrames() {
    // Frame 0 appears twice, so a player looping through the list swings evenly to each side and
    // back through the middle.
    return {QIcon(controls::handPicture(16, false, 0)), QIcon(controls::handPicture(16, false, 1)),
            QIcon(controls::handPicture(16, false, 0)), QIcon(controls::handPicture(16, false, -1))};
}

} // namespace arkivo::app
