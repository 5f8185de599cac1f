/*
 * Maps between Windows-1252 bytes and Unicode. Bytes below 0x80 and from 0xA0 up keep their value
 * as the code point, and kHigh supplies 0x80..0x9F. decodeUtf8OrWindowsText tries UTF-8 first and
 * falls back to this page.
 */
#include "common/windows_text.h"

#include <QStringDecoder>

namespace arkivo::fi {

namespace {

// 0x80..0x9F; the rest of the page is Latin-1.
constexpr char16_t kHigh[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

} // namespace

QChar windowsChar(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHigh[byte - 0x80]);
    return QChar(byte);
}

QString decodeWindowsText(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text += windowsChar(static_cast<unsigned char>(b));
    return text;
}

int windowsByte(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch && ch != 0xFFFD)
            return 0x80 + i;
    return -1;
}

QString decodeUtf8OrWindowsText(QByteArrayView bytes) {
    // The whole input is decoded in one call, and any invalid sequence shows in hasError.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return decodeWindowsText(bytes);
    // The byte-order mark is dropped only on the UTF-8 path.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace arkivo::fi
