#pragma once

#include "calendar/file_result.h"
#include "controls/planner_marks.h"

#include <QByteArray>
#include <QString>

// The year planner's marks files "Data.dat", "Data2.dat" and "Data3.dat".
// Little-endian, no header and no year: 372 records, month 1 .. 12 and day
// 1 .. 31 within each month (days a month lacks included). A record:
//
//   text length n    4 bytes, signed
//   text             n bytes, no terminator
//   colour           4 bytes, $00BBGGRR
//   font field       4 bytes, written 0, ignored
//   use-colour flag  1 byte
//   own-font flag    1 byte, written 0, ignored
//   cell date        8 bytes, IEEE double, days since 30.12.1899 in the year shown
//   selected flag    1 byte
//   picture index    4 bytes, signed (-1 none)
//   spare            4 bytes, signed (-1)
//
// 31 + n bytes a record, so 11 532 bytes for marks without texts. This file
// reads and writes that layout and nothing else; it does not paint or ask.

namespace arkivo::calendar {

inline constexpr int kMarkRecordBase = 31;

struct [[nodiscard]] MarksReadResult {
    int recordsRead = 0;   // records taken into the marks, from the first on
    bool complete = false; // all 372 read
    qint64 bytesRead = 0;  // the bytes those records took
};

// Reads records into `marks` one at a time; a record is taken only when it
// was read whole. Reading stops at the end of the data, at a negative text
// length, at a text that runs past the end and at a flag byte other than 0
// or 1. Texts are UTF-8, or the Windows code page when not valid UTF-8.
MarksReadResult readMarks(const QByteArray& data, controls::PlannerMarks& marks);
// The 372 records, with the cell dates of `year` (0 for days the month lacks).
QByteArray writeMarks(const controls::PlannerMarks& marks, int year);

// The file forms. Loading a missing file changes nothing and gives Missing.
// A file that cannot be read, or is not exactly 372 whole records (cut short,
// damaged, or with bytes after the last record) gives Failed, takes nothing
// into `marks` and gives a Finnish reason ("tiedosto katkeaa 10. merkinnän
// jälkeen"). Saving replaces the file only when written whole.
FileResult loadMarksFile(const QString& path, controls::PlannerMarks& marks);
FileResult saveMarksFile(const QString& path, const controls::PlannerMarks& marks, int year);

} // namespace arkivo::calendar
