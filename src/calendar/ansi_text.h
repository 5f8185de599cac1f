#pragma once

#include <QByteArray>
#include <QList>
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

// A day file as read: the text of each line and the bytes it came from, so
// that a save can give back every line the user did not touch as it was.
// Each line is read on its own: UTF-8 where it is valid, Windows-1252 where
// it is plainly that (a line added by another editor in a UTF-8 file). A
// line that is neither (UTF-8 cut in the middle of a letter, control bytes of
// a binary file) is shown as well as it can be, unreadable bytes as U+FFFD,
// and the file is marked as not written by the calendar.
struct DayText {
    QStringList lines;
    QList<QByteArray> bytes; // each line's bytes, without its line break
    bool byteOrderMark = false;
    bool foreign = false; // some line is neither UTF-8 nor plain Windows-1252

    static DayText decode(const QByteArray& file);
    // The file for `lines`: a line equal to a line read keeps that line's
    // bytes, any other is UTF-8; every line ends in CR LF, and a file read
    // with a byte-order mark keeps it. The result holds what was written.
    DayText encode(const QStringList& lines, QByteArray* file) const;
};

} // namespace arkivo::calendar
