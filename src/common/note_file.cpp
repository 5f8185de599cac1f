/*
 * Loads and saves note files through the rich-text reader and writer. loadNote reads the whole
 * file first, then takes it as rich text when its start looks like rich text, refuses data holding
 * a zero byte, and otherwise decodes it as text with CRLF folded to LF; each success clears the
 * document's modified flag. saveNote hands the written rich text to writeWholeFile and passes that
 * call's reason on, both inside the message and alone.
 */
#include "common/note_file.h"

#include "common/finnish_format.h"
#include "common/rich_text.h"
#include "common/whole_file.h"
#include "common/windows_text.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextDocument>

namespace arkivo::rtf {

NoteResult loadNote(const QString& path, QTextDocument* document) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false,
                QStringLiteral("Tiedostoa \"%1\" ei voi avata: %2").arg(path, fi::fileError(file.errorString()))};
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {
            false,
            QStringLiteral("Tiedoston \"%1\" lukeminen epäonnistui: %2").arg(path, fi::fileError(file.errorString()))};
    if (rtf::looksLikeRtf(data)) {
        rtf::read(data, document);
        document->setModified(false);
        return {};
    }
    // A zero byte marks binary data; the test comes after the rich-text check, so only files not
    // taken as rich text can be refused for it.
    if (data.contains('\0'))
        return {false, QStringLiteral("Tiedosto \"%1\" ei ole rtf- eikä tekstitiedosto.").arg(path)};
    QString text = fi::decodeUtf8OrWindowsText(data);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    document->setPlainText(text);
    document->setModified(false);
    return {};
}

NoteResult saveNote(const QString& path, const QTextDocument& document) {
    const WriteResult written = writeWholeFile(path, rtf::write(document));
    if (!written.ok)
        return {false, QStringLiteral("Tiedostoa \"%1\" ei voi tallentaa: %2").arg(path, written.reason),
                written.reason};
    return {};
}

} // namespace arkivo::rtf
