// The locker on a real X server with a window manager: another program's
// window, desktop switch, move, unmap and monitors while locked, and a box's
// keyboard. The binary starts its own Xvfb (a free display, -displayfd) and
// openbox; without them every test is skipped.
#include "locker/lukitsin.h"

#include "fake_panel.h"
#include "fakes.h"
#include "locker/screen_seal.h"
#include "x_server.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRegion>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A second client of the X server: it makes the other program's window and
// reads the stacking order.
class OtherClient {
public:
    // Connects to the display named in the environment and takes the first screen's root; the
    // destructor closes the connection.
    OtherClient() : c(xcb_connect(nullptr, nullptr)) { root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }
    ~OtherClient() { xcb_disconnect(c); }

    // Creates a 400 by 300 white window at 100,100 with a WM_NAME and maps it. The flush sends the
    // requests at once, but the window becomes viewable only after the window manager handles the
    // map, so callers wait for viewable.
    xcb_window_t makeWindow(const char* name) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t white = xcb_setup_roots_iterator(xcb_get_setup(c)).data->white_pixel;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 100, 100, 400, 300, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &white);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(std::strlen(name)), name);
        xcb_map_window(c, w);
        xcb_flush(c);
        return w;
    }
    xcb_window_t makeOverrideRedirect() {
        const xcb_window_t w = xcb_generate_id(c);
        // The values follow the bit order of the mask, background pixel before override-redirect,
        // so the window manager neither frames nor stacks this window.
        const uint32_t values[] = {xcb_setup_roots_iterator(xcb_get_setup(c)).data->white_pixel, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 300, 300, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, w);
        xcb_flush(c);
        return w;
    }
    // The child of the root that holds `w` (its frame when managed).
    xcb_window_t top(xcb_window_t w) {
        // Climbs through query_tree until the parent is the root; for a managed window this ends
        // at the frame, since the window manager reparents it.
        for (;;) {
            auto* t = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            // A failed query gives XCB_NONE.
            if (!t)
                return XCB_NONE;
            const xcb_window_t parent = t->parent;
            std::free(t);
            if (parent == root || parent == XCB_NONE)
                return w;
            w = parent;
        }
    }
    // True when `upper`'s frame is above `lower`'s in the stacking order.
    bool above(xcb_window_t upper, xcb_window_t lower) {
        // Both windows are compared through their children of the root, because stacking order is
        // defined only among siblings.
        const xcb_window_t u = top(upper), l = top(lower);
        auto* t = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
        int iu = -1, il = -1;
        const xcb_window_t* children = xcb_query_tree_children(t);
        // query_tree lists children from bottom to top, so a higher index is higher in the stack;
        // a window not found among them makes the answer false.
        for (int i = 0; i < xcb_query_tree_children_length(t); ++i) {
            if (children[i] == u)
                iu = i;
            if (children[i] == l)
                il = i;
        }
        std::free(t);
        return iu >= 0 && il >= 0 && iu > il;
    }
    bool viewable(xcb_window_t w) {
        auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        // A failed reply counts as not viewable; a window is viewable only when it and all its
        // ancestors are mapped.
        const bool v = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return v;
    }
    // Reads one 32-bit CARDINAL from the named property. When the property is missing or is not
    // exactly four bytes long, the result is 12345, which matches none of the values the tests
    // compare against.
    uint32_t cardinal(xcb_window_t w, const char* name) {
        auto* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        auto* p = xcb_get_property_reply(c, xcb_get_property(c, 0, w, a->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const uint32_t v =
            p && xcb_get_property_value_length(p) == 4 ? *static_cast<uint32_t*>(xcb_get_property_value(p)) : 12345;
        std::free(a);
        std::free(p);
        return v;
    }
    xcb_window_t focus() {
        auto* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        // XCB_NONE when the reply fails.
        const xcb_window_t w = f ? f->focus : XCB_NONE;
        std::free(f);
        return w;
    }

    xcb_connection_t* c;
    xcb_window_t root;
};

// Runs an external tool and waits for it; the exit code is ignored, so a missing tool shows up
// only as a failed expectation later.
void run(const QString& program, const QStringList& args) {
    QProcess::execute(program, args);
}

class LockerX11Test : public ::testing::Test {
protected:
    // Skips when no X server could be set up. Otherwise it maps and activates the other client's
    // window, then locks over it and waits until the seal holds and the locker is viewable, so
    // every test starts locked over a focused window.
    void SetUp() override {
        if (!arkivo::test::xServerMissing().isEmpty())
            GTEST_SKIP() << arkivo::test::xServerMissing().toStdString();
        qputenv("ARKIVO_COM2", QByteArray("/nonexistent/modem"));
        victim = other.makeWindow("victim");
        (void)QTest::qWaitFor([&] { return other.viewable(victim); }, 5000);
        run(QStringLiteral("wmctrl"), {QStringLiteral("-a"), QStringLiteral("victim")});
        locker = std::make_unique<TLukitsin>();
        locker->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Salainen"));
        locker->lockAndShow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return locker->seal().sealed() && other.viewable(lockerId()); }, 5000));
    }
    void TearDown() override {
        // Destroyed before the variable is unset, and before the fixture's services and panel,
        // which go after TearDown returns.
        locker.reset();
        qunsetenv("ARKIVO_COM2");
    }
    xcb_window_t lockerId() const { return xcb_window_t(locker->winId()); }
    // Lets the window manager and the locker answer, then tells whether the
    // locker stays over the other window.
    bool lockerStaysAbove(xcb_window_t w) {
        (void)QTest::qWaitFor([&] { return other.above(lockerId(), w); }, 3000);
        // The fixed pause after the wait catches a restack that happens after the locker first
        // came out on top.
        QTest::qWait(300);
        return other.above(lockerId(), w) && other.viewable(lockerId());
    }

    arkivo::test::TestServices services;
    arkivo::test::FakePanel panel;
    OtherClient other;
    xcb_window_t victim = XCB_NONE;
    std::unique_ptr<TLukitsin> locker;
};

