#include "platform/serial_port.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace arkivo::platform {

QString serialDevicePath(int comNumber) {
    const QByteArray override = qgetenv(QStringLiteral("ARKIVO_COM%1").arg(comNumber).toLatin1().constData());
    if (!override.isEmpty())
        return QString::fromLocal8Bit(override);
    return QStringLiteral("/dev/ttyS%1").arg(comNumber - 1);
}

SerialPort::~SerialPort() {
    close();
}

bool SerialPort::open(const QString& devicePath) {
    close();
    const QByteArray path = QFile::encodeName(devicePath);
    // Only a terminal device is a port. Anything else (a file, /dev/null, a
    // pipe, a device with a will of its own on open) is not even opened.
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    int fd;
    do
        fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    if (!::isatty(fd)) {
        ::close(fd);
        return false;
    }
    // Not shared: further opens of the device fail while we hold it.
    ::ioctl(fd, TIOCEXCL);
    m_fd = fd;
    return true;
}

bool SerialPort::write(const QByteArray& bytes) {
    if (m_fd < 0)
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        const qint64 left = m_writeLimitMs - elapsed.elapsed();
        if (left <= 0)
            return false;
        pollfd p{m_fd, POLLOUT, 0};
        if (::poll(&p, 1, int(left)) < 0 && errno != EINTR)
            return false;
    }
    return true;
}

void SerialPort::close() {
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

} // namespace arkivo::platform
