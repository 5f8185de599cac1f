/*
 * Scrolls the title lines upward one pixel per timer tick, and the timer runs only while the
 * widget is shown. Each timeout calls step(), which advances m_offset within one block and asks
 * for a repaint. paintEvent then draws the block twice, so the text wraps around without a gap.
 * Each setter repaints only when its value actually changes.
 */
#include "controls/scrolling_titles.h"

#include <QPainter>
#include <QTimer>

namespace arkivo::controls {

ScrollingTitles::ScrollingTitles(const QString& name, QWidget* parent)
    : Control(name, parent), m_timer(new QTimer(this)) {
    // paintEvent fills the whole rectangle first, so Qt does not need to clear the background
    // before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer->setInterval(40);
    connect(m_timer, &QTimer::timeout, this, &ScrollingTitles::step);
}

void ScrollingTitles::setTitles(const QStringList& titles) {
    if (titles == m_titles)
        return;
    m_titles = titles;
    update();
}

void ScrollingTitles::setColor(const QColor& c) {
    if (c == m_color)
        return;
    m_color = c;
    update();
}

void ScrollingTitles::setFontColor(const QColor& c) {
    if (c == m_fontColor)
        return;
    m_fontColor = c;
    update();
}

void ScrollingTitles::setTitleFont(const QFont& f) {
    setFont(f);
    update();
}

int ScrollingTitles::blockHeight() const {
    // The lines, then a window's height of empty space before they come again.
    return int(m_titles.size()) * fontMetrics().lineSpacing() + height();
}

void ScrollingTitles::step() {
    // With 3 titles, a line spacing of 20 and a height of 100, the block is 160, so the offset
    // runs 0 to 159 and then starts again. max(1, …) keeps a zero height with no titles from
    // dividing by zero.
    m_offset = (m_offset + 1) % std::max(1, blockHeight());
    update();
}

void ScrollingTitles::showEvent(QShowEvent*) {
    m_timer->start();
}

void ScrollingTitles::hideEvent(QHideEvent*) {
    m_timer->stop();
}

void ScrollingTitles::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_color);
    if (m_titles.isEmpty())
        return;
    p.setPen(m_fontColor);
    p.setFont(font());
    const int line = fontMetrics().lineSpacing();
    const int block = blockHeight();
    // The text enters at the bottom edge and leaves at the top; the next
    // round follows one block below.
    for (int round = 0; round < 2; ++round) {
        // At offset 159 the second round starts at height + 1, just below the bottom edge. When
        // the offset wraps to 0, the first round takes over at height, with no jump.
        int y = height() - m_offset + round * block;
        for (const QString& title : m_titles) {
            // Lines that lie wholly outside the widget are skipped.
            if (y + line > 0 && y < height())
                p.drawText(QRect(0, y, width(), line), Qt::AlignHCenter | Qt::AlignVCenter, title);
            y += line;
        }
    }
}

} // namespace arkivo::controls
