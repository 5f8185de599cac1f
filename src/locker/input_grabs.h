#pragma once

#include <QList>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

namespace arkivo::locker {

// The display server's side of the screen seal (ScreenSeal): keeps every key
// and click of the desktop for our own windows while the screen is locked. On
// X11 the keyboard and the pointer are grabbed by the locker window, with
// events on our own windows (the locker, its message boxes) delivered as
// usual and everything else reported to the locker. Nothing else of the
// desktop, the window manager's own shortcuts included, sees a key or a click
// while the grabs hold. It does not retry, cover screens or decide when to
// hold: the seal does.
class InputGrabs {
public:
    virtual ~InputGrabs() = default;
    // Takes both grabs for `window` (a shown top-level window); false when
    // another program holds one of them or the window is not viewable yet.
    // Taking them again while held is harmless and repairs a lost grab.
    virtual bool grab(QWidget* window) = 0;
    virtual void release() = 0;

    // While the screen is locked, `windows` (the locker, then the covers of
    // the other screens) stay on every desktop, mapped, and above every
    // window of another program: whenever the X server reports a window
    // mapped, raised or restacked, they are raised again, and our own boxes
    // and menus over them after. `grabLost` is called when the server
    // reports that the grabs went (a window unmapped and mapped again, an
    // ungrab), so that they can be taken again. An empty list stops it.
    // Gives the keyboard to `window`, one of our boxes over the locker or
    // the locker itself, even while another program holds the input focus
    // (our grab sends keys to our window that has the focus).
    virtual void giveKeyboard(QWidget* window) { Q_UNUSED(window); }

    virtual void keepAbove(const QList<QPointer<QWidget>>& windows, std::function<void()> grabLost) {
        Q_UNUSED(windows);
        Q_UNUSED(grabLost);
    }
};

// The grabs of the running platform: X11 grabs under X11; under the offscreen
// test platform nothing to grab, so every grab succeeds; anywhere else every
// grab is refused, so the locker says it cannot lock instead of pretending.
std::unique_ptr<InputGrabs> makeInputGrabs();

} // namespace arkivo::locker
