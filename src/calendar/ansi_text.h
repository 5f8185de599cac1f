#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The calendar's plain text files (day files, schedule templates, marks texts).
// They were written in the Windows "ANSI" code page; this system writes
// UTF-8. A file that is not valid UTF-8 is read as Windows-1252, so files
// carried over from Windows open with their ä, ö and €.

namespace arkivo::calendar {

// UTF-8 (a leading byte-order mark is dropped) when the bytes are valid UTF-8, else Windows-1252.
QString decodeAnsiText(const QByteArray& bytes);
// Windows-1252 alone (0x80 is €, 0x81 and the other holes map to the same code point).
QString decodeWindows1252(const QByteArray& bytes);
// The lines of a text: CR LF, LF or CR end a line; a line break at the very end adds no empty line.
QStringList splitTextLines(const QString& text);
// UTF-8, every line ended by CR LF.
QByteArray encodeTextLines(const QStringList& lines);

} // namespace arkivo::calendar
