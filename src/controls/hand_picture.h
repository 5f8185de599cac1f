#pragma once

#include <QPixmap>

// The program's open hand: the panel's tray icons wave it, the locked screen
// shows it red.
namespace arkivo::controls {

// `size` pixels square; red with a dark red outline, or white with a grey one;
// `dx` shifts it sideways by that many sixteenths of its size.
QPixmap handPicture(int size, bool red, int dx = 0);

} // namespace arkivo::controls
