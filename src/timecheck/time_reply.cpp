#include "timecheck/time_reply.h"

namespace arkivo::timecheck {

// Seconds below 2^31 are taken to have wrapped past 2^32, so 0 maps to February 2036 while
// 0x80000000 stays in January 1968.
QDateTime timeFromSeconds(quint32 seconds) {
    static const QDateTime epoch(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
    qint64 count = seconds;
    if (count < (qint64(1) << 31))
        count += qint64(1) << 32;
    return epoch.addSecs(count);
}

std::optional<QDateTime> decodeTimeReply(const QByteArray& reply) {
    // Fewer bytes than kReplySize means the reply is incomplete, not bad; the caller keeps
    // reading.
    if (reply.size() < kReplySize)
        return std::nullopt;
    const auto byte = [&reply](int i) { return quint32(quint8(reply.at(i))); };
    // The bytes are read big-endian: 83 AA 7E 80 is 2208988800 seconds, which is 1970-01-01 00:00
    // UTC.
    return timeFromSeconds(byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
}

QString differenceText(qint64 milliseconds) {
    const qint64 total = (milliseconds < 0 ? -milliseconds : milliseconds) / 1000;
    // The sign is '-' only for at least one whole second, so -400 ms gives "+ 0h 0min 0sek" and
    // -3725400 ms gives "- 1h 2min 5sek".
    const QChar sign = milliseconds < 0 && total > 0 ? QLatin1Char('-') : QLatin1Char('+');
    return QStringLiteral("%1 %2h %3min %4sek").arg(sign).arg(total / 3600).arg(total % 3600 / 60).arg(total % 60);
}

} // namespace arkivo::timecheck
