#pragma once

#include <QString>

namespace arkivo::calendar {

// How reading or writing one of the calendar's files went (day files,
// templates, the year planner's marks). The calendar's file code reports
// every outcome this one way and opens no boxes; the window says what a
// failure means to the user, with `reason` in its message.
struct [[nodiscard]] FileResult {
    enum class Status {
        Done,       // read or written
        Missing,    // a load found no file: nothing changed, and no error
        Untouched,  // nothing to write (an emptied page keeps its file)
        Unreadable, // the file could not be read, so it is not written over
        Failed,     // reading or writing failed; `reason` says why
    };
    Status status = Status::Done;
    QString reason;
    // The same failure of the same file was reported before and has not been
    // mended since: the user was told already.
    bool repeated = false;

    bool done() const { return status == Status::Done; }
    bool failed() const { return status == Status::Unreadable || status == Status::Failed; }
    // A failure the user has not yet been told of.
    bool tell() const { return failed() && !repeated; }

    static FileResult fail(const QString& why) { return {Status::Failed, why}; }
};

} // namespace arkivo::calendar
