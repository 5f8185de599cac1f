/*
 * Styles a group box through a style sheet scoped to its own object name, and turns both mouse
 * presses and its shortcut into one frameClicked signal. The constructor and both colour setters
 * store a colour and call restyle, which rebuilds the whole sheet from the two stored colours, so
 * the setters may be called in any order.
 */
#include "controls/color_group_box.h"

#include <QEvent>
#include <QMouseEvent>

namespace arkivo::controls {

ColorGroupBox::ColorGroupBox(const QString& name, const QString& title, const QColor& titleColor, QWidget* parent,
                             const QColor& face)
    : QGroupBox(title, parent), m_titleColor(titleColor), m_face(face) {
    setObjectName(name);
    // The object name must be set first, because restyle builds its selector from it.
    restyle();
}

void ColorGroupBox::setColor(const QColor& face) {
    m_face = face;
    restyle();
}

void ColorGroupBox::setFontColor(const QColor& color) {
    m_titleColor = color;
    restyle();
}

void ColorGroupBox::restyle() {
    // Only the box and its title take the colours; the controls inside keep their own.
    const QString box = QStringLiteral("QGroupBox#") + objectName();
    // An invalid face colour, which is the constructor's default, picks the plain silver frame. A
    // valid one fills the box and draws the frame with lighter(170) of the face.
    if (m_face.isValid())
        setStyleSheet(QStringLiteral("%1 { background-color: %2; border: 1px solid %3; margin-top: 10px; }"
                                     "%1::title { color: %4; subcontrol-origin: margin; left: 8px; "
                                     "font-weight: bold; }")
                          .arg(box, m_face.name(), m_face.lighter(170).name(), m_titleColor.name()));
    else
        setStyleSheet(QStringLiteral("%1 { border: 1px solid #c0c0c0; margin-top: 8px; }"
                                     " %1::title { color: %2; subcontrol-origin: margin; left: 8px;"
                                     " padding: 0 2px; }")
                          .arg(box, m_titleColor.name()));
}

bool ColorGroupBox::event(QEvent* event) {
    // The shortcut is consumed here and never reaches QGroupBox, so it does not move focus to a
    // child.
    if (event->type() == QEvent::Shortcut) {
        emit frameClicked();
        return true;
    }
    return QGroupBox::event(event);
}

void ColorGroupBox::mousePressEvent(QMouseEvent* event) {
    // The base handling runs first, and the signal then follows every press, whatever the button.
    QGroupBox::mousePressEvent(event);
    emit frameClicked();
}

} // namespace arkivo::controls
