/*
 * Copies a widget's palette, sets the chosen roles on the copy and sets it back, so every role
 * that is not named keeps its value.
 */
#include "controls/widget_colors.h"

#include <QWidget>

namespace arkivo::controls {

void setColors(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors, Fill fill) {
    QPalette palette = widget->palette();
    for (const auto& [role, color] : colors)
        palette.setColor(role, color);
    widget->setPalette(palette);
    // Background filling is only ever switched on; Fill::Keep leaves the widget's setting as it
    // was.
    if (fill == Fill::Background)
        widget->setAutoFillBackground(true);
}

void setBackgroundColor(QWidget* widget, const QColor& color) {
    setColors(widget, {{QPalette::Window, color}, {QPalette::Base, color}}, Fill::Background);
}

void setTextColor(QWidget* widget, const QColor& color) {
    setColors(widget, {{QPalette::WindowText, color}, {QPalette::Text, color}, {QPalette::ButtonText, color}});
}

} // namespace arkivo::controls
