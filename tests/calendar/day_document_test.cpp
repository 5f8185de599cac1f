/*
 * Tests the reading and writing of one day's text file, and the text helpers under it. The helpers
 * decode bytes as UTF-8 or else as Windows-1252, split text on CR LF, LF or a lone CR, and join
 * lines with CR LF after each. DayDocument names a file by its day key, opens it into lines, and
 * writes only when the lines given to linesChanged differ from the file and are not empty. Its
 * FileResult says whether the write was done and whether a failure should be told, which happens
 * once per file and again after a success. Lines the user left alone keep their bytes as they were
 * read.
 */
#include "calendar/day_document.h"
#include "calendar/text_lines.h"
#include "common/windows_text.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "test_names.h"

using namespace arkivo::calendar;

namespace {

// Gives "<missing>" for a file that cannot be opened, so a missing file fails the comparison
// instead of matching empty content.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(AnsiText, Utf8OrElseWindows1252) {
    EXPECT_EQ(arkivo::fi::decodeUtf8OrWindowsText(QByteArray("P\xC3\xA4iv\xC3\xA4 \xE2\x82\xAC")),
              QStringLiteral("Päivä €"));
    EXPECT_EQ(arkivo::fi::decodeUtf8OrWindowsText(QByteArray("\xEF\xBB\xBFok")), QStringLiteral("ok"));
    // Made on Windows: ä is E4, ö F6, € 80, and none of them is valid UTF-8 here.
    EXPECT_EQ(arkivo::fi::decodeUtf8OrWindowsText(QByteArray("P\xE4iv\xE4 \xF6ljy \x80 \x96")),
              QStringLiteral("Päivä öljy € –"));
}

// An empty text gives no lines, and a final line break adds no empty line, while "a\r\n\r\n" keeps
// one empty line. Plain LF and a lone CR break lines too.
TEST(AnsiText, LinesSplitAndJoinWithCrLf) {
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\rb", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitTextLines(c.text), c.lines) << c.text.toStdString();
    // Joining writes UTF-8 and puts CR LF after every line, the last and the empty one included.
    EXPECT_EQ(encodeTextLines({"ä", "", "b"}), QByteArray("\xC3\xA4\r\n\r\nb\r\n"));
}

class DayDocumentTest : public testing::Test {
protected:
    QTemporaryDir dir;
    DayDocument doc{dir.path()};
    QString file(const char* key) { return dir.filePath(QString::fromLatin1(key) + QStringLiteral(".tim")); }
};

TEST_F(DayDocumentTest, NamesFilesByDayKey) {
    EXPECT_EQ(DayDocument::dayKey(QDate(2002, 5, 22)), QStringLiteral("20020522"));
    EXPECT_EQ(doc.path(QStringLiteral("20020522")), file("20020522"));
}

// An empty list of lines is not written, so emptying the editor leaves the file whole. A single
// character replaces all of the file.
TEST_F(DayDocumentTest, EmptiedTextWritesNothingAndOneCharacterReplacesTheFile) {
    writeBytes(file("20020522"), "Hammasl\xE4\xE4k\xE4ri klo 9\r\nKauppa\r\n");
    EXPECT_EQ(doc.open(QStringLiteral("20020522")), (QStringList{"Hammaslääkäri klo 9", "Kauppa"}));

    EXPECT_FALSE(doc.linesChanged({}).done());
    EXPECT_EQ(fileBytes(file("20020522")), QByteArray("Hammasl\xE4\xE4k\xE4ri klo 9\r\nKauppa\r\n"));
    EXPECT_EQ(doc.open(QStringLiteral("20020522")).size(), 2);

    EXPECT_TRUE(doc.linesChanged({"x"}).done());
    EXPECT_EQ(fileBytes(file("20020522")), QByteArray("x\r\n"));
    // Written in UTF-8 and read back as such.
    EXPECT_TRUE(doc.linesChanged({"Hammaslääkäri", ""}).done());
    EXPECT_EQ(fileBytes(file("20020522")), QByteArray("Hammasl\xC3\xA4\xC3\xA4k\xC3\xA4ri\r\n\r\n"));
    EXPECT_EQ(doc.open(QStringLiteral("20020522")), (QStringList{"Hammaslääkäri", ""}));
}

