/*
 * Checks that, with the registry flush installed on signals, a SIGTERM raised inside the running
 * event loop writes a pending registry value to its file and makes exec() return.
 */
#include "platform/signal_flush.h"

#include "platform/registry_store.h"
#include "qt_application.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

using namespace arkivo;

TEST(SignalFlush, TermSavesTheRegistryAndEndsTheEventLoop) {
    QApplication* app = test::ensureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Arkivo.reg"));
    platform::RegistryStore store(path);
    (void)store.load();
    platform::installRegistryFlushOnSignals(store);

    QTimer::singleShot(0, [&] {
        store.setValue(QStringLiteral("Software\\Arkivo"), QStringLiteral("Tila"), QStringLiteral("1"));
        std::raise(SIGTERM);
    });
    // Only reached when the signal did not end the loop.
    QTimer guard;
    guard.setSingleShot(true);
    // _Exit skips destructors and gtest teardown, so a loop the signal failed to end stops the
    // whole run with status 3 instead of hanging it.
    QObject::connect(&guard, &QTimer::timeout, [] { std::_Exit(3); });
    guard.start(5000);
    app->exec();
    guard.stop();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("\"Tila\"=\"1\"")));
    // Restores the default handlers so the flush does not stay installed for later tests in the
    // same process.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}
