/*
 * Splits text and day files into lines and decodes each line on its own, choosing UTF-8 or
 * Windows-1252 per line. DayText::decode keeps each line's raw bytes next to its decoded text, at
 * the same index. DayText::encode uses those bytes to write back unchanged any line whose text is
 * still present, so a Windows-1252 line is not rewritten as UTF-8 merely by being read and saved.
 */
#include "calendar/text_lines.h"

#include "common/windows_text.h"

#include <QHash>
#include <QStringDecoder>

namespace arkivo::calendar {

namespace {

bool isControl(unsigned char b) {
    // CR and LF never reach this test, because lines are split on them first.
    return (b < 0x20 && b != '\t') || b == 0x7F;
}

// A byte Windows-1252 leaves undefined.
bool isUndefined(unsigned char b) {
    return fi::windowsChar(b) == QChar(QChar::ReplacementCharacter);
}

// True when the bytes hold at least one whole multi-byte UTF-8 letter ("ä" is C3 A4).
bool hasUtf8Sequence(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Lead bytes C2–DF start 2-byte, E0–EF 3-byte and F0–F4 4-byte sequences. Any other byte
        // is skipped, as is a lead whose sequence would run past the end.
        const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
        if (length == 0 || i + length > bytes.size())
            continue;
        bool whole = true;
        for (int k = 1; k < length; ++k)
            whole = whole && (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (whole)
            return true;
    }
    return false;
}

// Control characters (but the tab) shown as U+FFFD: an editor line cannot hold them as they are.
QString withoutControls(QString text) {
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
            c = QChar(QChar::ReplacementCharacter);
    return text;
}

// One line's text; `foreign` is set when the line is neither UTF-8 nor plain Windows-1252.
QString decodeLine(const QByteArray& bytes, bool& foreign) {
    bool controls = false;
    bool undefined = false;
    for (char c : bytes) {
        controls = controls || isControl(static_cast<unsigned char>(c));
        undefined = undefined || isUndefined(static_cast<unsigned char>(c));
    }
    // Stateless decoding keeps each line separate, so hasError speaks only of this line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // Three cases. Valid UTF-8 without control bytes is taken as UTF-8, and plain ASCII lands
    // here. Invalid UTF-8 with no whole multi-byte sequence, no control and no undefined byte is
    // taken as Windows-1252. Anything else is marked foreign: it is decoded as UTF-8 when it holds
    // a real sequence and as Windows-1252 otherwise, with controls replaced.
    if (!utf8.hasError() && !controls)
        return text;
    if (utf8.hasError() && !hasUtf8Sequence(bytes) && !controls && !undefined)
        return fi::decodeWindowsText(bytes);
    // foreign is only ever set here, never cleared, so a single such line marks the whole day.
    foreign = true;
    return withoutControls(utf8.hasError() && hasUtf8Sequence(bytes) ? text : fi::decodeWindowsText(bytes));
}

} // namespace

QStringList splitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        // CR LF counts as one break. "a\r\n\r\nb" gives "a", "", "b", and a text ending in a break
        // has no empty last line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QByteArray encodeTextLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        // Every line, the last one included, ends in CR LF.
        bytes += "\r\n";
    }
    return bytes;
}

DayText DayText::decode(const QByteArray& file) {
    DayText day;
    QByteArray data = file;
    // The UTF-8 byte-order mark is removed before splitting and remembered, so encode can write it
    // back.
    if (data.startsWith("\xEF\xBB\xBF")) {
        day.byteOrderMark = true;
        data.remove(0, 3);
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data.at(i);
        if (c != '\r' && c != '\n')
            continue;
        day.bytes << data.mid(start, i - start);
        if (c == '\r' && i + 1 < data.size() && data.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < data.size())
        day.bytes << data.mid(start);
    // bytes[i] and lines[i] describe the same line, and encode relies on that pairing.
    for (const QByteArray& line : day.bytes)
        day.lines << decodeLine(line, day.foreign);
    return day;
}

DayText DayText::encode(const QStringList& lines, QByteArray* file) const {
    // The bytes of the lines read, by their text, first read first given back.
    QHash<QString, QList<QByteArray>> kept;
    for (qsizetype i = 0; i < this->lines.size(); ++i)
        kept[this->lines[i]].append(bytes[i]);
    DayText written;
    written.byteOrderMark = byteOrderMark;
    written.lines = lines;
    QByteArray out = byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& line : lines) {
        auto found = kept.find(line);
        QByteArray lineBytes;
        // Duplicate texts take their read bytes in order. Two read lines "a" with bytes X and Y,
        // written as three "a" lines, give X, then Y, then the UTF-8 bytes.
        if (found != kept.end() && !found->isEmpty())
            lineBytes = found->takeFirst();
        else
            lineBytes = line.toUtf8();
        written.bytes << lineBytes;
        out += lineBytes;
        out += "\r\n";
    }
    *file = out;
    // The returned DayText holds the bytes actually written, so a later encode from it can reuse
    // them.
    return written;
}

} // namespace arkivo::calendar