// Opening a day with no file does not create it. The first edit writes the file, with no temporary
// file left in the folder.
TEST_F(DayDocumentTest, DayWithoutFileIsEmptyAndIsCreatedOnTyping) {
    EXPECT_TRUE(doc.open(QStringLiteral("20261212")).isEmpty());
    EXPECT_FALSE(QFile::exists(file("20261212")));
    EXPECT_TRUE(doc.linesChanged({"a"}).done());
    EXPECT_EQ(fileBytes(file("20261212")), QByteArray("a\r\n"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).size() == 1); // no temporary file left
}

// The document's folder does not exist, so every write fails. Only the first failure for a file is
// to be told, so failures stay at one after two edits. A new day is told again, giving two. After
// one successful write, the next failure is told again, giving three.
TEST_F(DayDocumentTest, UnwritableFileIsReportedOncePerFileAndRetried) {
    // A folder in the way of the day file: as a read-only folder or a full disk, the write fails.
    QDir(dir.path()).mkpath(QStringLiteral("blocked"));
    DayDocument blocked(dir.filePath(QStringLiteral("blocked/missing-folder")));
    // The failures to tell, with the file each is about.
    QList<std::pair<QString, arkivo::calendar::FileResult>> failed;
    const auto change = [&](const QStringList& lines) {
        const arkivo::calendar::FileResult saved = blocked.linesChanged(lines);
        if (saved.tell())
            failed.append({blocked.path(blocked.dayKey()), saved});
        return saved.done();
    };
    blocked.open(QStringLiteral("20261212"));
    EXPECT_FALSE(change({"a"}));
    EXPECT_FALSE(change({"ab"}));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].first.endsWith(QStringLiteral("20261212.tim")));
    EXPECT_EQ(failed[0].second.status, arkivo::calendar::FileResult::Status::Failed);
    EXPECT_FALSE(failed[0].second.reason.isEmpty());
    blocked.open(QStringLiteral("20261213"));
    EXPECT_FALSE(change({"a"}));
    EXPECT_EQ(failed.size(), 2);
    // Once the folder exists the next change is written, and a later failure is told again.
    QDir(dir.path()).mkpath(QStringLiteral("blocked/missing-folder"));
    EXPECT_TRUE(change({"abc"}));
    QDir(dir.filePath(QStringLiteral("blocked/missing-folder"))).removeRecursively();
    EXPECT_FALSE(change({"abcd"}));
    EXPECT_EQ(failed.size(), 3);
}

// A day that could not be read reports Unreadable for every edit but tells only once. The text
// counts as unsaved, and the folder in its place stays as it was.
TEST_F(DayDocumentTest, UnreadableDayIsEmptyAndNotWrittenOver) {
    // A folder named as the day file cannot be read as text.
    QDir(dir.path()).mkpath(QStringLiteral("20261212.tim"));
    EXPECT_TRUE(doc.open(QStringLiteral("20261212")).isEmpty());
    EXPECT_TRUE(doc.openedUnreadable());
    const arkivo::calendar::FileResult first = doc.linesChanged({"a"});
    const arkivo::calendar::FileResult second = doc.linesChanged({"ab"});
    EXPECT_EQ(first.status, arkivo::calendar::FileResult::Status::Unreadable);
    EXPECT_EQ(second.status, arkivo::calendar::FileResult::Status::Unreadable);
    EXPECT_TRUE(first.tell());
    EXPECT_FALSE(second.tell()); // told once
    EXPECT_TRUE(doc.unsaved());
    EXPECT_TRUE(QFileInfo(file("20261212")).isDir());
}

// Day files the calendar did not write. Opening one and leaving it unchanged
// (the editor hands back the lines it was given) leaves every byte as it was;
// each line shows as well as it can.
struct OddFile {
    const char* name;
    QByteArray bytes;
    QStringList shown;
    bool foreign;
};

class OddDayFiles : public DayDocumentTest, public testing::WithParamInterface<OddFile> {};

