#pragma once

#include <QByteArrayView>
#include <QString>

// Text in the Windows code page 1252, as Windows programs wrote notes, rich
// text, day files and marks: Latin-1, except that 0x80..0x9F hold the euro
// sign, typographic quotes and dashes, Š, Ž, Œ and the like. The five bytes
// the page leaves undefined read as U+FFFD.

namespace arkivo::fi {

QChar windowsChar(unsigned char byte);
QString decodeWindowsText(QByteArrayView bytes);
// The code-page byte of a character, or -1 when the page has none.
int windowsByte(char16_t ch);

// A text file of this system or of the Windows program: UTF-8 (a leading
// byte-order mark dropped) when the bytes are valid UTF-8, else Windows-1252,
// so that files carried over from Windows open with their ä, ö and €.
QString decodeUtf8OrWindowsText(QByteArrayView bytes);

} // namespace arkivo::fi
