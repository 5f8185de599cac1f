// One running copy per settings file: the second start hands over and ends.

#include "app/single_instance.h"

#include "qt_application.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using arkivo::app::SingleInstance;

namespace {

class SingleInstanceTest : public testing::Test {
protected:
    SingleInstanceTest() { arkivo::test::ensureApplication(); }

    // A second start runs in a thread of its own, as it would in a process of
    // its own, while this one's event loop answers.
    SingleInstance::Start secondStart(const QString& file) {
        std::atomic<bool> done = false;
        SingleInstance::Start result{};
        std::thread second([&] {
            SingleInstance copy(file);
            result = copy.start({});
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 15000));
        second.join();
        return result;
    }

    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, SecondStartAsksTheRunningCopyToShowItsPanel) {
    const QString file = dir.filePath(QStringLiteral("Arkivo.reg"));
    SingleInstance first(file);
    int shown = 0;
    ASSERT_EQ(first.start([&shown] { ++shown; }), SingleInstance::Start::First);

    EXPECT_EQ(secondStart(file), SingleInstance::Start::HandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown == 1; }, 2000));

    // Another settings file is another program's.
    EXPECT_EQ(secondStart(dir.filePath(QStringLiteral("toinen/Arkivo.reg"))), SingleInstance::Start::First);
}

TEST_F(SingleInstanceTest, LockLeftByACrashedCopyDoesNotBlock) {
    const QString file = dir.filePath(QStringLiteral("Arkivo.reg"));
    QFile lock(file + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lock file's own form: process id, program name, host name.
    lock.write("2147483646\narkivo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    SingleInstance first(file);
    EXPECT_EQ(first.start({}), SingleInstance::Start::First);
}

TEST_F(SingleInstanceTest, ALockThatCannotBeWrittenStartsTheProgramAndStillHandsOver) {
    // The settings folder's place holds a file: no lock can be made there, and
    // no copy runs to say it is busy. The first start runs; a second one finds
    // it through the socket.
    QFile blocker(dir.filePath(QStringLiteral("kansio")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = dir.filePath(QStringLiteral("kansio/Arkivo.reg"));
    SingleInstance first(file);
    ASSERT_EQ(first.start({}), SingleInstance::Start::First);
    EXPECT_EQ(secondStart(file), SingleInstance::Start::HandedOver);
}

} // namespace
