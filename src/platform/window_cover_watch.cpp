/*
 * Watches one top-level window for X visibility notifications and reports when it becomes fully
 * obscured or partly visible again. watch() reaches the xcb connection through Qt's X11 native
 * interface, adds visibility changes to the event mask the toolkit already chose for the window,
 * and installs this object once as an application-wide native event filter. nativeEventFilter then
 * picks out visibility events for the watched window id, updates m_covered and emits
 * coveredChanged only when the state changes. Without an X connection watch() does nothing, so
 * covered() stays false.
 */
#include "platform/window_cover_watch.h"

#include "platform/xcb_reply.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace arkivo::platform {

WindowCoverWatch::WindowCoverWatch(QObject* parent) : QObject(parent) {}

WindowCoverWatch::~WindowCoverWatch() {
    // The filter is removed only if watch() installed it and the application object still exists.
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void WindowCoverWatch::watch(QWidget* window) {
    // Any widget maps to its top-level window; asking again for the window already watched does
    // nothing, so the mask is not re-sent.
    window = window ? window->window() : nullptr;
    if (!window || window == m_window)
        return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    m_window = window;
    // winId() creates the native window if it has none yet, so the id is valid for the requests
    // below.
    m_id = unsigned(window->winId());
    m_covered = false;
    // The toolkit chose the window's events; visibility changes are added to them.
    const XcbReply attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, m_id), nullptr));
    if (!attributes)
        return;
    // The new mask is ORed with the existing one, because replacing it would cut off the input and
    // expose events Qt asked for.
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(connection, m_id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    if (!m_installed) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_installed = true;
    }
}

bool WindowCoverWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !m_window)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Masking with 0x7f clears the bit X sets on events sent by another client, so such events are
    // matched too.
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
        return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    if (visibility->window != m_id)
        return false;
    // Only a fully obscured state counts as covered; unobscured and partially obscured both count
    // as showing.
    const bool covered = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
    if (covered != m_covered) {
        m_covered = covered;
        emit coveredChanged(covered);
    }
    // Always false, so Qt still handles every event this filter has looked at.
    return false;
}

} // namespace arkivo::platform