// Handing back the lines just read must count as done without rewriting, and the empty list must
// not write. After both, the file still holds exactly the bytes written.
TEST_P(OddDayFiles, OpenAndCloseLeaveTheFileByteForByte) {
    const OddFile& c = GetParam();
    writeBytes(file("20020522"), c.bytes);
    QSignalSpy foreign(&doc, &DayDocument::foreignFile);
    const QStringList lines = doc.open(QStringLiteral("20020522"));
    EXPECT_EQ(lines, c.shown);
    EXPECT_EQ(doc.openedForeign(), c.foreign);
    EXPECT_EQ(foreign.size(), c.foreign ? 1 : 0);
    EXPECT_TRUE(doc.linesChanged(lines).done()); // the file holds them already
    EXPECT_FALSE(doc.linesChanged({}).done());
    EXPECT_EQ(fileBytes(file("20020522")), c.bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// 4096 bytes of a fixed pattern, so the expected lines can be computed by DayText::decode from the
// same bytes.
QByteArray binary() {
    QByteArray b(4096, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 37 + 11) & 0xFF);
    return b;
}

// A file cut inside a UTF-8 character, or binary bytes, is foreign and shows the replacement
// character where a sequence is broken. A Windows-1252 line inside a UTF-8 file, a no-break space
// in either encoding, a byte-order mark and CR-only breaks are read without being foreign.
INSTANTIATE_TEST_SUITE_P(
    DayDocument, OddDayFiles,
    testing::Values(OddFile{"CutUtf8",
                            "Hammasl\xC3\xA4\xC3\xA4k\xC3\xA4ri\r\nP\xC3\xA4iv\xC3",
                            {"Hammaslääkäri", "Päiv\uFFFD"},
                            true},
                    OddFile{"Windows1252LineInUtf8",
                            "Kauppa \xE2\x82\xAC\r\nHammasl\xE4\xE4k\xE4ri\r\n",
                            {"Kauppa €", "Hammaslääkäri"},
                            false},
                    OddFile{"Binary", binary(), DayText::decode(binary()).lines, true},
                    OddFile{"NoBreakSpace",
                            "klo\xC2\xA0"
                            "9 kokous\r\n",
                            {"klo\u00A09 kokous"},
                            false},
                    OddFile{"Windows1252NoBreakSpace",
                            "klo\xA0"
                            "9\r\n",
                            {"klo\u00A09"},
                            false},
                    OddFile{"Utf8WithByteOrderMark", "\xEF\xBB\xBFp\xC3\xA4iv\xC3\xA4\r\n", {"päivä"}, false},
                    OddFile{"CarriageReturnsOnly", "eka\rtoka\r\rkolmas", {"eka", "toka", "", "kolmas"}, false}),
    arkivo::test::ByName());

// After a line is inserted, the byte-order mark and the Windows-1252 line are kept, the new line
// is written in UTF-8, and the lone LF and the missing last break become CR LF.
TEST_F(DayDocumentTest, AnEditKeepsTheLinesNotTouchedAsTheyWereRead) {
    // A UTF-8 file with a line added by a Windows editor, and a BOM.
    writeBytes(file("20020522"), "\xEF\xBB\xBFKauppa \xE2\x82\xAC\r\nHammasl\xE4\xE4k\xE4ri\nloppu");
    QStringList lines = doc.open(QStringLiteral("20020522"));
    lines.insert(1, QStringLiteral("uusi ä"));
    EXPECT_TRUE(doc.linesChanged(lines).done());
    EXPECT_EQ(fileBytes(file("20020522")),
              QByteArray("\xEF\xBB\xBFKauppa \xE2\x82\xAC\r\nuusi \xC3\xA4\r\nHammasl\xE4\xE4k\xE4ri\r\nloppu\r\n"));
    // The kept line stays as read through later saves, until the user changes it.
    lines.removeFirst();
    EXPECT_TRUE(doc.linesChanged(lines).done());
    EXPECT_EQ(fileBytes(file("20020522")),
              QByteArray("\xEF\xBB\xBFuusi \xC3\xA4\r\nHammasl\xE4\xE4k\xE4ri\r\nloppu\r\n"));
    // Changing the Windows-1252 line makes it be written in UTF-8.
    lines[1] = QStringLiteral("Hammaslääkäri klo 9");
    EXPECT_TRUE(doc.linesChanged(lines).done());
    EXPECT_EQ(fileBytes(file("20020522")),
              QByteArray("\xEF\xBB\xBFuusi \xC3\xA4\r\nHammasl\xC3\xA4\xC3\xA4k\xC3\xA4ri klo 9\r\nloppu\r\n"));
}

} // namespace
