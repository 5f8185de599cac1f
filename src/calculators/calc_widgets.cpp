/*
 * Implements the caption panel's hover colouring. Each colour setter and each enter or leave event
 * first stores its own state, then calls paintBackground(), which repaints the palette from that
 * state, so the panel matches the last change made.
 */
#include "calc_widgets.h"

#include "controls/widget_colors.h"

#include <QMouseEvent>

namespace arkivo::calculators {

WordsPanel::WordsPanel(const QString& name, const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setObjectName(name);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);
    // Paints once at construction, so the default dark blue shows before any setter or mouse
    // event.
    paintBackground();
}

void WordsPanel::setColor(const QColor& c) {
    m_color = c;
    paintBackground();
}

void WordsPanel::setHotColor(const QColor& c) {
    m_hotColor = c;
    paintBackground();
}

void WordsPanel::enterEvent(QEnterEvent* event) {
    m_hover = true;
    paintBackground();
    QLabel::enterEvent(event);
}

void WordsPanel::leaveEvent(QEvent* event) {
    m_hover = false;
    paintBackground();
    QLabel::leaveEvent(event);
}

// Uses the hot colour while the mouse is over the panel and the plain colour otherwise; the text
// is white in both cases.
void WordsPanel::paintBackground() {
    controls::setColors(this, {{QPalette::Window, m_hover ? m_hotColor : m_color}, {QPalette::WindowText, Qt::white}});
}

} // namespace arkivo::calculators
