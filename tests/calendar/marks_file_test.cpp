/*
 * Checks reading and writing of the planner marks file, a table of 372 records in fixed order (12
 * months × 31 days). Each record is a 4-byte text length, the text, and 27 bytes of fixed
 * little-endian fields. TableWriter builds the expected bytes without using the program's writer.
 * The tests compare readMarks, writeMarks and the file-level load and save against those bytes,
 * and also cover truncated and corrupt input and file errors.
 */
#include "calendar/marks_file.h"

#include "common/day_number.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

using namespace arkivo;
using controls::PlannerMarks;

namespace {

// Builds a marks file field by field after the layout table, independently
// of the program's writer: texts given as raw bytes (Windows-1252 here).
struct TableWriter {
    // Collects the file bytes; every integer goes in little-endian.
    QByteArray out;
    void int32(qint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    }
    // With an empty text a record is 31 bytes: 4 length, 4 color, 4 font, 1 and 1 flags, 8 date, 1
    // selected, 4 picture and 4 spare. That is why later offsets step by 31.
    void record(const QByteArray& text, qint32 color, bool useColor, double date, quint8 selected = 0,
                qint32 picture = -1, qint32 spare = -1) {
        int32(qint32(text.size()));
        out.append(text);
        int32(color);
        int32(0x1234); // font field: meaningless, must be ignored
        out.append(char(useColor));
        out.append(char(1)); // own-font flag: ignored on reading
        // The double's raw bits are copied and stored little-endian, so the date goes into the
        // file exactly.
        quint64 bits;
        std::memcpy(&bits, &date, 8);
        char b[8];
        qToLittleEndian(bits, b);
        out.append(b, 8);
        out.append(char(selected));
        int32(picture);
        int32(spare);
    }
    void emptyRecords(int count) {
        for (int i = 0; i < count; ++i)
            record({}, 0, false, 0.0);
    }
};

} // namespace

TEST(MarksFile, WindowsFileWithTextsAndColorLoads) {
    TableWriter w;
    // indexOf(5, 1) empty records fill every cell before 1 May, so the next record lands on that
    // cell.
    w.emptyRecords(PlannerMarks::indexOf(5, 1)); // up to 1 May
    w.record("Vappu \xe4l\xe4 unohda", 0x0000FF, true, 37377.0, 1, 7, 9);
    // Count check: indexOf(5,1) + 1 + (kCount - indexOf(5,1) - 2) leaves exactly one record, the
    // last one, for 31 December.
    w.emptyRecords(PlannerMarks::kCount - PlannerMarks::indexOf(5, 1) - 2);
    w.record("Uudenvuodenaatto, p\xe4\xe4ttyy", 0x00FF00, false, 37621.0);
    PlannerMarks marks;
    const auto result = calendar::readMarks(w.out, marks);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(marks.at(5, 1).text, QStringLiteral("Vappu älä unohda"));
    EXPECT_EQ(marks.at(5, 1).color, 0x0000FF);
    EXPECT_TRUE(marks.at(5, 1).useColor);
    // Fields the program never sets are kept as read.
    EXPECT_TRUE(marks.at(5, 1).selected);
    EXPECT_EQ(marks.at(5, 1).picture, 7);
    EXPECT_EQ(marks.at(5, 1).spare, 9);
    EXPECT_EQ(marks.at(12, 31).text, QStringLiteral("Uudenvuodenaatto, päättyy"));
    EXPECT_FALSE(marks.at(12, 31).useColor);
    // A cell read from an empty record compares equal to a default mark.
    EXPECT_EQ(marks.at(1, 1), controls::PlannerMark{});
}

TEST(MarksFile, MarksWithoutTextsAreTheLayoutsSizeAndLoadBackUnchanged) {
    PlannerMarks marks;
    marks.at(3, 14).color = 0x00C0FF;
    marks.at(3, 14).useColor = true;
    const QByteArray data = calendar::writeMarks(marks, 2002);
    // 372 records with empty texts at 31 bytes each: 372 × 31 = 11532.
    ASSERT_EQ(data.size(), 11532);
    EXPECT_EQ(data, [&] {
        // The same marks through the table writer, with 2002's cell dates.
        TableWriter w;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                const QDate date(2002, m, d);
                const bool marked = m == 3 && d == 14;
                // Cells such as 30 February have no valid date and get 0.0.
                w.record({}, marked ? 0x00C0FF : 0, marked, date.isValid() ? toDayNumber(date) : 0.0);
            }
        // The writer writes zeros where the table writer put test values.
        for (int i = 0; i < PlannerMarks::kCount; ++i) {
            // Offset 8 is the font field (after length and color) and offset 13 the own-font flag.
            // This holds only because every text is empty, so each record is exactly 31 bytes.
            std::memset(w.out.data() + i * 31 + 8, 0, 4);
            w.out[i * 31 + 13] = 0;
        }
        return w.out;
    }());
    PlannerMarks loaded;
    // The file's empty record for 7 July must overwrite this, so the equality below shows that
    // reading replaces every cell.
    loaded.at(7, 7).text = QStringLiteral("replaced by the file");
    EXPECT_TRUE(calendar::readMarks(data, loaded).complete);
    EXPECT_EQ(loaded, marks);
}

