/*
 * Dialling sends a fixed sequence: Open() the selected port, write the init line if one is set,
 * then write the dial command. The port is closed only when a write fails. On success it stays
 * open for the next Open() to close.
 */
#include "locker/telefon.h"

using namespace arkivo;

TTelefon::TTelefon(QObject* parent) : QObject(parent) {}

QString TTelefon::portName() const {
    return QStringLiteral("COM%1").arg(int(m_port) + 1);
}

QByteArray TTelefon::dialCommand() const {
    // The command is built as a pulse dial, "ATDP" followed by the number. For tone dialling,
    // index 3 ('P') is overwritten with 'T'.
    QByteArray command = "ATDP" + m_number.toLocal8Bit() + "\r\n";
    if (m_method == dmTone)
        command[3] = 'T';
    return command;
}

bool TTelefon::Open(const AskRetry& askRetry) {
    const QString name = portName();
    m_serial.close();
    // The port number is 1-based, so COM2 gives device 2. With no AskRetry, the first failure ends
    // the loop.
    while (!m_serial.open(platform::serialDevicePath(int(m_port) + 1)))
        if (!askRetry || !askRetry(QStringLiteral("Error opening ") + name))
            return false;
    return true;
}

bool TTelefon::Write(const QByteArray& bytes) {
    return m_serial.write(bytes);
}

void TTelefon::Close() {
    m_serial.close();
}

TTelefon::DialResult TTelefon::Dial(const AskRetry& askRetry) {
    if (!Open(askRetry))
        return {false, QStringLiteral("Not able to open port ")};
    if (!m_initStr.isEmpty() && !Write(m_initStr.toLocal8Bit() + "\r\n")) {
        Close();
        return {false, QStringLiteral("Error initializing modem ")};
    }
    if (!Write(dialCommand())) {
        Close();
        return {false, QStringLiteral("Error dialing number ")};
    }
    return {};
}
