#include "controls/bevel_frame.h"

#include <QPainter>

namespace arkivo::controls {

BevelFrame::BevelFrame(const QString& name, int bevelWidth, bool lowered, QWidget* parent)
    : Control(name, parent), m_bevelWidth(bevelWidth), m_lowered(lowered) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRegion BevelFrame::paintedRegion() const {
    // drawBevel() keeps its edges a pixel inside the right and bottom sides.
    const int w = m_bevelWidth;
    return QRegion(rect()) - QRegion(rect().adjusted(w, w, -w - 1, -w - 1));
}

void BevelFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawBevel(p, rect(), m_bevelWidth, m_lowered, palette());
}

void drawBevel(QPainter& p, const QRect& r, int width, bool lowered, const QPalette& palette) {
    const QColor topLeft = palette.color(lowered ? QPalette::Dark : QPalette::Light);
    const QColor bottomRight = palette.color(lowered ? QPalette::Light : QPalette::Dark);
    // One-pixel edges filled rather than drawn as lines: no pen to set up,
    // and the panel's clock has its frame painted again every second.
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -1 - i, -1 - i);
        p.fillRect(QRect(e.left(), e.top(), e.width(), 1), topLeft);
        p.fillRect(QRect(e.left(), e.top(), 1, e.height()), topLeft);
        p.fillRect(QRect(e.left(), e.bottom(), e.width(), 1), bottomRight);
        p.fillRect(QRect(e.right(), e.top(), 1, e.height()), bottomRight);
    }
}

} // namespace arkivo::controls
