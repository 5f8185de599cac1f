/*
 * Runs one TIME query over a QTcpSocket that the client owns as a child. fetch() resets the
 * per-query state, starts the single-shot timeout and connects. The socket's signals then drive
 * onConnected, onReadyRead, onDisconnected and onError, while the timer drives onTimeout. m_reply
 * collects bytes until decodeTimeReply() succeeds. m_done is set on success and in
 * finishWithFailure(), and every later path checks it and returns, so a query reports only its
 * first outcome.
 */
#include "timecheck/time_client.h"

#include "timecheck/time_reply.h"

#include <QSignalBlocker>
#include <QTcpSocket>

namespace arkivo::timecheck {

namespace {

// Gives the text for errors that happen before any connection; every error not listed falls to the
// generic message, still naming the host.
QString connectionErrorText(QAbstractSocket::SocketError error, const QString& host) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("palvelin %1 kieltäytyi yhteydestä").arg(host);
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("palvelinta %1 ei löytynyt").arg(host);
    case QAbstractSocket::NetworkError:
        return QStringLiteral("verkkoyhteys palvelimeen %1 ei toimi").arg(host);
    case QAbstractSocket::SocketAccessError:
        return QStringLiteral("käyttöjärjestelmä esti yhteyden palvelimeen %1").arg(host);
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("palvelin %1 ei vastannut ajoissa").arg(host);
    default:
        return QStringLiteral("yhteys palvelimeen %1 ei onnistunut").arg(host);
    }
}

} // namespace

// The timer is single-shot, so one fetch gets one deadline of kDefaultTimeoutMs (10 s) covering
// lookup, connect and reply; hostFound is passed on unchanged as lookupDone.
TimeClient::TimeClient(QObject* parent) : QObject(parent), m_socket(new QTcpSocket(this)) {
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kDefaultTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, &TimeClient::onTimeout);
    connect(m_socket, &QTcpSocket::hostFound, this, &TimeClient::lookupDone);
    connect(m_socket, &QTcpSocket::connected, this, &TimeClient::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &TimeClient::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &TimeClient::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TimeClient::onError);
}

// Any state other than unconnected counts as busy, so host lookup, connecting and closing all
// block a new fetch.
bool TimeClient::isBusy() const {
    return m_socket->state() != QAbstractSocket::UnconnectedState;
}

bool TimeClient::isConnected() const {
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

// Returns true even for an empty host, because the failure is already emitted synchronously inside
// this call, before it returns.
bool TimeClient::fetch(const QString& host) {
    if (isBusy())
        return false;
    // The host is trimmed, so an address of spaces only counts as empty.
    m_host = host.trimmed();
    m_reply.clear();
    // Clearing m_done is what lets the reply and failure paths report again for this fetch.
    m_done = false;
    m_wasConnected = false;
    if (m_host.isEmpty()) {
        finishWithFailure(Failure::NoConnection, QStringLiteral("palvelimen osoite puuttuu"));
        return true;
    }
    // The timer starts before connectToHost so a lookup that never finishes still ends in NoReply.
    m_timeout.start();
    m_socket->connectToHost(m_host, m_port);
    return true;
}

void TimeClient::onConnected() {
    // Later errors and timeouts use this flag to tell a failed connection from a broken session.
    m_wasConnected = true;
    emit connected();
}

void TimeClient::onReadyRead() {
    // Once the fetch has its outcome, leftover data is only drained so it does not sit unread.
    if (m_done) {
        m_socket->readAll(); // anything after the four bytes is not part of the reply
        return;
    }
    emit dataArriving();
    // Reads only the bytes still missing: with 2 held and kReplySize 4, at most 2 more are taken,
    // so extra bytes never join m_reply.
    m_reply += m_socket->read(kReplySize - m_reply.size());
    // A reply split as 1 + 3 bytes decodes nothing on the first call and succeeds on the second.
    if (const auto time = decodeTimeReply(m_reply)) {
        // m_done is set before replyReceived is emitted, so a close or timeout that follows cannot
        // also report a failure.
        m_done = true;
        m_timeout.stop();
        m_socket->readAll();
        emit replyReceived(*time);
        // A TIME server closes after its four bytes; one that keeps talking is left here.
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->disconnectFromHost();
    }
}

void TimeClient::onDisconnected() {
    // Data can arrive together with the close, so it is read first; a complete reply then counts
    // before the short-reply test.
    if (!m_done && m_socket->bytesAvailable() > 0)
        onReadyRead();
    // closed is emitted before any failure, so listeners see the close first.
    emit closed();
    if (!m_done)
        finishWithFailure(Failure::ShortReply, QStringLiteral("palvelin sulki yhteyden, vastauksessa %1 tavua %2:stä")
                                                   .arg(m_reply.size())
                                                   .arg(kReplySize));
}

void TimeClient::onError() {
    const QAbstractSocket::SocketError error = m_socket->error();
    // A TIME server closes the connection after its reply; onDisconnected() sorts that out.
    if (error == QAbstractSocket::RemoteHostClosedError || m_done)
        return;
    // Before a connection exists the socket is not aborted here, and the error is reported as
    // NoConnection with the reason matched to the error.
    if (!m_wasConnected) {
        finishWithFailure(Failure::NoConnection, connectionErrorText(error, m_host));
        return;
    }
    {
        // The blocker keeps abort() from emitting disconnected, which would run onDisconnected and
        // report a ShortReply; closed is emitted by hand instead.
        const QSignalBlocker blocker(m_socket);
        m_socket->abort();
    }
    emit closed();
    finishWithFailure(Failure::Network, QStringLiteral("yhteys palvelimeen %1 katkesi").arg(m_host));
}

void TimeClient::onTimeout() {
    if (m_done)
        return;
    const bool wasConnected = m_wasConnected;
    {
        const QSignalBlocker blocker(m_socket);
        m_socket->abort();
    }
    // closed is only emitted if a connection was made, matching the earlier connected signal.
    if (wasConnected)
        emit closed();
    // The interval is in milliseconds, so the default 10000 is reported as 10 seconds.
    const int seconds = m_timeout.interval() / 1000;
    finishWithFailure(Failure::NoReply,
                      wasConnected
                          ? QStringLiteral("palvelin %1 ei vastannut %2 sekunnissa").arg(m_host).arg(seconds)
                          : QStringLiteral("yhteyttä palvelimeen %1 ei saatu %2 sekunnissa").arg(m_host).arg(seconds));
}

void TimeClient::finishWithFailure(Failure failure, const QString& reason) {
    // A second failure for the same fetch is dropped here.
    if (m_done)
        return;
    m_done = true;
    m_timeout.stop();
    emit failed(failure, reason);
}

} // namespace arkivo::timecheck
