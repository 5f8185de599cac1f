#pragma once

#include <QByteArray>
#include <QString>

namespace arkivo::platform {

// The device file of serial port COM1..COM4: /dev/ttyS0../dev/ttyS3, or the
// path in ARKIVO_COM1..ARKIVO_COM4 when set (a USB modem such as /dev/ttyACM0,
// or one end of a pseudo-terminal pair).
QString serialDevicePath(int comNumber);

// A serial port opened as it is: no speed, framing, flow control or time-outs
// are set, the port keeps what the system has for it. The port is held
// exclusively while open.
//
// It never blocks for long: the device is opened without waiting for a
// carrier (O_NONBLOCK) and without becoming our controlling terminal
// (O_NOCTTY), and a write that the driver has not taken within the write
// limit counts as not written.
class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // False for anything but a terminal device: a regular file, /dev/null or
    // a pipe is left as it is.
    bool open(const QString& devicePath);
    bool isOpen() const { return m_fd >= 0; }
    // True when every byte was taken by the driver within the write limit;
    // false at once when the port is not open.
    bool write(const QByteArray& bytes);
    void close();

private:
    int m_fd = -1;
    int m_writeLimitMs = 2000;
};

} // namespace arkivo::platform
