#include "locker/screen_seal.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace arkivo::locker {

namespace {

class X11Seal final : public ScreenSeal {
public:
    explicit X11Seal(xcb_connection_t* c) : m_c(c) {}

    bool grab(QWidget* window) override {
        const xcb_window_t w = xcb_window_t(window->winId());
        // owner_events true: our own windows (message boxes over the locker)
        // get their events as usual; the rest of the desktop gets none.
        auto* k = xcb_grab_keyboard_reply(
            m_c, xcb_grab_keyboard(m_c, 1, w, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        const bool keyboard = k && k->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(k);
        if (!keyboard)
            return false;
        const uint16_t mask = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                              XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
        auto* p = xcb_grab_pointer_reply(m_c,
                                         xcb_grab_pointer(m_c, 1, w, mask, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                          XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                                         nullptr);
        const bool pointer = p && p->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(p);
        if (!pointer) {
            xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME);
            xcb_flush(m_c);
        }
        return pointer;
    }

    void release() override {
        xcb_ungrab_pointer(m_c, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME);
        xcb_flush(m_c);
    }

private:
    xcb_connection_t* m_c;
};

class FixedSeal final : public ScreenSeal {
public:
    explicit FixedSeal(bool holds) : m_holds(holds) {}
    bool grab(QWidget*) override { return m_holds; }
    void release() override {}

private:
    bool m_holds;
};

} // namespace

std::unique_ptr<ScreenSeal> makeScreenSeal() {
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t* c = x11->connection())
            return std::make_unique<X11Seal>(c);
    return std::make_unique<FixedSeal>(QGuiApplication::platformName() == QLatin1String("offscreen"));
}

} // namespace arkivo::locker
