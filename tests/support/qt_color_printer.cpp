/*
 * Prints a colour in test failures as #rrggbb, or #aarrggbb when not fully opaque.
 */
#include "qt_printers.h"

#include <QColor>

void PrintTo(const QColor& color, std::ostream* os) {
    if (!color.isValid())
        *os << "(invalid colour)";
    else
        *os << color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}
