#pragma once

#include "calendar/file_result.h"
#include "calendar/text_lines.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <optional>

namespace arkivo::calendar {

// The day files: one text file per date, named by its day key ("20020522.tim")
// in the program folder, one editor line per file line. The diary and the
// week view each keep one document per editor; both follow these rules:
//   - opening a day gives the lines of its file, none when it has no file,
//     and writes nothing: looking at a day never changes its file;
//   - a change of the text with at least one line, to lines other than the
//     file holds, replaces the whole file, written to a temporary file first,
//     so a crash never leaves half a day; the lines the user did not touch
//     keep the bytes they were read from (see DayText);
//   - a text with no lines writes nothing: emptying a page keeps its file.
// It does not know about editors or dialogs: each change returns how its save
// went (a failure of a day file is `repeated` after the first until a save of
// it works again), and a file the calendar did not write is noted through
// foreignFile(), once per run.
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
    // The open day's file is neither UTF-8 nor plain Windows-1252 text.
    bool openedForeign() const { return m_text.foreign; }

    // The editor's text changed: the lines are saved by the rules above.
    // Done when the file now holds them; Untouched for no lines (or no day
    // open); Unreadable for a day whose file could not be read; Failed with
    // the system's reason when the write failed.
    FileResult linesChanged(const QStringList& lines);
    // The last save of the open day failed and no later one has worked.
    bool unsaved() const { return m_unsaved; }

    // Reads any text file of the calendar (day files, templates): nothing when
    // it is missing or cannot be read.
    static std::optional<QStringList> readLines(const QString& path);
    // Writes a text file of the calendar atomically.
    static FileResult writeLines(const QString& path, const QStringList& lines);

signals:
    void foreignFile(const QString& path);

private:
    QString m_folder;
    QString m_dayKey;
    bool m_unreadable = false;
    bool m_unsaved = false;
    DayText m_text; // what the open day's file holds
    QSet<QString> m_reported;
    QSet<QString> m_noted;
};

} // namespace arkivo::calendar
