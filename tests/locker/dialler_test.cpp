#include "locker/telefon.h"

#include "engine_fakes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Stands in for the window: answers the retry questions from a script (then
// gives up) and writes the questions and the dial's error in one log.
struct Asker {
    QList<bool> answers;
    QStringList log;
    TTelefon::AskRetry ask() {
        return [this](const QString& text) {
            log << QStringLiteral("retry? ") + text;
            return !answers.isEmpty() && answers.takeFirst();
        };
    }
    void dial(TTelefon& puh) {
        const TTelefon::DialResult result = puh.Dial(ask());
        if (!result.ok)
            log << QStringLiteral("error: ") + result.error;
    }
};

// A pseudo-terminal pair standing in for a modem on COM2: the dialler opens
// the far end through ARKIVO_COM2, the test reads what arrived at the master.
struct Modem {
    arkivo::test::EngineTestServices services;
    int master = -1;
    QString slave;
    TTelefon puh;

    Modem() {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        grantpt(master);
        unlockpt(master);
        slave = QString::fromLocal8Bit(ptsname(master));
        // Raw, so the line discipline passes CR LF through as sent.
        int fd = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        termios t{};
        tcgetattr(fd, &t);
        cfmakeraw(&t);
        tcsetattr(fd, TCSANOW, &t);
        ::close(fd);
        qputenv("ARKIVO_COM2", slave.toLocal8Bit());
    }
    ~Modem() {
        puh.Close();
        ::close(master);
        qunsetenv("ARKIVO_COM2");
    }
    QByteArray received() {
        QByteArray out;
        char buf[256];
        ssize_t n;
        while ((n = ::read(master, buf, sizeof buf)) > 0)
            out.append(buf, n);
        return out;
    }
    // Descriptors of this process open on the far end.
    int openHandles() const {
        int count = 0;
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System))
            if (fd.symLinkTarget() == slave)
                ++count;
        return count;
    }
};

TEST(DiallerTest, SendsTheCommandsByteForByte) {
    struct Case {
        const char* name;
        TTelefon::TDMethod method;
        QString init;
        QString number;
        QByteArray expected;
    };
    const Case cases[] = {
        {"tone, no init line", TTelefon::dmTone, {}, QStringLiteral("1234"), "ATDT1234\r\n"},
        {"pulse after Atx2", TTelefon::dmPulse, QStringLiteral("ATX2"), QStringLiteral("0400123456"),
         "ATX2\r\nATDP0400123456\r\n"},
        {"number sent with its blank", TTelefon::dmTone, {}, QStringLiteral("0400 123456"), "ATDT0400 123456\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Modem m;
        m.puh.setDMethod(c.method);
        m.puh.setInitStr(c.init);
        m.puh.setTelNumber(c.number);
        Asker asker;
        asker.dial(m.puh);
        EXPECT_EQ(m.received(), c.expected);
        EXPECT_TRUE(asker.log.isEmpty()) << asker.log.join('\n').toStdString();
        EXPECT_TRUE(m.puh.port().isOpen()); // kept open until the next dial
    }
}

TEST(DiallerTest, ASecondDialClosesTheFirstHandleBeforeOpening) {
    Modem m;
    Asker asker;
    asker.dial(m.puh);
    asker.dial(m.puh);
    EXPECT_EQ(m.openHandles(), 1);
    EXPECT_EQ(m.received(), QByteArray("ATDT1234\r\nATDT1234\r\n"));
    m.puh.Close();
    EXPECT_EQ(m.openHandles(), 0);
}

TEST(DiallerTest, MissingPortAsksRetryThenAbortEndsTheDial) {
    arkivo::test::EngineTestServices services;
    qputenv("ARKIVO_COM3", QByteArray("/nonexistent/ttyModem"));
    TTelefon puh;
    puh.setCPort(TTelefon::COM3);
    Asker asker;
    asker.answers = {true}; // Retry once, then Abort
    asker.dial(puh);
    qunsetenv("ARKIVO_COM3");
    EXPECT_EQ(asker.log, QStringList({
                             QStringLiteral("retry? Error opening COM3"),
                             QStringLiteral("retry? Error opening COM3"),
                             QStringLiteral("error: Not able to open port "),
                         }));
    EXPECT_FALSE(puh.port().isOpen());
}

// Only a terminal is a modem: a file given as the port keeps its bytes and
// the dial ends as for a missing port.
TEST(DiallerTest, APortThatIsNoTerminalIsNotWrittenTo) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("modem.txt"));
    const QByteArray content = "first line of a file\nsecond\n";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& path : {file, QStringLiteral("/dev/null"), fifo, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        arkivo::test::EngineTestServices services;
        qputenv("ARKIVO_COM1", path.toLocal8Bit());
        TTelefon puh;
        puh.setCPort(TTelefon::COM1);
        Asker asker;
        asker.dial(puh);
        qunsetenv("ARKIVO_COM1");
        EXPECT_EQ(asker.log, QStringList({
                                 QStringLiteral("retry? Error opening COM1"),
                                 QStringLiteral("error: Not able to open port "),
                             }));
        EXPECT_FALSE(puh.port().isOpen());
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
}

TEST(DiallerTest, DefaultPortsAreTheFirstFourSerialDevices) {
    qunsetenv("ARKIVO_COM1");
    qunsetenv("ARKIVO_COM4");
    EXPECT_EQ(arkivo::platform::serialDevicePath(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(arkivo::platform::serialDevicePath(4), QStringLiteral("/dev/ttyS3"));
}

// A port whose far end never reads: once the driver's buffer is full the dial
// gives up after the two-second write limit with its error, and the port is closed.
TEST(DiallerTest, APortThatTakesNothingFailsAfterTheWriteLimit) {
    struct Case {
        QString init;
        QString error;
    };
    const Case cases[] = {{QStringLiteral("ATX2"), QStringLiteral("Error initializing modem ")},
                          {QString(), QStringLiteral("Error dialing number ")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        Modem m;
        const int filler = ::open(m.slave.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(filler, 0);
        const char x = 'x';
        while (::write(filler, &x, 1) > 0) {
        }
        QElapsedTimer t;
        t.start();
        m.puh.setInitStr(c.init);
        Asker asker;
        asker.dial(m.puh);
        const qint64 ms = t.elapsed();
        ::close(filler);
        EXPECT_GE(ms, 1900);
        EXPECT_LT(ms, 5000);
        EXPECT_EQ(asker.log, QStringList(QStringLiteral("error: ") + c.error));
        EXPECT_FALSE(m.puh.port().isOpen());
    }
}

} // namespace
