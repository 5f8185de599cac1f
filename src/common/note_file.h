#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QTextDocument;

namespace arkivo::rtf {

// A note file's format: rich text out, rich text or plain text in. The sticky
// notes, the calendar's notes page and the tape calculator's save share it.
struct [[nodiscard]] NoteResult {
    bool ok = true;
    QString error;  // Finnish text for the error box when !ok
    QString reason; // the system's reason alone, in Finnish, for a caller with its own message
};

// Reads a note file into `document`: rich text when the file is rich text,
// else plain text (UTF-8, or the Windows code page when it is not valid
// UTF-8). A file that cannot be read, or holds binary data, leaves the
// document as it was.
NoteResult loadNote(const QString& path, QTextDocument* document);
// Writes the document as rich text whatever the name's extension; the file
// is replaced only when the whole text has been written.
NoteResult saveNote(const QString& path, const QTextDocument& document);

} // namespace arkivo::rtf
