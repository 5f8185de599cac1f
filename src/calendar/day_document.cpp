#include "calendar/day_document.h"

#include "calendar/ansi_text.h"
#include "common/windows_text.h"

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
    return splitTextLines(fi::decodeUtf8OrWindowsText(bytes));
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
    if (!QFileInfo::exists(file))
        return {};
    std::optional<QStringList> lines = readLines(file);
    m_unreadable = !lines;
    return lines.value_or(QStringList());
}

bool DayDocument::linesChanged(const QStringList& lines) {
    if (m_dayKey.isEmpty() || lines.isEmpty())
        return false;
    const QString file = path(m_dayKey);
    QString error;
    if (m_unreadable)
        error = QStringLiteral("tiedostoa ei voitu lukea, joten sen päälle ei kirjoiteta");
    else if (writeLines(file, lines, &error)) {
        m_reported.remove(file);
        return true;
    }
    if (!m_reported.contains(file)) {
        m_reported.insert(file);
        emit saveFailed(file, error);
    }
    return false;
}

} // namespace arkivo::calendar
