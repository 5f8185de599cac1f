/*
 * Turns the bytes of a program file into text: UTF-8 when they decode without error, otherwise
 * Windows-1252, or Latin-1 when that codec is unavailable.
 */
#include "common/file_text.h"

#include <QStringDecoder>

namespace arkivo {

QString decodeFileText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1252("windows-1252");
    return cp1252.isValid() ? cp1252.decode(bytes) : QString::fromLatin1(bytes);
}

} // namespace arkivo
