// Restoring: the five modes, where files go, and what is never written.

#include "backup/backup_file.h"
#include "backup/restore_target.h"

#include "backup_fixture.h"

using namespace arkivo::backup;
using namespace backup_test;

namespace {

// Each test gets the TempFolder fixture's helpers: path gives a QString and spath a std::string
// for the same name, which is what layout::writeFile takes.
class Restoring : public TempFolder {
protected:
    // An archive from the independent writer: one file, stored on 2024-05-06.
    QString oneFileArchive(const std::string& storedName, const std::string& data) {
        // The layout::Writer calls must nest in this order: header, then for each record
        // recordStart, segmentStart, its blocks and segmentEnd, and finally end; the bytes collect
        // in w.out.
        layout::Writer w;
        // The last header argument matches the number of records written below, here one.
        w.header("T", int32_t(data.size()), 1);
        // kDos20240506 is the record's stored date, which the tests compare with at20240506() on
        // the restored file.
        w.recordStart(storedName, kDos20240506);
        w.segmentStart();
        w.compressedBlock(data);
        w.segmentEnd();
        w.end();
        // The bytes go to disk through spath, and the QString path is returned because TBackupFile
        // takes QString names.
        layout::writeFile(spath("one.var"), w.out);
        return path("one.var");
    }
};

// Files are written by several threads at once, each chunk where it would
// be if every chunk before it were whole. Another writer's chunks may be
// shorter mid-file (or empty): the file must still come out byte for byte,
// no longer than its data, whatever the thread count.
TEST_F(Restoring, ChunksOfAnyLengthGiveTheWholeFileWithAnyThreadCount) {
    const std::string data = text(200000) + randomBytes(30000);
    // The planned cuts add up to 133405 bytes and include a 0-byte, a 1-byte, a 100-byte and a
    // 5000-byte chunk in the middle of the file; after them the loop falls back to 16384-byte
    // chunks.
    const std::vector<size_t> cuts{16384, 100, 0, 16384, 5000, 16384, 16384, 1, 16384, 16384, 30000 - 16384};
    layout::Writer w;
    w.header("Epätasaiset palat", int32_t(data.size()), 2);
    w.recordStart(spath("src/palat.txt"), kDos20240506);
    w.segmentStart();
    size_t at = 0;
    // The loop stops only once at reaches data.size(). Past the planned cuts each chunk is 16384
    // bytes, and min keeps the last chunk from running past the end.
    for (size_t i = 0; at < data.size(); ++i) {
        // For example, after the 11 planned cuts at is 133405 and 96595 bytes remain. That gives
        // five full 16384-byte chunks and a final chunk of 14675 bytes.
        const size_t n =
            i < cuts.size() ? std::min(cuts[i], data.size() - at) : std::min<size_t>(16384, data.size() - at);
        // Random bytes stored, text compressed: both kinds of block out of step.
        if (i % 3 == 2 && n > 0)
            w.storedBlock(data.substr(at, n));
        else
            w.compressedBlock(data.substr(at, n), 1);
        // at also advances for an empty chunk. With n = 0, the n > 0 test sends it to
        // compressedBlock, so a zero-length stored block is never written.
        at += n;
    }
    w.segmentEnd();
    // The second record holds one full 16384-byte chunk and a 777-byte tail, 17161 bytes in all,
    // which is checked against the restored tasan.txt.
    w.recordStart(spath("src/tasan.txt"), kDos20240506);
    w.segmentStart();
    w.compressedBlock(data.substr(0, 16384), 1);
    w.compressedBlock(data.substr(16384, 777), 1);
    w.segmentEnd();
    w.end();
    layout::writeFile(spath("palat.var"), w.out);

    // The same archive is restored with 1, 2 and 4 threads into separate folders out1, out2 and
    // out4, so the runs cannot disturb each other.
    for (int threads : {1, 2, 4}) {
        SCOPED_TRACE(threads);
        TBackupFile engine;
        engine.setThreads(threads);
        const QString to = path(QString("out%1").arg(threads));
        // ASSERT ends the test on failure and prints the engine's ErrorText.
        ASSERT_TRUE(engine.Restore(path("palat.var"), to)) << engine.ErrorText().toStdString();
        EXPECT_TRUE(get(QString("out%1/palat.txt").arg(threads)) == data);
        EXPECT_TRUE(get(QString("out%1/tasan.txt").arg(threads)) == data.substr(0, 16384 + 777));
        // The restored file carries the stored date, not the time of the restore.
        EXPECT_EQ(QFileInfo(to + "/palat.txt").lastModified(), at20240506());
        // QDir::Hidden makes hidden files count as well, so a hidden temporary file would raise
        // the count above 2.
        EXPECT_EQ(QDir(to).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file left
    }
}

// Fifteen cases cover each of the five modes against no file, an older file (one day before the
// stored date) and a newer file (one day after).
TEST_F(Restoring, FiveModesDecideByExistenceAndDate) {
    enum Existing { None, Older, Newer };
    struct Case {
        TRestoreMode mode;
        Existing existing;
        bool restored;
    };
    const Case cases[] = {
        {rmAll, None, true},
        {rmAll, Older, true},
        {rmAll, Newer, true},
        {rmNoOverwrite, None, true},
        {rmNoOverwrite, Older, false},
        {rmNoOverwrite, Newer, false},
        {rmNewer, None, true},
        {rmNewer, Older, true},
        {rmNewer, Newer, false},
        {rmExisting, None, false},
        {rmExisting, Older, true},
        {rmExisting, Newer, true},
        {rmExistingNewer, None, false},
        {rmExistingNewer, Older, true},
        {rmExistingNewer, Newer, false},
    };
    // Without the full-path setting the stored folder /vanha/paikka is dropped, so the target is
    // out/kirje.txt.
    const QString archive = oneFileArchive("/vanha/paikka/kirje.txt", "uusi sisältö");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " existing " << c.existing);
        // Removing the previous case's result makes each case start only from its own existing
        // file.
        QFile::remove(path("out/kirje.txt"));
        if (c.existing != None)
            put("out/kirje.txt", "vanha", at20240506().addDays(c.existing == Older ? -1 : 1));
        TBackupFile engine;
        engine.setRestoreMode(c.mode);
        EXPECT_TRUE(engine.Restore(archive, path("out")));
        // A case counts as restored only if the archive's content is there: a surviving "vanha"
        // and a missing file both count as not restored.
        const bool restored = QFileInfo::exists(path("out/kirje.txt")) && get("out/kirje.txt") == "uusi sisältö";
        EXPECT_EQ(restored, c.restored);
        // ProcessedFiles counts only the records actually written, so a skipped record leaves it
        // at 0.
        EXPECT_EQ(engine.ProcessedFiles(), c.restored ? 1 : 0);
    }
}

