#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QWidget;

namespace arkivo::controls {

// Whether a widget paints its own background in its Window colour, or leaves
// it as it was (a child shows its parent through it unless it fills).
enum class Fill { Keep, Background };

// Sets the given roles of a widget's palette, the others kept:
//   setColors(label, {{QPalette::Window, Qt::black}, {QPalette::WindowText, Qt::white}}, Fill::Background);
void setColors(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors,
               Fill fill = Fill::Keep);

// A stored `Color` on a plain widget: its window and, for a text field, its
// field, painted by the widget itself.
void setBackgroundColor(QWidget* widget, const QColor& color);
// A stored `Font.Color` on a plain widget: the text of a label, a field and a button.
void setTextColor(QWidget* widget, const QColor& color);

} // namespace arkivo::controls
