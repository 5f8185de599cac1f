#pragma once

#include <QtGlobal>

#include <memory>

class QWidget;

namespace arkivo::locker {

// Keeps every key and click of the desktop for our own windows while the
// screen is locked: on X11 the keyboard and the pointer are grabbed by the
// locker window, with events on our own windows (the locker, its message
// boxes) delivered as usual and everything else reported to the locker.
// Nothing else of the desktop, the window manager's own shortcuts included,
// sees a key or a click while the grabs hold.
class ScreenSeal {
public:
    virtual ~ScreenSeal() = default;
    // Takes both grabs for `window` (a shown top-level window); false when
    // another program holds one of them or the window is not viewable yet.
    // Taking them again while held is harmless and repairs a lost grab.
    virtual bool grab(QWidget* window) = 0;
    virtual void release() = 0;
};

// The seal for the running platform: X11 grabs under X11; under the offscreen
// test platform nothing to grab, so every grab succeeds; anywhere else every
// grab is refused, so the locker says it cannot lock instead of pretending.
std::unique_ptr<ScreenSeal> makeScreenSeal();

} // namespace arkivo::locker
