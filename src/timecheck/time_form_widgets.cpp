/*
 * Small controls for the time window whose colours are kept either in a style sheet or in the
 * palette. ColorButton and ColorRadio rebuild their whole style sheet on each text-colour change.
 * ClickPanel and StatusLine paint their background from the palette and turn left clicks and
 * double clicks into signals.
 */
#include "timecheck/time_form_widgets.h"

#include "controls/widget_colors.h"

#include <QMouseEvent>

namespace arkivo::timecheck {

void ColorStyle::apply(QWidget* widget, const QString& selector) const {
    // White text with no background gives "QRadioButton { color: #ffffff; }"; a background colour
    // is added only when one is valid.
    QString sheet = selector + QStringLiteral(" { color: %1;").arg(text.name());
    if (background.isValid())
        sheet += QStringLiteral(" background-color: %1;").arg(background.name());
    widget->setStyleSheet(sheet + QStringLiteral(" }"));
}

ColorButton::ColorButton(const QString& name, const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setObjectName(name);
    setFlat(true);
    // The default white sheet is applied at once, so the hover and pressed borders work before any
    // colour is set.
    setFontColor(m_fontColor);
}

void ColorButton::setFontColor(const QColor& color) {
    m_fontColor = color;
    // setStyleSheet replaces the whole sheet, so the border rules are repeated with every new
    // colour.
    setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid transparent; }"
                                 " QPushButton:hover { border: 1px outset #c0c0c0; }"
                                 " QPushButton:pressed { border: 1px inset #c0c0c0; }")
                      .arg(color.name()));
}

ColorRadio::ColorRadio(const QString& name, const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    setObjectName(name);
    m_style.apply(this, QStringLiteral("QRadioButton"));
}

void ColorRadio::setFontColor(const QColor& color) {
    m_style.text = color;
    m_style.apply(this, QStringLiteral("QRadioButton"));
}

ClickPanel::ClickPanel(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    // Without auto-fill the palette's Window colour would not be painted behind the frame.
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void ClickPanel::setColor(const QColor& color) {
    m_color = color;
    controls::setColors(this, {{QPalette::Window, color}});
}

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    // A double click is preceded by a press, so clicked fires before doubleClicked; the colour toy
    // thus picks random colours and then the defaults.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QFrame::mousePressEvent(event);
}

void ClickPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

StatusLine::StatusLine(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setIndent(4);
    // A status bar keeps the button face and black text, whatever its window's colour.
    controls::setColors(this, {{QPalette::Window, QColor(0xC0, 0xC0, 0xC0)}, {QPalette::WindowText, Qt::black}});
}

void StatusLine::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void StatusLine::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace arkivo::timecheck
