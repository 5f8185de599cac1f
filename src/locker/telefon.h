#pragma once

#include "platform/serial_port.h"

#include <QObject>
#include <QString>

#include <functional>

// The modem dialler: makes a stored number ring through a Hayes modem or an
// ISDN adapter on COM1..COM4. It opens the port, sends an optional
// initialisation line and one dial command, and then leaves the port open
// until the next dial. It waits for no answer and never hangs up.
//
// It opens no boxes: a port that will not open is offered for another try
// through the caller's AskRetry, and a dial that fails returns its reason (in
// English, as the modem's own messages are) for the window to show.
class TTelefon : public QObject {
    Q_OBJECT
    Q_PROPERTY(TCPort CPort READ cPort WRITE setCPort)
    Q_PROPERTY(QString InitStr READ initStr WRITE setInitStr)
    Q_PROPERTY(TDMethod DMethod READ dMethod WRITE setDMethod)
    Q_PROPERTY(QString TelNumber READ telNumber WRITE setTelNumber)

public:
    enum TCPort { COM1, COM2, COM3, COM4 };
    Q_ENUM(TCPort)
    enum TDMethod { dmTone, dmPulse };
    Q_ENUM(TDMethod)

    explicit TTelefon(QObject* parent = nullptr);

    TCPort cPort() const { return m_port; }
    // The new port is used from the next dial; an open port stays open.
    void setCPort(TCPort port) { m_port = port; }
    QString initStr() const { return m_initStr; }
    void setInitStr(const QString& s) { m_initStr = s; }
    TDMethod dMethod() const { return m_method; }
    void setDMethod(TDMethod m) { m_method = m; }
    QString telNumber() const { return m_number; }
    void setTelNumber(const QString& n) { m_number = n; }

    // "COM2"
    QString portName() const;
    // "ATDT0400123456\r\n" for tone dialling, "ATDP..." for pulse.
    QByteArray dialCommand() const;

    // How a dial ended: `error` is the text for the user when it failed.
    struct [[nodiscard]] DialResult {
        bool ok = true;
        QString error;
    };
    // Asked with "Error opening COM2" while the port does not open: true to
    // try again, false to give up.
    using AskRetry = std::function<bool(const QString& text)>;

    DialResult Dial(const AskRetry& askRetry);
    // Opens the port of CPort, closing an open one first; asks to retry while it fails.
    [[nodiscard]] bool Open(const AskRetry& askRetry);
    [[nodiscard]] bool Write(const QByteArray& bytes);
    void Close();

    arkivo::platform::SerialPort& port() { return m_serial; }

private:
    TCPort m_port = COM2;
    QString m_initStr;
    TDMethod m_method = dmTone;
    QString m_number = QStringLiteral("1234");
    arkivo::platform::SerialPort m_serial;
};
