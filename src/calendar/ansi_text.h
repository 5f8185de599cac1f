#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The calendar's plain text files (day files, schedule templates, marks texts).
// They were written in the Windows "ANSI" code page; this system writes
// UTF-8 and reads them with fi::decodeUtf8OrWindowsText.

namespace arkivo::calendar {

// The lines of a text: CR LF, LF or CR end a line; a line break at the very end adds no empty line.
QStringList splitTextLines(const QString& text);
// UTF-8, every line ended by CR LF.
QByteArray encodeTextLines(const QStringList& lines);

} // namespace arkivo::calendar
