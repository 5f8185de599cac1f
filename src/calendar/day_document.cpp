#include "calendar/day_document.h"

#include "calendar/ansi_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace arkivo::calendar {

DayDocument::DayDocument(const QString& folder, QObject* parent) : QObject(parent), m_folder(folder) {}

QString DayDocument::dayKey(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString DayDocument::fileName(const QString& dayKey) {
    return dayKey + QStringLiteral(".tim");
}

QString DayDocument::path(const QString& dayKey) const {
    return QDir(m_folder).filePath(fileName(dayKey));
}

std::optional<QStringList> DayDocument::readLines(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return DayText::decode(bytes).lines;
}

bool DayDocument::writeLines(const QString& path, const QStringList& lines, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = encodeTextLines(lines);
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
    }
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

QStringList DayDocument::open(const QString& dayKey) {
    m_dayKey = dayKey;
    const QString file = path(dayKey);
    m_unreadable = false;
    m_unsaved = false;
    m_text = DayText();
    if (!QFileInfo::exists(file))
        return {};
    QFile in(file);
    QByteArray bytes;
    if (QFileInfo(file).isFile() && in.open(QIODevice::ReadOnly))
        bytes = in.readAll();
    if (!in.isOpen() || in.error() != QFileDevice::NoError) {
        m_unreadable = true;
        return {};
    }
    m_text = DayText::decode(bytes);
    if (m_text.foreign && !m_noted.contains(file)) {
        m_noted.insert(file);
        emit foreignFile(file);
    }
    return m_text.lines;
}

bool DayDocument::linesChanged(const QStringList& lines) {
    if (m_dayKey.isEmpty() || lines.isEmpty())
        return false;
    const QString file = path(m_dayKey);
    if (!m_unsaved && lines == m_text.lines)
        return true; // the file holds them already
    if (m_unreadable) {
        // A file nobody could read is never written over: its text was not seen.
        m_unsaved = true;
        if (!m_reported.contains(file)) {
            m_reported.insert(file);
            emit unreadableEdited(file);
        }
        return false;
    }
    QByteArray bytes;
    const DayText written = m_text.encode(lines, &bytes);
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) {
        m_text = written;
        m_unsaved = false;
        m_reported.remove(file);
        return true;
    }
    const QString error = out.errorString();
    out.cancelWriting();
    m_unsaved = true;
    if (!m_reported.contains(file)) {
        m_reported.insert(file);
        emit saveFailed(file, error);
    }
    return false;
}

} // namespace arkivo::calendar
