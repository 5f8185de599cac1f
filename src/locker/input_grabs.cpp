#include "locker/input_grabs.h"

#include "platform/xcb_reply.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QRegion>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

namespace arkivo::locker {

namespace {

class X11Grabs final : public InputGrabs, private QAbstractNativeEventFilter {
public:
    explicit X11Grabs(xcb_connection_t* c) : m_c(c) {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const char* names[] = {"_NET_WM_DESKTOP", "_NET_WM_STATE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_ABOVE",
                               "_NET_WM_STATE_FULLSCREEN"};
        xcb_intern_atom_cookie_t cookies[5];
        for (int i = 0; i < 5; ++i)
            cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(names[i])), names[i]);
        xcb_atom_t* atoms[] = {&m_desktop, &m_state, &m_sticky, &m_above, &m_fullscreen};
        for (int i = 0; i < 5; ++i)
            if (platform::XcbReply<xcb_intern_atom_reply_t> r{xcb_intern_atom_reply(c, cookies[i], nullptr)})
                *atoms[i] = r->atom;
        m_restack.setSingleShot(true);
        QObject::connect(&m_restack, &QTimer::timeout, [this] { restack(); });
        m_rate.start();
    }
    ~X11Grabs() override { stopWatching(); }

    bool grab(QWidget* window) override {
        const xcb_window_t w = xcb_window_t(window->winId());
        // owner_events true: our own windows (message boxes over the locker)
        // get their events as usual; the rest of the desktop gets none.
        const platform::XcbReply k(xcb_grab_keyboard_reply(
            m_c, xcb_grab_keyboard(m_c, 1, w, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr));
        const bool keyboard = k && k->status == XCB_GRAB_STATUS_SUCCESS;
        if (!keyboard)
            return false;
        const uint16_t mask = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                              XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
        const xcb_grab_pointer_cookie_t cookie = xcb_grab_pointer(
            m_c, 1, w, mask, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
        m_ownSequence = cookie.sequence;
        const platform::XcbReply p(xcb_grab_pointer_reply(m_c, cookie, nullptr));
        const bool pointer = p && p->status == XCB_GRAB_STATUS_SUCCESS;
        if (!pointer) {
            m_ownSequence = xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME).sequence;
            xcb_flush(m_c);
        }
        return pointer;
    }

    void release() override {
        xcb_ungrab_pointer(m_c, XCB_CURRENT_TIME);
        m_ownSequence = xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME).sequence;
        xcb_flush(m_c);
    }

    void keepAbove(const QList<QPointer<QWidget>>& windows, std::function<void()> grabLost) override {
        m_grabLost = std::move(grabLost);
        QList<QPointer<QWidget>> guarded;
        for (const QPointer<QWidget>& w : windows)
            if (w)
                guarded << w;
        if (guarded.isEmpty()) {
            stopWatching();
            return;
        }
        m_windows = guarded;
        if (!m_watching) {
            m_watching = true;
            qApp->installNativeEventFilter(this);
            // Every map, unmap and restack of the desktop's top windows is
            // reported to us, besides what the toolkit already listens to.
            platform::XcbReply<xcb_get_window_attributes_reply_t> a{
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, m_root), nullptr)};
            m_rootMask = a ? a->your_event_mask : uint32_t(XCB_EVENT_MASK_PROPERTY_CHANGE);
            const uint32_t mask = m_rootMask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        }
        for (const QPointer<QWidget>& w : m_windows)
            everywhere(xcb_window_t(w->winId()));
        restack();
    }

    void giveKeyboard(QWidget* window) override {
        m_keyboardTo = window;
        focusPending();
    }

