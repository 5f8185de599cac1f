/*
 * Starts a private Xvfb server for a test binary, with openbox on it when asked, and ends both
 * processes at the end of the run. runTestsOnXServer sets the order: parse the Google Test flags,
 * start the server, make a QApplication only when the server is up, run the tests, destroy the
 * application, then stop the processes. The two process ids and the reason a server is missing are
 * file-level state that these functions share, and xServerMissing hands that reason to tests that
 * must skip.
 */
#include "x_server.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace arkivo::test {

namespace {
// -1 means no process; stopXServer skips any id that is not above zero.
pid_t g_server = -1, g_wm = -1;
QString g_missing;
} // namespace

QString startXServer(bool windowManager) {
    QStringList tools{QStringLiteral("Xvfb")};
    if (windowManager)
        tools << QStringLiteral("openbox") << QStringLiteral("wmctrl") << QStringLiteral("xdotool")
              << QStringLiteral("xrandr");
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 is not installed").arg(tool);
    // Xvfb writes the display number it picked to the write end, ended by a newline, and the
    // parent reads it from the read end.
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("no pipe");
    // The child keeps only the write end; if exec fails it leaves at once with 127, so the
    // parent's read sees the pipe closed and nothing read.
    g_server = ::fork();
    if (g_server == 0) {
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string display;
    char c;
    // Blocks until the newline or until every write end is closed; an empty result means Xvfb
    // never reported a display.
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        display += c;
    ::close(fds[0]);
    if (display.empty())
        return QStringLiteral("Xvfb did not start");
    ::setenv("DISPLAY", (":" + display).c_str(), 1);
    if (!windowManager)
        return QString();
    g_wm = ::fork();
    if (g_wm == 0) {
        ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The window manager is up when it has named itself on the root window.
    xcb_connection_t* c2 = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c2)).data->root;
    // 24 is the length of the atom name.
    auto* a = xcb_intern_atom_reply(c2, xcb_intern_atom(c2, 0, 24, "_NET_SUPPORTING_WM_CHECK"), nullptr);
    bool up = false;
    // Up to 200 tries 50 ms apart, about ten seconds; once openbox has named itself the property
    // holds one window id, which is four bytes long.
    for (int i = 0; i < 200 && !up && a; ++i) {
        auto* p = xcb_get_property_reply(c2, xcb_get_property(c2, 0, root, a->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        up = p && xcb_get_property_value_length(p) == 4;
        std::free(p);
        if (!up)
            ::usleep(50000);
    }
    std::free(a);
    xcb_disconnect(c2);
    return up ? QString() : QStringLiteral("openbox did not start");
}

void stopXServer() {
    // The window manager is stopped before the server it runs on, and each stop waits for the
    // process to end.
    for (pid_t pid : {g_wm, g_server})
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    g_wm = g_server = -1;
}

const QString& xServerMissing() {
    return g_missing;
}

int runTestsOnXServer(int argc, char** argv, bool windowManager) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    ::testing::InitGoogleTest(&argc, argv);
    // A listing run returns here before any server starts, so the tests can be listed without the
    // X tools installed.
    if (listing)
        return RUN_ALL_TESTS();
    g_missing = startXServer(windowManager);
    std::optional<QApplication> app;
    if (g_missing.isEmpty()) {
        // Forces the xcb platform so the application connects to the DISPLAY that startXServer
        // set.
        qputenv("QT_QPA_PLATFORM", "xcb");
        app.emplace(argc, argv);
    }
    const int code = RUN_ALL_TESTS();
    // The application goes while its server still runs, before stopXServer ends it.
    app.reset();
    stopXServer();
    return code;
}

} // namespace arkivo::test
