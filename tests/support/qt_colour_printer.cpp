/*
 * Prints a colour in test failures as #rrggbb, or #aarrggbb when not fully opaque.
 */
#include "qt_printers.h"

#include <QColor>

void PrintTo(const QColor& colour, std::ostream* os) {
    if (!colour.isValid())
        *os << "(invalid colour)";
    else
        *os << colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}
