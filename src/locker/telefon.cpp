#include "locker/telefon.h"

#include "platform/dialogs.h"
#include "platform/services.h"

using namespace arkivo;

TTelefon::TTelefon(QObject* parent) : QObject(parent) {}

QString TTelefon::portName() const {
    return QStringLiteral("COM%1").arg(int(m_port) + 1);
}

QByteArray TTelefon::dialCommand() const {
    QByteArray command = "ATDP" + m_number.toLocal8Bit() + "\r\n";
    if (m_method == dmTone)
        command[3] = 'T';
    return command;
}

bool TTelefon::Open() {
    const QString name = portName();
    m_serial.close();
    while (!m_serial.open(platform::serialDevicePath(int(m_port) + 1)))
        if (!platform::dialogs().askRetry(QStringLiteral("Error opening ") + name))
            return false;
    return true;
}

bool TTelefon::Write(const QByteArray& bytes) {
    return m_serial.write(bytes);
}

void TTelefon::Close() {
    m_serial.close();
}

void TTelefon::Dial() {
    if (!Open()) {
        platform::dialogs().message(QStringLiteral("Not able to open port "), QStringLiteral("Arkivo-viesti"),
                                    platform::Dialogs::Icon::Error);
        return;
    }
    if (!m_initStr.isEmpty() && !Write(m_initStr.toLocal8Bit() + "\r\n")) {
        platform::dialogs().message(QStringLiteral("Error initializing modem "), QStringLiteral("Arkivo-viesti"),
                                    platform::Dialogs::Icon::Error);
        Close();
        return;
    }
    if (!Write(dialCommand())) {
        platform::dialogs().message(QStringLiteral("Error dialing number "), QStringLiteral("Arkivo-viesti"),
                                    platform::Dialogs::Icon::Error);
        Close();
    }
}