// restoreTarget is called directly, without an archive. From a stored name, a folder and the
// full-path flag it gives a path and a safe flag.
TEST_F(Restoring, TargetPathsNeverLeaveTheFolder) {
    struct Case {
        const char* stored;
        const char* folder;
        bool fullPath;
        const char* expected; // nullptr: skipped
    };
    // An empty folder means the original place, which only an absolute name with no drive letter
    // has. Under the full path the drive letter is dropped. Any ".." that climbs out, and any name
    // that comes to no file, is unsafe.
    const Case cases[] = {
        {"/home/maija/a.txt", "", false, "/home/maija/a.txt"},
        {"/home/maija/a.txt", "/palautus/", false, "/palautus/a.txt"},
        {"/home/maija/a.txt", "/palautus/", true, "/palautus/home/maija/a.txt"},
        {"c:\\data\\a.txt", "/palautus/", true, "/palautus/data/a.txt"},
        {"c:\\data\\a.txt", "/palautus/", false, "/palautus/a.txt"},
        {"c:\\data\\a.txt", "", false, nullptr},  // no original place here
        {"suhteellinen.txt", "", false, nullptr}, // nor for a relative name
        {"/home/../etc/passwd", "", false, nullptr},
        {"/home/maija/../../etc/passwd", "/palautus/", true, nullptr},
        {"c:\\..\\..\\x.txt", "/palautus/", true, nullptr},
        {"/home/maija/..", "/palautus/", false, nullptr},
        {"/", "/palautus/", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const RestoreTarget t = restoreTarget(QString::fromUtf8(c.stored), QString::fromUtf8(c.folder), c.fullPath);
        // safe must be false exactly where expected is nullptr, and the path is compared only in
        // the safe cases.
        EXPECT_EQ(t.safe, c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(t.path, QString::fromUtf8(c.expected));
        }
    }
    // An embedded NUL character makes the name unsafe, even under a folder.
    EXPECT_FALSE(restoreTarget(QString("/home/a") + QChar(0) + "b.txt", "/palautus/", false).safe);
}

TEST_F(Restoring, FullPathBelowTheFolderAndStoredDate) {
    TBackupFile engine;
    engine.setRestoreFullPath(true);
    ASSERT_TRUE(engine.Restore(oneFileArchive("c:\\data\\a.txt", "sisältö"), path("out")));
    EXPECT_EQ(get("out/data/a.txt"), "sisältö");
    EXPECT_EQ(QFileInfo(path("out/data/a.txt")).lastModified(), at20240506());
}

TEST_F(Restoring, UnsafeRecordIsSkippedNamedAndTheRestRestored) {
    // The first name climbs above the root through "..", and the second is an ordinary name.
    layout::writeFile(spath("a.var"), okRecords({"/x/../../pako.txt", "/x/hyva.txt"}));
    TBackupFile engine;
    engine.setRestoreFullPath(true);
    int reports = 0;
    // OnError must be called once, for the unsafe record only, with the code and text that name
    // it.
    engine.OnError = [&](TBackupFile&, int code, const QString& text) {
        ++reports;
        EXPECT_EQ(code, errCannotReadFile);
        EXPECT_EQ(text, "Cannot read file: /x/../../pako.txt");
    };
    // Restore returns false because one record failed, but the other record is still written.
    EXPECT_FALSE(engine.Restore(path("a.var"), path("out/sisa")));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(filesUnder("out"), QStringList{"sisa/x/hyva.txt"});
}

TEST_F(Restoring, HandlersMayRedirectOrVetoAndSeeTheOpenFile) {
    layout::Writer w;
    w.header("T", 4, 2);
    for (const char* name : {"/a/yksi.txt", "/a/kaksi.txt"}) {
        w.recordStart(name, kDos20240506);
        w.segmentStart();
        w.storedBlock("data");
        w.segmentEnd();
    }
    w.end();
    layout::writeFile(spath("a.var"), w.out);
    TBackupFile engine;
    // OnRestoreFile gets the target name by reference together with a doRestore flag. Changing the
    // name redirects the write, and clearing the flag skips the record. fa carries the stored
    // date.
    engine.OnRestoreFile = [&](TBackupFile&, QString& name, qint32 fa, bool& doRestore) {
        EXPECT_EQ(quint32(fa), kDos20240506);
        if (name.endsWith("kaksi.txt"))
            doRestore = false;
        else
            name = path("muualle/yksi.txt");
    };
    // OnFileRestored gets the file while it is still open after the data is written, so this write
    // appends, giving "data+loppu".
    engine.OnFileRestored = [&](TBackupFile&, QString& name, QFile& stream) {
        EXPECT_EQ(name, path("muualle/yksi.txt"));
        stream.write("+loppu");
    };
    ASSERT_TRUE(engine.Restore(path("a.var"), path("out")));
    EXPECT_EQ(get("muualle/yksi.txt"), "data+loppu");
    // out stays empty because the first file was redirected and the second vetoed.
    EXPECT_EQ(filesUnder("out"), QStringList());
}

TEST_F(Restoring, StopLeavesNoHalfWrittenFile) {
    const std::string data = text(400000);
    TBackupFile writer;
    ASSERT_TRUE(writer.Backup({put("src/iso.txt", data)}, path("a.var")));
    // An existing file with older content must survive the stop unchanged.
    put("out/iso.txt", "edellinen versio");
    TBackupFile engine;
    // The stop is requested once progress passes 10% but before it reaches 100%.
    engine.OnProgress = [](TBackupFile& e, const QString&, TPercentage p, bool&) {
        if (p > 10 && p < 100)
            e.Stop();
    };
    EXPECT_FALSE(engine.Restore(path("a.var"), path("out")));
    // A stop is not an error: Restore returns false while ErrorCode stays 0.
    EXPECT_EQ(engine.ErrorCode(), 0);
    EXPECT_EQ(get("out/iso.txt"), "edellinen versio");
    EXPECT_EQ(filesUnder("out"), QStringList{"iso.txt"});
}

TEST_F(Restoring, StoppedBackupLeavesTheOldArchive) {
    put("a.var", "vanha arkisto");
    TBackupFile engine;
    // Here the stop comes through OnProgress's cont flag instead: it is false from 20% up to, but
    // not including, 100%.
    engine.OnProgress = [](TBackupFile&, const QString&, TPercentage p, bool& cont) { cont = p < 20 || p == 100; };
    EXPECT_FALSE(engine.Backup({put("src/iso.txt", text(400000))}, path("a.var")));
    EXPECT_EQ(get("a.var"), "vanha arkisto");
    EXPECT_EQ(filesUnder(""), (QStringList{"a.var", "src/iso.txt"}));
}

} // namespace
