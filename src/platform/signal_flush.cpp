/*
 * Saves the settings and quits when the process gets SIGTERM, SIGINT or SIGHUP, without doing that
 * work inside the signal handler. The handler only writes one byte into one end of a socket pair;
 * a notifier on the other end runs on the event loop, drains the bytes, sets the ending flag,
 * saves the store and quits.
 */
#include "platform/signal_flush.h"

#include "platform/registry_store.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace arkivo::platform {

namespace {

int g_pipe[2] = {-1, -1};
bool g_ending = false;

// The socket is non-blocking, so on a full buffer this write fails at once instead of hanging the
// handler, and the byte already waiting still wakes the loop.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

} // namespace

bool endingOnSignal() {
    return g_ending;
}

void installRegistryFlushOnSignals(RegistryStore& store) {
    auto* app = QCoreApplication::instance();
    // A second call finds the pair already made and returns without installing anything again.
    if (!app || g_pipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, app);
    // The store is captured by reference, so it must outlive the application object.
    QObject::connect(notifier, &QSocketNotifier::activated, app, [&store, notifier] {
        char buffer[16];
        while (::read(g_pipe[0], buffer, sizeof buffer) > 0) {
        }
        notifier->setEnabled(false);
        g_ending = true;
        (void)store.save(); // the run ends either way; nothing is left to say it to
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

} // namespace arkivo::platform
