#pragma once

#include <QDateTime>
#include <QtGlobal>

// Packed DOS date-times: date in the high word (year-1980 << 9 | month << 5 | day),
// time in the low word (hour << 11 | minute << 5 | second / 2).

namespace arkivo {

quint32 toDosDateTime(const QDateTime& dt);
// The same for a moment in seconds since the epoch, in local time, without a
// QDateTime: for a file's time as stat() gives it, once per file of a backup.
quint32 toDosDateTime(qint64 secondsSinceEpoch);
QDateTime fromDosDateTime(quint32 packed); // invalid for an impossible value

} // namespace arkivo
