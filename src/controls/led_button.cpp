/*
 * Draws a push button whose face carries a small round light above its caption, and keeps the
 * light's on or off state. The constructor's connection to clicked flips the light on every click.
 * setLightOn repaints only when the state really changes. Each paint draws the raised edges, then
 * the light, then the caption, then a focus box.
 */
#include "controls/led_button.h"

#include <QPainter>

namespace arkivo::controls {

LedButton::LedButton(const QString& name, const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(name);
    setText(caption);
    // The light turns over before the window's click handler runs.
    connect(this, &QAbstractButton::clicked, this, [this] { setLightOn(!m_light); });
    // Tab focus only, so a mouse click does not take the keyboard.
    setFocusPolicy(Qt::TabFocus);
}

void LedButton::setLightOn(bool on) {
    // Setting the state it already has returns early with no repaint.
    if (m_light == on)
        return;
    m_light = on;
    update();
}

void LedButton::setColor(const QColor& c) {
    m_face = c;
    update();
}

QSize LedButton::sizeHint() const {
    const QFontMetrics fm(font());
    // The '&' mnemonic markers are not drawn, so they are removed before measuring. The extra 22
    // pixels of height make room for the 10-pixel light and its gaps.
    return QSize(fm.horizontalAdvance(QString(text()).remove(u'&')) + 12, fm.height() + 22);
}

void LedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, m_face);
    // The edge colours swap while the button is held down, so it looks sunk.
    p.setPen(isDown() ? QColor(Qt::darkGray) : QColor(Qt::white));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(isDown() ? QColor(Qt::white) : QColor(Qt::darkGray));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    // The light sits above the caption, so narrow buttons keep their whole text.
    const int d = 10;
    const QFontMetrics fm(font());
    // The light, a 3-pixel gap and one line of text are centred together. For example, height 40
    // with a 13-pixel font gives top = (40 - 10 - 3 - 13) / 2 = 7.
    const int top = (height() - d - 3 - fm.height()) / 2;
    const QRect led((width() - d) / 2, top, d, d);
    // The gradient centre sits 2 pixels up and left of the light's centre, which gives a
    // highlight.
    QRadialGradient g(led.center() - QPoint(2, 2), d);
    // When off, the light is its colour darkened by factor 400, with only a slight highlight.
    const QColor lit = m_light ? m_lightColor : m_lightColor.darker(400);
    g.setColorAt(0, m_light ? lit.lighter(170) : lit.lighter(130));
    g.setColorAt(1, lit);
    p.setBrush(g);
    p.setPen(QColor(Qt::black));
    p.drawEllipse(led);

    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    p.drawText(QRect(2, led.bottom() + 3, width() - 4, fm.height()), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    // The focus box is drawn 3 pixels inside the edges.
    if (hasFocus())
        p.drawRect(r.adjusted(3, 3, -3, -3));
}

} // namespace arkivo::controls
