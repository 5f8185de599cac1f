#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace arkivo::app {

namespace {

const QByteArray kShowPanel = "show\n";
const QByteArray kShown = "ok\n";

// A copy that is starting up takes the lock a moment before it listens, and
// one that plays a tune answers when the tune ends.
constexpr int kConnectTryMs = 5000;
constexpr int kAnswerWaitMs = 5000;

QString absolute(const QString& file) {
    const QFileInfo info(file);
    const QString canonical = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (canonical.isEmpty() ? info.absolutePath() : canonical) + QLatin1Char('/') + info.fileName();
}

} // namespace

SingleInstance::SingleInstance(const QString& settingsFile, QObject* parent)
    : QObject(parent), m_settingsFile(absolute(settingsFile)), m_lock(m_settingsFile + QStringLiteral(".lock")) {
    // Only a lock whose process no longer runs is stale; the running copy's
    // lock stays valid however long it runs.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
}

QString SingleInstance::socketName(const QString& settingsFile) {
    const QByteArray id = absolute(settingsFile).toUtf8() + '\n' + QByteArray::number(::getuid());
    return QStringLiteral("arkivo-") +
           QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex().left(20));
}

SingleInstance::Start SingleInstance::start(std::function<void()> showPanel) {
    QDir().mkpath(QFileInfo(m_settingsFile).absolutePath());
    const QString name = socketName(m_settingsFile);
    const auto becomeFirst = [&] {
        m_showPanel = std::move(showPanel);
        // A socket file left by a copy that crashed would refuse the name.
        QLocalServer::removeServer(name);
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        m_server->listen(name);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
        return Start::First;
    };
    if (m_lock.tryLock(0))
        return becomeFirst();
    // Where the lock cannot be written (a read-only settings folder), or a
    // crashed copy's lock cannot be removed, no running copy holds it: start,
    // unless one answers on the socket after all.
    const bool noHolder = m_lock.error() != QLockFile::LockFailedError || !lockHolderRuns();

    QLocalSocket socket;
    const QDeadlineTimer connectBy(kConnectTryMs);
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(500))
            break;
        if (noHolder)
            return becomeFirst();
        if (connectBy.hasExpired())
            return Start::NoAnswer;
        QThread::msleep(100);
    }
    socket.write(kShowPanel);
    if (!socket.waitForBytesWritten(kAnswerWaitMs))
        return Start::NoAnswer;
    // The request is with the running copy now; its answer only confirms it.
    const QDeadlineTimer answerBy(kAnswerWaitMs);
    while (socket.bytesAvailable() < kShown.size() && socket.waitForReadyRead(int(answerBy.remainingTime()))) {
    }
    return Start::HandedOver;
}

bool SingleInstance::lockHolderRuns() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock.getLockInfo(&pid, &host, &application))
        return false;
    // kill(pid, 0) asks only whether the process exists; EPERM means it does.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine();
            if (line == kShowPanel) {
                socket->write(kShown);
                socket->flush();
                // After this turn of the event loop: showing may play a tune.
                QTimer::singleShot(0, this, [this] {
                    if (m_showPanel)
                        m_showPanel();
                });
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace arkivo::app
