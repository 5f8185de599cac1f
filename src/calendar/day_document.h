#pragma once

#include <QDate>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <optional>

namespace arkivo::calendar {

// The day files: one text file per date, named by its day key ("20020522.tim")
// in the program folder, one editor line per file line. The diary and the
// week view each keep one document per editor; both follow these rules:
//   - opening a day gives the lines of its file, none when it has no file;
//   - a change of the text with at least one line replaces the whole file,
//     written to a temporary file first, so a crash never leaves half a day;
//   - a text with no lines writes nothing: emptying a page keeps its file.
// It does not know about editors or dialogs: a save that fails is reported
// through saveFailed(), once per day file until a save of it works again.
class DayDocument : public QObject {
    Q_OBJECT
public:
    explicit DayDocument(const QString& folder, QObject* parent = nullptr);

    static QString dayKey(const QDate& date);       // "20020522"
    static QString fileName(const QString& dayKey); // "20020522.tim"
    QString path(const QString& dayKey) const;
    QString folder() const { return m_folder; }

    // Opens a day and returns its lines. A file that exists but cannot be read
    // gives no lines, and that day is not written over while it stays open.
    QStringList open(const QString& dayKey);
    QString dayKey() const { return m_dayKey; }
    bool openedUnreadable() const { return m_unreadable; }

    // The editor's text changed: the lines are saved by the rules above.
    // True when the file now holds them.
    bool linesChanged(const QStringList& lines);

    // Reads any text file of the calendar (day files, templates): nothing when
    // it is missing or cannot be read.
    static std::optional<QStringList> readLines(const QString& path);
    // Writes a text file of the calendar atomically; an error text on failure.
    static bool writeLines(const QString& path, const QStringList& lines, QString* error);

signals:
    void saveFailed(const QString& path, const QString& error);

private:
    QString m_folder;
    QString m_dayKey;
    bool m_unreadable = false;
    QSet<QString> m_reported;
};

} // namespace arkivo::calendar