TEST(MarksFile, TextsRoundTripAsUtf8AndNonExistentDaysKeepTheirMarks) {
    PlannerMarks marks;
    // 30 February is a cell of its own even though that date never exists, and its mark must
    // survive the round trip.
    marks.at(2, 30).text = QStringLiteral("Helmikuun kolmaskymmenes €");
    marks.at(2, 30).color = 0x123456;
    marks.at(2, 30).useColor = true;
    marks.at(6, 24).text = QStringLiteral("Juhannus");
    marks.at(6, 24).picture = 3;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data2.dat"));
    ASSERT_TRUE(calendar::saveMarksFile(path, marks, 2004).done());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains(QStringLiteral("Helmikuun kolmaskymmenes €").toUtf8()));
    // Only the two texts add to the base size: the UTF-8 bytes of the first, plus 8 for
    // "Juhannus".
    EXPECT_EQ(bytes.size(), 11532 + QStringLiteral("Helmikuun kolmaskymmenes €").toUtf8().size() + 8);
    PlannerMarks loaded;
    EXPECT_TRUE(calendar::loadMarksFile(path, loaded).done());
    EXPECT_EQ(loaded, marks);
}

TEST(MarksFile, DamagedFilesKeepTheWholeRecordsReadAndStop) {
    const QByteArray good = [] {
        TableWriter w;
        // The 3-byte text makes the first record 34 bytes; every later record is 31.
        w.record("eka", 0xFF, true, 0.0);
        w.emptyRecords(PlannerMarks::kCount - 1);
        return w.out;
    }();
    auto withRecordTwoLength = [&](qint32 n) {
        QByteArray bad = good;
        qToLittleEndian(n, bad.data() + 34); // second record starts after 31 + 3 bytes
        return bad;
    };
    // recordsRead counts whole records kept. For example, 34 + 31 × 9 bytes holds the first record
    // and nine empty ones, giving 10, and 12 more bytes are not enough for an eleventh.
    struct Case {
        const char* name;
        QByteArray data;
        int recordsRead;
    } cases[] = {
        {"empty file", QByteArray(), 0},
        {"shorter than 372 records", good.left(34 + 31 * 9), 10},
        {"cut inside a record", good.left(34 + 31 * 9 + 12), 10},
        {"negative text length", withRecordTwoLength(-5), 1},
        {"text past the end", withRecordTwoLength(1 << 30), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlannerMarks marks;
        // No damaged case reaches the last cell, so this text shows the read stops without
        // clearing the cells after it.
        marks.at(12, 31).text = QStringLiteral("kept");
        const auto result = calendar::readMarks(c.data, marks);
        EXPECT_FALSE(result.complete);
        EXPECT_EQ(result.recordsRead, c.recordsRead);
        // "eka" appears only when the first record was read; with no record read the cell keeps
        // its empty default.
        EXPECT_EQ(marks.at(1, 1).text, c.recordsRead ? QStringLiteral("eka") : QString());
        EXPECT_EQ(marks.at(12, 31).text, QStringLiteral("kept"));
    }
}

TEST(MarksFile, FileFormsReportMissingUnreadableAndUnwritable) {
    QTemporaryDir dir;
    PlannerMarks marks;
    marks.at(1, 2).text = QStringLiteral("pysyy");
    EXPECT_EQ(calendar::loadMarksFile(dir.filePath(QStringLiteral("Data.dat")), marks).status,
              calendar::FileResult::Status::Missing);
    QFile empty(dir.filePath(QStringLiteral("Data3.dat")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // An empty file is a failure with its own reason rather than Missing, and loading it must not
    // write anything back.
    const calendar::FileResult emptyRead = calendar::loadMarksFile(empty.fileName(), marks);
    EXPECT_EQ(emptyRead.status, calendar::FileResult::Status::Failed);
    EXPECT_EQ(emptyRead.reason, QStringLiteral("tiedosto on tyhjä"));
    EXPECT_EQ(QFileInfo(empty.fileName()).size(), 0); // nothing written back
    // Saving into a folder that does not exist makes the save fail.
    EXPECT_EQ(calendar::saveMarksFile(dir.filePath(QStringLiteral("no/such/folder/Data.dat")), marks, 2002).status,
              calendar::FileResult::Status::Failed);
    // None of the failed loads or saves changed the marks in memory.
    EXPECT_EQ(marks.at(1, 2).text, QStringLiteral("pysyy"));
}
