/*
 * Helpers for the archive layout: names of the numbered later volumes, the stamp tying a volume to
 * one run, and the turning of titles and names into stored bytes and back. All functions are free
 * and keep no state; writers use the encode side and readers the decode side. A title from
 * encodeStoredTitle decodes back through decodeStoredText, which tries UTF-8 first and falls back
 * to Windows-1252, matching the encoder's choice.
 */
#include "backup/archive_format.h"

#include "backup/native_path.h"

#include "common/windows_text.h"

#include <QStringDecoder>

#include <cstring>

namespace arkivo::backup {

QString volumeName(const QString& firstVolume, int number) {
    const int slash = firstVolume.lastIndexOf(QLatin1Char('/'));
    const int dot = firstVolume.lastIndexOf(QLatin1Char('.'));
    // A dot counts only when it comes after the last slash, so a dot in a folder name is ignored.
    // For example, "/b.d/kopio.var" with 2 gives "/b.d/kopio.002", and "/b.d/kopio" with 12 gives
    // "/b.d/kopio.012". Numbers above 999 get more than three digits, since arg() pads but never
    // cuts.
    const QString stem = dot > slash ? firstVolume.left(dot) : firstVolume;
    return stem + QStringLiteral(".%1").arg(number, 3, 10, QLatin1Char('0'));
}

int laterVolumeNumberOf(const QString& firstVolume) {
    const int slash = firstVolume.lastIndexOf(QLatin1Char('/'));
    const int dot = firstVolume.lastIndexOf(QLatin1Char('.'));
    // It needs exactly three characters after the last dot. "kopio.1234" and "kopio" give 0.
    if (dot <= slash || firstVolume.size() - dot - 1 != 3)
        return 0;
    bool digits = false;
    const int n = firstVolume.mid(dot + 1).toInt(&digits);
    // toInt() would also accept a sign or a leading space ("+12", " 12"), so the first character
    // must be a digit. Volume 1 is the first volume itself, so "kopio.001" gives 0 and "kopio.002"
    // gives 2.
    return digits && firstVolume.at(dot + 1).isDigit() && n >= 2 ? n : 0;
}

QByteArray encodeVolumeStamp(const QByteArray& runId, int number) {
    QByteArray out(kVolumeStampMarker, 8);
    // The run id is cut or padded with NUL bytes to 16, so every stamp is 8 + 16 + 4 = 28 bytes.
    out += runId.left(kVolumeRunIdSize).leftJustified(kVolumeRunIdSize, '\0');
    char n[4];
    putInt32(n, number);
    out.append(n, 4);
    return out;
}

VolumeStamp decodeVolumeStamp(const QByteArray& bytes) {
    // Any other length or marker gives the default stamp, whose empty runId means "no stamp".
    if (bytes.size() != kVolumeStampSize || memcmp(bytes.constData(), kVolumeStampMarker, 8) != 0)
        return {};
    return {bytes.mid(8, kVolumeRunIdSize), getInt32(bytes.constData() + 8 + kVolumeRunIdSize)};
}

QByteArray encodeStoredText(const QString& text) {
    return text.toUtf8();
}

QByteArray encodeStoredTitle(const QString& title) {
    QByteArray page;
    page.reserve(title.size());
    // First try one Windows-1252 byte per character; a single character the page lacks clears the
    // page, and the title goes to UTF-8.
    for (const QChar c : title) {
        const int b = fi::windowsByte(c.unicode());
        if (b < 0) {
            page.clear();
            break;
        }
        page += char(b);
    }
    // Bytes of the page that also read as UTF-8 would be read that way.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8(page);
    // The single-byte form is kept when it is not valid UTF-8, so readers take it as Windows-1252,
    // or when it reads as UTF-8 to the same title, as ASCII does. For example, "é" becomes 0xE9,
    // which is invalid UTF-8, so it is kept. "Ã©" becomes C3 A9, which reads as "é", so it is
    // stored as UTF-8 instead.
    if (title.isEmpty() || (!page.isEmpty() && (utf8.hasError() || asUtf8 == title)))
        return page.left(kMaxNameLength);
    QByteArray bytes = encodeStoredText(title);
    if (bytes.size() <= kMaxNameLength)
        return bytes;
    bytes.truncate(kMaxNameLength);
    // Drop a character whose bytes the cut split.
    qsizetype lead = bytes.size();
    // Walks back over continuation bytes (10xxxxxx) to the last lead byte. That byte's top bits
    // give the character's length: 0xC0.. means 2 bytes, 0xE0.. 3, and 0xF0.. 4.
    while (lead > 0 && (uchar(bytes[lead - 1]) & 0xc0) == 0x80)
        --lead;
    if (lead > 0 && uchar(bytes[lead - 1]) >= 0xc0) {
        const uchar first = uchar(bytes[lead - 1]);
        const qsizetype length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : 2;
        // If fewer bytes remain than the lead byte promises, the lead and its orphaned
        // continuations are dropped. A tail of E2 82, for example, is missing one byte of three,
        // so both bytes go.
        if (bytes.size() - (lead - 1) < length)
            bytes.truncate(lead - 1);
    }
    return bytes;
}

QString decodeStoredText(const QByteArray& bytes) {
    // A stateless decoder keeps no carry-over between calls, so hasError() speaks of these bytes
    // alone.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return fi::decodeWindowsText(bytes);
}

QString decodeStoredName(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // The Windows form is a drive path such as "x:\" or anything starting with a backslash. Any
    // other undecodable name keeps its bytes through the native conversion.
    const bool windowsForm = (bytes.size() >= 3 && bytes[1] == ':' && bytes[2] == '\\') || bytes.startsWith('\\');
    return windowsForm ? fi::decodeWindowsText(bytes) : fromNativeName(bytes);
}

} // namespace arkivo::backup
