#include "calendar/ansi_text.h"
#include "calendar/day_document.h"
#include "common/windows_text.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arkivo::calendar;

namespace {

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

TEST_F(DayDocumentTest, EmptiedTextWritesNothingAndOneCharacterReplacesTheFile) {
    writeBytes(file("20020522"), "Hammasl\xE4\xE4k\xE4ri klo 9\r\nKauppa\r\n");
    EXPECT_EQ(doc.open(QStringLiteral("20020522")), (QStringList{"Hammaslääkäri klo 9", "Kauppa"}));

    EXPECT_FALSE(doc.linesChanged({}));
    EXPECT_EQ(fileBytes(file("20020522")), QByteArray("Hammasl\xE4\xE4k\xE4ri klo 9\r\nKauppa\r\n"));
    EXPECT_EQ(doc.open(QStringLiteral("20020522")).size(), 2);

    EXPECT_TRUE(doc.linesChanged({"x"}));
    EXPECT_EQ(fileBytes(file("20020522")), QByteArray("x\r\n"));
    // Written in UTF-8 and read back as such.
    EXPECT_TRUE(doc.linesChanged({"Hammaslääkäri", ""}));
    EXPECT_EQ(fileBytes(file("20020522")), QByteArray("Hammasl\xC3\xA4\xC3\xA4k\xC3\xA4ri\r\n\r\n"));
    EXPECT_EQ(doc.open(QStringLiteral("20020522")), (QStringList{"Hammaslääkäri", ""}));
}

TEST_F(DayDocumentTest, DayWithoutFileIsEmptyAndIsCreatedOnTyping) {
    EXPECT_TRUE(doc.open(QStringLiteral("20261212")).isEmpty());
    EXPECT_FALSE(QFile::exists(file("20261212")));
    EXPECT_TRUE(doc.linesChanged({"a"}));
    EXPECT_EQ(fileBytes(file("20261212")), QByteArray("a\r\n"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).size() == 1); // no temporary file left
}

TEST_F(DayDocumentTest, UnwritableFileIsReportedOncePerFileAndRetried) {
    // A folder in the way of the day file: as a read-only folder or a full disk, the write fails.
    QDir(dir.path()).mkpath(QStringLiteral("blocked"));
    DayDocument blocked(dir.filePath(QStringLiteral("blocked/missing-folder")));
    QSignalSpy failed(&blocked, &DayDocument::saveFailed);
    blocked.open(QStringLiteral("20261212"));
    EXPECT_FALSE(blocked.linesChanged({"a"}));
    EXPECT_FALSE(blocked.linesChanged({"ab"}));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0][0].toString().endsWith(QStringLiteral("20261212.tim")));
    EXPECT_FALSE(failed[0][1].toString().isEmpty());
    blocked.open(QStringLiteral("20261213"));
    EXPECT_FALSE(blocked.linesChanged({"a"}));
    EXPECT_EQ(failed.size(), 2);
    // Once the folder exists the next change is written, and a later failure is told again.
    QDir(dir.path()).mkpath(QStringLiteral("blocked/missing-folder"));
    EXPECT_TRUE(blocked.linesChanged({"abc"}));
    QDir(dir.filePath(QStringLiteral("blocked/missing-folder"))).removeRecursively();
    EXPECT_FALSE(blocked.linesChanged({"abcd"}));
    EXPECT_EQ(failed.size(), 3);
}

TEST_F(DayDocumentTest, UnreadableDayIsEmptyAndNotWrittenOver) {
    // A folder named as the day file cannot be read as text.
    QDir(dir.path()).mkpath(QStringLiteral("20261212.tim"));
    QSignalSpy failed(&doc, &DayDocument::saveFailed);
    EXPECT_TRUE(doc.open(QStringLiteral("20261212")).isEmpty());
    EXPECT_TRUE(doc.openedUnreadable());
    EXPECT_FALSE(doc.linesChanged({"a"}));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(QFileInfo(file("20261212")).isDir());
}

} // namespace