private:
    // The X server gives the focus only to a viewable window: the box gets
    // it when it is (at once, or at its first exposure).
    void focusPending() {
        if (!m_keyboardTo)
            return;
        const xcb_window_t w = xcb_window_t(m_keyboardTo->winId());
        platform::XcbReply<xcb_get_window_attributes_reply_t> a{
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr)};
        if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE)
            return;
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        m_keyboardTo = nullptr;
    }

    void stopWatching() {
        m_windows.clear();
        m_asked.clear();
        m_restack.stop();
        if (!m_watching)
            return;
        m_watching = false;
        qApp->removeNativeEventFilter(this);
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &m_rootMask);
        xcb_flush(m_c);
    }

    bool guarded(xcb_window_t w) const {
        for (const QPointer<QWidget>& g : m_windows)
            if (g && xcb_window_t(g->winId()) == w)
                return true;
        return false;
    }

    void sendState(xcb_window_t w, xcb_atom_t type, uint32_t d0, uint32_t d1, uint32_t d2) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = type;
        e.data.data32[0] = d0;
        e.data.data32[1] = d1;
        e.data.data32[2] = d2;
        e.data.data32[3] = 1; // from an application
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    }

    // On every desktop, full-screen and above the rest: as properties for a
    // window the window manager has not taken yet, as requests for one it
    // has. Only what is missing is asked for, so the manager's answer (a
    // property change) ends here.
    void everywhere(xcb_window_t w) {
        const uint32_t all = 0xFFFFFFFF;
        auto desktopCookie = xcb_get_property(m_c, 0, w, m_desktop, XCB_ATOM_CARDINAL, 0, 1);
        auto stateCookie = xcb_get_property(m_c, 0, w, m_state, XCB_ATOM_ATOM, 0, 64);
        auto attributesCookie = xcb_get_window_attributes(m_c, w);
        platform::XcbReply<xcb_get_property_reply_t> d{xcb_get_property_reply(m_c, desktopCookie, nullptr)};
        platform::XcbReply<xcb_get_property_reply_t> r{xcb_get_property_reply(m_c, stateCookie, nullptr)};
        platform::XcbReply<xcb_get_window_attributes_reply_t> a{
            xcb_get_window_attributes_reply(m_c, attributesCookie, nullptr)};
        const bool mapped = a && a->map_state != XCB_MAP_STATE_UNMAPPED;
        const bool onAll = d && d->format == 32 && xcb_get_property_value_length(d.p) == 4 &&
                           *static_cast<const uint32_t*>(xcb_get_property_value(d.p)) == all;
        // What was asked for and has not come is not asked for again: a
        // window manager that does not do it answers each request with the
        // same property, which would bring us back here without end.
        QSet<xcb_atom_t>& asked = m_asked[w];
        if (onAll)
            asked.remove(m_desktop);
        if (!onAll && !asked.contains(m_desktop)) {
            if (!mapped)
                xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, m_desktop, XCB_ATOM_CARDINAL, 32, 1, &all);
            sendState(w, m_desktop, all, 1, 0);
            if (mapped)
                asked << m_desktop;
        }
        QList<xcb_atom_t> states;
        if (r && r->format == 32) {
            const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.p));
            states = QList<xcb_atom_t>(data, data + xcb_get_property_value_length(r.p) / 4);
        }
        QList<xcb_atom_t> missing;
        for (xcb_atom_t s : {m_sticky, m_above, m_fullscreen}) {
            if (states.contains(s))
                asked.remove(s);
            else if (s != XCB_NONE && !asked.contains(s))
                missing << s;
        }
        if (!missing.isEmpty() && !mapped) {
            states += missing;
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, m_state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                                states.constData());
        }
        for (xcb_atom_t s : missing) {
            sendState(w, m_state, 1, s, 0);
            if (mapped)
                asked << s;
        }
        xcb_flush(m_c);
    }

    // The top-level window of the desktop (a child of the root) that holds `w`.
    xcb_window_t topOf(xcb_window_t w) {
        for (int depth = 0; depth < 8; ++depth) {
            platform::XcbReply<xcb_query_tree_reply_t> t{xcb_query_tree_reply(m_c, xcb_query_tree(m_c, w), nullptr)};
            if (!t)
                return XCB_NONE;
            if (t->parent == m_root || t->parent == XCB_NONE)
                return w;
            w = t->parent;
        }
        return w;
    }

    void scheduleRestack() {
        if (m_windows.isEmpty() || m_restack.isActive())
            return;
        // Should another program fight over the top, we answer twenty times
        // in a second, then once a second, rather than spin.
        if (m_rate.elapsed() > 1000) {
            m_rate.restart();
            m_raises = 0;
        }
        m_restack.start(++m_raises > 20 ? 1000 : 0);
    }

    // Raises the guarded windows when a window of another program shows above
    // any of them, then our own boxes and menus over them.
    void restack() {
        QSet<xcb_window_t> guardedTops;
        for (const QPointer<QWidget>& w : m_windows)
            if (w && w->isVisible())
                guardedTops << topOf(xcb_window_t(w->winId()));
        guardedTops.remove(XCB_NONE);
        if (guardedTops.isEmpty())
            return;
        QSet<xcb_window_t> ours = guardedTops;
        QList<QWindow*> others;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && window->handle()) {
                const xcb_window_t top = topOf(xcb_window_t(window->winId()));
                if (!guardedTops.contains(top)) {
                    ours << top;
                    others << window;
                }
            }
        platform::XcbReply<xcb_query_tree_reply_t> tree{
            xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr)};
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree.p);
        const int n = xcb_query_tree_children_length(tree.p);
        int lowest = n;
        for (int i = 0; i < n; ++i)
            if (guardedTops.contains(children[i])) {
                lowest = i;
                break;
            }
        struct Candidate {
            xcb_window_t window;
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_geometry_cookie_t geometry;
        };
        QList<Candidate> cookies;
        for (int i = lowest + 1; i < n; ++i)
            if (!ours.contains(children[i]))
                cookies << Candidate{children[i], xcb_get_window_attributes(m_c, children[i]),
                                     xcb_get_geometry(m_c, children[i])};
        QRegion guardedArea;
        for (const QPointer<QWidget>& w : m_windows)
            if (w && w->isVisible())
                guardedArea += w->geometry();
        bool managedAbove = false;
        if (lowest == n)
            return;
        const uint32_t below[] = {children[lowest], XCB_STACK_MODE_BELOW};
        for (const Candidate& c : cookies) {
            platform::XcbReply<xcb_get_window_attributes_reply_t> a{
                xcb_get_window_attributes_reply(m_c, c.attributes, nullptr)};
            platform::XcbReply<xcb_get_geometry_reply_t> g{xcb_get_geometry_reply(m_c, c.geometry, nullptr)};
            if (!a || !g || a->map_state != XCB_MAP_STATE_VIEWABLE || a->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
                continue;
            // A window out of sight (a window manager's own beside the
            // screen) shows nothing over us.
            const int border = g->border_width;
            if (!guardedArea.intersects(QRect(g->x, g->y, g->width + 2 * border, g->height + 2 * border)))
                continue;
            const xcb_window_t child = c.window;
            if (a->override_redirect)
                // Not the window manager's: put under the locker directly.
                xcb_configure_window(m_c, child, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, below);
            else
                managedAbove = true;
        }
        if (managedAbove) {
            // Through the window manager, which keeps its own order; our own
            // boxes and menus over the locker again after it.
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            for (const QPointer<QWidget>& w : m_windows)
                if (w && w->isVisible())
                    xcb_configure_window(m_c, xcb_window_t(w->winId()), XCB_CONFIG_WINDOW_STACK_MODE, &above);
            for (QWindow* window : others)
                xcb_configure_window(m_c, xcb_window_t(window->winId()), XCB_CONFIG_WINDOW_STACK_MODE, &above);
        }
        xcb_flush(m_c);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || m_windows.isEmpty())
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & 0x7f) {
        case XCB_EXPOSE:
            if (m_keyboardTo &&
                reinterpret_cast<const xcb_expose_event_t*>(e)->window == xcb_window_t(m_keyboardTo->winId()))
                QTimer::singleShot(0, &m_restack, [this] { focusPending(); });
            break;
        case XCB_CONFIGURE_NOTIFY:
            if (reinterpret_cast<const xcb_configure_notify_event_t*>(e)->event == m_root)
                scheduleRestack();
            break;
        case XCB_CIRCULATE_NOTIFY:
            scheduleRestack();
            break;
        case XCB_MAP_NOTIFY: {
            const auto* m = reinterpret_cast<const xcb_map_notify_event_t*>(e);
            if (m->event == m_root)
                scheduleRestack();
            // Mapped again: the grabs went with the unmapping.
            if (guarded(m->window) && m->event == m->window)
                lost();
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* u = reinterpret_cast<const xcb_unmap_notify_event_t*>(e);
            if (guarded(u->window) && u->event == u->window)
                QTimer::singleShot(0, &m_restack, [this, w = u->window] { remap(w); });
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            // Moved to one desktop, or the above or full-screen state taken
            // away by another program: put back.
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if ((p->atom == m_desktop || p->atom == m_state) && guarded(p->window))
                QTimer::singleShot(0, &m_restack, [this, w = p->window] {
                    if (guarded(w))
                        everywhere(w);
                });
            break;
        }
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT:
            if (reinterpret_cast<const xcb_focus_in_event_t*>(e)->mode == XCB_NOTIFY_MODE_UNGRAB && !ownDoing(e))
                lost();
            break;
        case XCB_ENTER_NOTIFY:
        case XCB_LEAVE_NOTIFY:
            if (reinterpret_cast<const xcb_enter_notify_event_t*>(e)->mode == XCB_NOTIFY_MODE_UNGRAB && !ownDoing(e))
                lost();
            break;
        default:
            break;
        }
        return false;
    }

    // An event that our own grab or release caused (it carries the number of
    // the last request of ours the server had done): taking the grabs again
    // would only cause the next one.
    bool ownDoing(const xcb_generic_event_t* e) const {
        return int16_t(uint16_t(e->sequence) - uint16_t(m_ownSequence)) <= 0;
    }

    void lost() {
        if (m_grabLost && !m_windows.isEmpty() && m_windows.first())
            QTimer::singleShot(0, m_windows.first(), m_grabLost);
    }

    // Unmapped by another program or the window manager while locked: back at once.
    void remap(xcb_window_t w) {
        for (const QPointer<QWidget>& g : m_windows)
            if (g && xcb_window_t(g->winId()) == w && g->isVisible()) {
                everywhere(w);
                xcb_map_window(m_c, w);
                xcb_flush(m_c);
                scheduleRestack();
            }
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_desktop = XCB_NONE, m_state = XCB_NONE, m_sticky = XCB_NONE, m_above = XCB_NONE,
               m_fullscreen = XCB_NONE;
    QList<QPointer<QWidget>> m_windows;
    std::function<void()> m_grabLost;
    QPointer<QWidget> m_keyboardTo;
    QHash<xcb_window_t, QSet<xcb_atom_t>> m_asked;
    unsigned int m_ownSequence = 0;
    bool m_watching = false;
    uint32_t m_rootMask = 0;
    QTimer m_restack;
    QElapsedTimer m_rate;
    int m_raises = 0;
};

class FixedGrabs final : public InputGrabs {
public:
    explicit FixedGrabs(bool holds) : m_holds(holds) {}
    bool grab(QWidget*) override { return m_holds; }
    void release() override {}

private:
    bool m_holds;
};

} // namespace

std::unique_ptr<InputGrabs> makeInputGrabs() {
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t* c = x11->connection())
            return std::make_unique<X11Grabs>(c);
    return std::make_unique<FixedGrabs>(QGuiApplication::platformName() == QLatin1String("offscreen"));
}

} // namespace arkivo::locker
