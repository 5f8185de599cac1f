#include "timecheck/time_client.h"

#include "loopback_time_server.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace arkivo::timecheck;
using arkivo::test::LoopbackTimeServer;
using arkivo::test::processUntil;

namespace {

// The spies are declared after the client, so they attach to it before any test code runs and
// record every emission from the first fetch on.
struct TimeClientTest : ::testing::Test {
    TimeClient client;
    QSignalSpy replies{&client, &TimeClient::replyReceived};
    QSignalSpy failures{&client, &TimeClient::failed};
    QSignalSpy closes{&client, &TimeClient::closed};

    // True once the fetch has ended either way; both spies are counted because a fetch ends in
    // exactly one of the two signals.
    bool finished() const { return replies.size() + failures.size() > 0; }
    // Reads the first argument of the first failed emission; callers must check that failures is
    // non-empty first.
    TimeClient::Failure failure() const { return failures.at(0).at(0).value<TimeClient::Failure>(); }
    QString reason() const { return failures.at(0).at(1).toString(); }
};

TEST_F(TimeClientTest, ReplyInTwoPiecesIsDecodedOnceComplete) {
    LoopbackTimeServer server;
    // Only the first half of the reply is queued, and the server keeps the connection open so the
    // client has to wait for more.
    server.answerWith(QByteArray::fromHex("BFDB"), false);
    client.setPort(server.port());
    QSignalSpy pieces(&client, &TimeClient::dataArriving);

    ASSERT_TRUE(client.fetch("127.0.0.1"));
    EXPECT_FALSE(client.fetch("127.0.0.1")) << "a second fetch while one is under way";
    // dataArriving shows the first two bytes were read, yet with 2 of 4 bytes no reply may be
    // emitted.
    ASSERT_TRUE(processUntil([&] { return pieces.size() > 0; }));
    EXPECT_EQ(replies.size(), 0);

    // Together with the first two bytes this completes the reply the test expects as 2002-01-01
    // 00:00 UTC; closing lets closed be emitted too.
    server.send(QByteArray::fromHex("7A80"));
    server.close();
    ASSERT_TRUE(processUntil([&] { return finished() && closes.size() > 0; }));
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(failures.size(), 0);
    EXPECT_EQ(replies.at(0).at(0).toDateTime(), QDateTime(QDate(2002, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(processUntil([&] { return !client.isBusy(); }));
}

TEST_F(TimeClientTest, FailuresEndTheFetchWithAReason) {
    struct Case {
        const char* name;
        QByteArray answer;
        bool serverUp;
        TimeClient::Failure failure;
        const char* reasonPart;
    };
    // "closed at once" queues no bytes but asks the server to close, so the client sees an orderly
    // close with 0 of 4 bytes, which counts as a short reply rather than no connection.
    const Case cases[] = {
        {"refused", {}, false, TimeClient::Failure::NoConnection, "kieltäytyi"},
        {"short", QByteArray::fromHex("BFDB7A"), true, TimeClient::Failure::ShortReply, "3 tavua 4:stä"},
        {"closed at once", {}, true, TimeClient::Failure::ShortReply, "0 tavua 4:stä"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh client for each case keeps the signals of one case out of the next; the
        // fixture's client is not used here.
        TimeClient fresh;
        QSignalSpy failed(&fresh, &TimeClient::failed);
        QSignalSpy replied(&fresh, &TimeClient::replyReceived);
        LoopbackTimeServer server;
        server.answerWith(c.answer, true);
        fresh.setPort(c.serverUp ? server.port() : arkivo::test::closedPort());
        fresh.fetch("127.0.0.1");
        ASSERT_TRUE(processUntil([&] { return failed.size() > 0; }));
        // One more event pass lets any late second failure or stray reply surface before the
        // counts are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(failed.size(), 1);
        EXPECT_EQ(replied.size(), 0);
        EXPECT_EQ(failed.at(0).at(0).value<TimeClient::Failure>(), c.failure);
        EXPECT_TRUE(failed.at(0).at(1).toString().contains(QString::fromUtf8(c.reasonPart)))
            << failed.at(0).at(1).toString().toStdString();
        EXPECT_FALSE(fresh.isBusy());
    }
}

TEST_F(TimeClientTest, SilentServerTimesOut) {
    LoopbackTimeServer server;
    client.setPort(server.port());
    QSignalSpy connects(&client, &TimeClient::connected);
    client.fetch("127.0.0.1");
    ASSERT_TRUE(processUntil([&] { return connects.size() > 0; }));

    // The failure is reported synchronously by onTimeout, so the counts can be checked without
    // running the event loop.
    client.onTimeout(); // what the 10-second timer does
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failure(), TimeClient::Failure::NoReply);
    EXPECT_TRUE(reason().contains("ei vastannut 10 sekunnissa")) << reason().toStdString();
    EXPECT_FALSE(client.isBusy());

    // A late reply after giving up changes nothing.
    server.send(QByteArray::fromHex("BFDB7A80"));
    QCoreApplication::processEvents();
    EXPECT_EQ(replies.size(), 0);
    EXPECT_EQ(failures.size(), 1);
}

TEST_F(TimeClientTest, ServerThatStaysOpenIsLeftAfterTheReply) {
    LoopbackTimeServer server;
    // Six bytes and no close: the client must finish after the first four and close the connection
    // itself, which the single closed emission confirms.
    server.answerWith(QByteArray::fromHex("BFDB7A80FFFF"), false);
    client.setPort(server.port());
    client.fetch("127.0.0.1");
    ASSERT_TRUE(processUntil([&] { return finished() && !client.isBusy(); }));
    EXPECT_EQ(replies.size(), 1);
    EXPECT_EQ(closes.size(), 1);
    // The server answers every new connection with the same bytes, so the second fetch also
    // completes with a reply.
    EXPECT_TRUE(client.fetch("127.0.0.1")) << "the next check can start";
    ASSERT_TRUE(processUntil([&] { return replies.size() == 2; }));
}

TEST_F(TimeClientTest, EmptyAddressFailsAtOnce) {
    // A blank address fails before any socket work, so the failure is counted without processing
    // events.
    client.fetch("   ");
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failure(), TimeClient::Failure::NoConnection);
}

} // namespace
