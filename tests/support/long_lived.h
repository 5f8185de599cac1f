#pragma once

#include "settings/window_registry.h"

namespace arkivo::test {

// Enters a window the test made into the window registry as the run's
// `which`, as if the start-up's maker had made it: the program finds it
// there, and a window that goes is forgotten with it.
inline void enterLongLived(settings::LongLived which, QWidget* window) {
    settings::setWindowMaker(which, [window] { return window; });
    settings::longLived(which);
    settings::setWindowMaker(which, {});
}

} // namespace arkivo::test
