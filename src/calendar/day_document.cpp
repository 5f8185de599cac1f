/*
 * Keeps one day's text file in step with an editor. open() reads and decodes the file into m_text
 * and resets the per-day flags. linesChanged() compares each new text with m_text and rewrites the
 * whole file only when the text differs or an earlier save failed. The static helpers read and
 * write any calendar text file through the same byte helpers. open() must come first: until then
 * m_dayKey is empty and every change is Untouched.
 */
#include "calendar/day_document.h"

#include "calendar/text_lines.h"
#include "common/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace arkivo::calendar {

namespace {

// The whole file, or nothing when it is no regular file or cannot be read.
std::optional<QByteArray> readFileBytes(const QString& path) {
    QFile file(path);
    // Checking isFile first turns directories and other non-regular paths into "nothing" instead
    // of an open attempt.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll can stop short on an I/O error, and this check keeps a partial read from passing as
    // the whole file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Writes the file whole or not at all.
FileResult writeFileBytes(const QString& path, const QByteArray& bytes) {
    const WriteResult written = writeWholeFile(path, bytes);
    return written.ok ? FileResult{} : FileResult::fail(written.reason);
}

} // namespace

DayDocument::DayDocument(const QString& folder, QObject* parent) : QObject(parent), m_folder(folder) {}

QString DayDocument::dayKey(const QDate& date) {
    // The parts are zero-padded, so keys of equal length sort in date order.
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString DayDocument::fileName(const QString& dayKey) {
    return dayKey + QStringLiteral(".tim");
}

QString DayDocument::path(const QString& dayKey) const {
    return QDir(m_folder).filePath(fileName(dayKey));
}

std::optional<QStringList> DayDocument::readLines(const QString& path) {
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    // Only the lines are returned; the decoded foreign flag and kept bytes are dropped.
    return DayText::decode(*bytes).lines;
}

FileResult DayDocument::writeLines(const QString& path, const QStringList& lines) {
    return writeFileBytes(path, encodeTextLines(lines));
}

QStringList DayDocument::open(const QString& dayKey) {
    // All per-day state is reset before any early return, so a missing or unreadable file leaves
    // nothing of the previous day behind.
    m_dayKey = dayKey;
    const QString file = path(dayKey);
    m_unreadable = false;
    m_unsaved = false;
    m_text = DayText();
    // A missing file is an ordinary empty day, not an unreadable one: its first non-empty change
    // creates the file.
    if (!QFileInfo::exists(file))
        return {};
    const std::optional<QByteArray> bytes = readFileBytes(file);
    if (!bytes) {
        m_unreadable = true;
        return {};
    }
    m_text = DayText::decode(*bytes);
    // m_noted lives as long as the document, so reopening the same foreign file signals only once.
    if (m_text.foreign && !m_noted.contains(file)) {
        m_noted.insert(file);
        emit foreignFile(file);
    }
    return m_text.lines;
}

FileResult DayDocument::linesChanged(const QStringList& lines) {
    if (m_dayKey.isEmpty() || lines.isEmpty())
        return {FileResult::Status::Untouched};
    const QString file = path(m_dayKey);
    // m_unsaved forces a retry even when the lines equal what was last read.
    if (!m_unsaved && lines == m_text.lines)
        return {}; // the file holds them already
    FileResult result;
    if (m_unreadable) {
        // A file nobody could read is never written over: its text was not seen.
        result.status = FileResult::Status::Unreadable;
    } else {
        QByteArray bytes;
        // Encoding starts from the old m_text so untouched lines keep their bytes; the result
        // becomes m_text only after the write succeeds.
        const DayText written = m_text.encode(lines, &bytes);
        result = writeFileBytes(file, bytes);
        if (result.done()) {
            m_text = written;
            m_unsaved = false;
            // Forgetting the path means the next failure is reported as new again.
            m_reported.remove(file);
            return result;
        }
    }
    // Unreadable and failed writes both mark the day unsaved. A first failure gives repeated
    // false, a second gives true, and after a success it is false again.
    m_unsaved = true;
    result.repeated = m_reported.contains(file);
    m_reported.insert(file);
    return result;
}

} // namespace arkivo::calendar