// The victim is set always-above and activated, then its frame is raised directly, then an
// unmanaged window is mapped. After each step the locker must be above that window again, and the
// seal must still hold at the end.
TEST_F(LockerX11Test, AnotherProgramsWindowRaisedAboveStaysUnderTheLocker) {
    run(QStringLiteral("wmctrl"),
        {QStringLiteral("-r"), QStringLiteral("victim"), QStringLiteral("-b"), QStringLiteral("add,above")});
    run(QStringLiteral("wmctrl"), {QStringLiteral("-a"), QStringLiteral("victim")});
    EXPECT_TRUE(lockerStaysAbove(victim));
    // top gives the frame, because raising only the client window would move it only within its
    // frame.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), QString::number(other.top(victim))});
    EXPECT_TRUE(lockerStaysAbove(victim));
    // A window the window manager does not manage.
    const xcb_window_t popup = other.makeOverrideRedirect();
    EXPECT_TRUE(lockerStaysAbove(popup));
    EXPECT_TRUE(locker->seal().sealed());
}

TEST_F(LockerX11Test, DesktopSwitchMoveAndUnmapLeaveTheLockerShown) {
    // In the EWMH standard, 0xFFFFFFFF in _NET_WM_DESKTOP marks a window shown on every desktop.
    EXPECT_EQ(other.cardinal(lockerId(), "_NET_WM_DESKTOP"), 0xFFFFFFFFu);
    run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("1")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.cardinal(other.root, "_NET_CURRENT_DESKTOP") == 1; }, 3000));
    EXPECT_TRUE(lockerStaysAbove(victim));
    // Sending the locker to desktop 2 must leave its desktop value at every desktop and the window
    // viewable.
    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(lockerId()),
                                   QStringLiteral("-t"), QStringLiteral("2")});
    QTest::qWait(300);
    EXPECT_EQ(other.cardinal(lockerId(), "_NET_WM_DESKTOP"), 0xFFFFFFFFu);
    EXPECT_TRUE(other.viewable(lockerId()));
    // An unmap by another client must be undone while the seal still holds.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowunmap"), QString::number(lockerId())});
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.viewable(lockerId()) && locker->seal().sealed(); }, 3000));
    // Switches back to desktop 0 so later tests start there.
    run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("0")});
}

