/*
 * Implements the three small widgets of the tape calculator window. The first is a panel that
 * paints itself in one colour; its alignment and size setters emit changed() only when the value
 * really changes. The second is a flat, text-only toolbar button in a 10-pixel sans-serif font.
 * The third is the right-aligned, sunken number display in a bold 20-pixel monospace font on a
 * pale green field.
 */
#include "tape_controls.h"

#include "controls/widget_colors.h"

#include <QPainter>

namespace arkivo::calculators {

FramePanel::FramePanel(const QString& name, int width, int height, QWidget* parent)
    : QWidget(parent), m_width(width), m_height(height) {
    setObjectName(name);
}

// Only repaints. Unlike the alignment and size setters it emits no changed(), so a colour change
// never signals a new layout.
void FramePanel::setColor(const QColor& c) {
    m_color = c;
    update();
}

void FramePanel::setAlign(Alignment a) {
    // An equal value returns early, so storing a value that is already set emits nothing.
    if (a == m_align)
        return;
    m_align = a;
    emit changed();
}

void FramePanel::setPanelHeight(int h) {
    if (h == m_height)
        return;
    m_height = h;
    emit changed();
}

void FramePanel::setPanelWidth(int w) {
    if (w == m_width)
        return;
    m_width = w;
    emit changed();
}

void FramePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_color);
}

ToolbarButton::ToolbarButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(name);
    setText(caption);
    setToolTip(hint);
    setAutoRaise(true);
    // With NoFocus, clicking the button leaves keyboard focus where it was, so typed keys keep
    // reaching the window.
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(10);
    setFont(f);
}

NumberDisplay::NumberDisplay(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Kuvaruutu"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setToolTip(QStringLiteral("Numeronäyttö"));
    setText(QStringLiteral("0"));
    setColor(QColor(0xE0, 0xFF, 0xE0));
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(20);
    f.setBold(true);
    setFont(f);
}

void NumberDisplay::setColor(const QColor& c) {
    // The black WindowText keeps the digits readable whatever field colour is set.
    controls::setColors(this, {{QPalette::Window, c}, {QPalette::WindowText, Qt::black}});
}

} // namespace arkivo::calculators
