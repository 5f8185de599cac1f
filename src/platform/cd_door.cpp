#include "platform/cd_door.h"

#include <QByteArray>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace arkivo::platform {

namespace {

// The first optical drive: the /dev/cdrom link most systems make, else sr0, sr1 ...
QByteArray firstDrive() {
    if (::access("/dev/cdrom", F_OK) == 0)
        return "/dev/cdrom";
    for (int i = 0; i < 8; ++i) {
        const QByteArray path = "/dev/sr" + QByteArray::number(i);
        if (::access(path.constData(), F_OK) == 0)
            return path;
    }
    return {};
}

// O_NONBLOCK opens the drive even when no disc is in it. No drive: nothing, at once.
bool trayCommand(unsigned long request) {
    const QByteArray drive = firstDrive();
    if (drive.isEmpty())
        return false;
    const int fd = ::open(drive.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::ioctl(fd, request, 0) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool LinuxCdDoor::open() {
    return trayCommand(CDROMEJECT);
}

bool LinuxCdDoor::close() {
    return trayCommand(CDROMCLOSETRAY);
}

} // namespace arkivo::platform