TEST_F(LockerX11Test, MonitorsAddedWhileLockedAreCovered) {
    const auto monitor = [](const char* name, const char* place) {
        // xrandr's --setmonitor takes width/millimetres x height/millimetres +x+y, so the output
        // is split into two 640 by 1024 monitors side by side; none ties a monitor to no output.
        run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QString::fromLatin1(name),
                                       QString::fromLatin1(place), QStringLiteral("none")});
    };
    monitor("vasen", "640/169x1024/270+0+0");
    monitor("oikea", "640/169x1024/270+640+0");
    // split records whether Qt saw more than one screen; without it the checks after removal still
    // run.
    const bool split = QTest::qWaitFor([] { return QGuiApplication::screens().size() > 1; }, 3000);
    // The window manager puts a full-screen window on one monitor; what
    // counts is that the locker and the covers together hide every screen.
    const auto allCovered = [this] {
        QRegion covered;
        for (const QRect& area : locker->seal().coveredAreas())
            covered += area;
        for (QScreen* screen : QGuiApplication::screens())
            if (!(QRegion(screen->geometry()) - covered).isEmpty())
                return false;
        return true;
    };
    // Formats the covered areas and the screen geometries for the failure text.
    const auto places = [this] {
        QString text = QDebug::toString(locker->seal().coveredAreas()) + QStringLiteral(" screens:");
        for (QScreen* screen : QGuiApplication::screens())
            text += QDebug::toString(screen->geometry());
        return text.toStdString();
    };
    if (split) {
        EXPECT_TRUE(QTest::qWaitFor(allCovered, 3000)) << places();
    }
    run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("vasen")});
    run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("oikea")});
    (void)QTest::qWaitFor([] { return QGuiApplication::screens().size() == 1; }, 3000);
    EXPECT_TRUE(QTest::qWaitFor(allCovered, 3000)) << places();
    EXPECT_TRUE(locker->seal().sealed());
    // The skip comes last so that the checks above, which also hold with one screen, still run.
    if (!split)
        GTEST_SKIP() << "the X server made no second monitor";
}

// With the victim focused, a QMessageBox shown over the locker must take a Return typed through
// the X server and finish with Ok.
TEST_F(LockerX11Test, ABoxOverTheLockerTakesTheKeyboardFromAnotherProgram) {
    run(QStringLiteral("wmctrl"), {QStringLiteral("-a"), QStringLiteral("victim")});
    (void)QTest::qWaitFor([&] { return other.focus() == victim; }, 2000);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Arkivo-viesti"), QStringLiteral("VÄÄRÄ SALASANA?!"));
    bool keyed = false;
    // A zero-delay timer runs this after box.exec() has started its loop, so the wait inside can
    // process events while the box is up.
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitFor([&] { return other.focus() == xcb_window_t(box.winId()); }, 3000);
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        keyed = true;
        // Should the key not reach the box, the test closes it.
        QTimer::singleShot(2000, &box, [&box] { box.done(-1); });
    });
    // Ok means the Return reached the box; the two-second fallback would end it with -1 and fail
    // this check.
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
    EXPECT_TRUE(keyed);
    // The keyboard is the locker's again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.focus() == lockerId(); }, 2000));
}

} // namespace

// The process exit status is the shared runner's result.
int main(int argc, char** argv) {
    return arkivo::test::runTestsOnXServer(argc, argv, true);
}
