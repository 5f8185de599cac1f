#pragma once

#include <QByteArray>
#include <QString>

namespace arkivo {

// Texts in the program's own files (day files, marks files) are written as
// UTF-8. Files made by the Windows program hold the Windows code page, so a
// text that is not valid UTF-8 is read as Windows-1252 ("p\xe4iv\xe4" -> "päivä").
QString decodeFileText(const QByteArray& bytes);
inline QByteArray encodeFileText(const QString& text) {
    return text.toUtf8();
}

} // namespace arkivo
