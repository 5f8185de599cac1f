#pragma once

#include <QPixmap>

// The locker's own pictures, drawn at start.
namespace arkivo::locker {

// The log icon: a closed book.
QPixmap logBook(int size);
// The bottom bar's background: brushed steel, stretched to the bar.
QPixmap barPicture();

} // namespace arkivo::locker
