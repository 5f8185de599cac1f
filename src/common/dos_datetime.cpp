#include "common/dos_datetime.h"

#include <algorithm>
#include <ctime>

namespace arkivo {

namespace {

// A DOS date-time covers 1.1.1980 0:00:00 .. 31.12.2107 23:59:58 in steps of
// two seconds; a moment outside is clamped to the nearer end, so an archive
// entry never gets a wrapped-around date.
quint32 packDosDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1980) {
        year = 1980;
        month = day = 1;
        hour = minute = second = 0;
    } else if (year > 2107) {
        year = 2107;
        month = 12;
        day = 31;
        hour = 23;
        minute = 59;
        second = 58;
    }
    const quint32 high = (quint32(year - 1980) << 9) | (quint32(month) << 5) | quint32(day);
    const quint32 low = (quint32(hour) << 11) | (quint32(minute) << 5) | quint32(second / 2);
    return (high << 16) | low;
}

constexpr quint32 kInvalidDosDateTime = (0u << 25) | (1u << 21) | (1u << 16);

} // namespace

quint32 toDosDateTime(const QDateTime& dt) {
    if (!dt.isValid())
        return kInvalidDosDateTime;
    const QDate date = dt.date();
    const QTime time = dt.time();
    return packDosDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

quint32 toDosDateTime(qint64 secondsSinceEpoch) {
    // localtime_r() takes the zone as last set; it does not look at the zone
    // file again for every call, as a conversion through QDateTime does.
    const std::time_t t = std::time_t(secondsSinceEpoch);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return kInvalidDosDateTime;
    return packDosDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           std::min(local.tm_sec, 59));
}

QDateTime fromDosDateTime(quint32 packed) {
    const quint32 high = packed >> 16;
    const quint32 low = packed & 0xFFFF;
    const QDate date(int(high >> 9) + 1980, int((high >> 5) & 0x0F), int(high & 0x1F));
    const int hour = int(low >> 11), minute = int((low >> 5) & 0x3F), second = int(low & 0x1F) * 2;
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return {};
    return QDateTime(date, QTime(hour, minute, second));
}

} // namespace arkivo
