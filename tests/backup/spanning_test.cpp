// Volumes of a limited size: where a volume closes, how the next is named,
// and restoring across them.

#include "backup/backup_file.h"

#include "backup_fixture.h"

using namespace arkivo::backup;
using namespace backup_test;

namespace {

// Spanning adds nothing to TempFolder; SpannedArchive below derives from it.
class Spanning : public TempFolder {};

// One random file of 100 stored blocks of 16 388 bytes each. Before a block
// the position is 24 + title + name + 16 388 k; the volume closes once that
// reaches 1 400 000 - 16 484 = 1 383 516, which 84 blocks do exactly when
// title + name = 6 900 bytes, and one byte less needs an 85th block.
TEST_F(Spanning, VolumeClosesOnceItReaches1383516Bytes) {
    // Each case gives the title-plus-name byte count, the number of blocks expected in the first
    // volume and the first volume's expected size.
    struct Case {
        int titleAndName;
        int blocksInFirst;
        qint64 firstSize;
    };
    // Each volume ends in the end of segment (4), "NEXT:DISK002" (16) and its stamp (28).
    for (const Case c : {Case{6900, 84, 1383516 + 4 + 16 + 28}, Case{6899, 85, 1399903 + 4 + 16 + 28}}) {
        SCOPED_TRACE(c.titleAndName);
        // Random data does not compress, so the file goes in as 100 stored blocks, each 16388
        // bytes on disk.
        const std::string data = randomBytes(100 * 16384);
        // Title and name each at most 4096 bytes: the file lies deep enough for both.
        QString deep = "src";
        // The fourteen 200-letter folder names make the path alone over 2800 bytes. Title and name
        // can then reach 6900 bytes together while each stays within 4096.
        for (int i = 0; i < 14; ++i)
            deep += "/" + QString(200, QLatin1Char('a' + i));
        const QString file = put(deep + "/r.bin", data);
        const QString archive = path("levy.var");
        TBackupFile engine;
        engine.setMaxSize(1400000);
        // The title is titleAndName minus the file name's UTF-8 byte count; each 'T' is one byte.
        // Traced: 24 + 6899 + 85 × 16388 = 1399903, the size before the closing bytes in the
        // second case.
        engine.setBackupTitle(QString(c.titleAndName - int(file.toUtf8().size()), QLatin1Char('T')));
        std::vector<int> asked;
        // OnNeedDisk records each volume number asked for. cont is left alone, so the backup goes
        // on.
        engine.OnNeedDisk = [&](TBackupFile&, quint16 disk, bool&) { asked.push_back(disk); };
        ASSERT_TRUE(engine.Backup({file}, archive));

        // Only disk 2 is asked for because the whole file fits in two volumes.
        EXPECT_EQ(asked, std::vector<int>{2});
        EXPECT_EQ(QFileInfo(archive).size(), c.firstSize);
        const std::string first = get("levy.var");
        // The 16 bytes just before the 28-byte stamp are a 4-byte little-endian length of 12
        // followed by the 12 characters of the next-volume marker.
        EXPECT_EQ(first.substr(first.size() - 16 - 28, 16), std::string("\x0c\0\0\0NEXT:DISK002", 16));
        EXPECT_TRUE(QFileInfo::exists(path("levy.002")));
        EXPECT_FALSE(QFileInfo::exists(path("levy.003")));
        EXPECT_EQ(get("levy.002").substr(0, 4), std::string("EC2\0", 4));

        // layout::read follows the volumes on its own and joins the record's data across them.
        const layout::Archive a = layout::read(archive.toStdString());
        EXPECT_EQ(a.volumes, 2);
        EXPECT_EQ(a.records[0].data, data);
        // Removing the archive and the sources lets the second case start from nothing.
        QFile::remove(archive);
        QFile::remove(path("levy.002"));
        QDir(path("src")).removeRecursively();
    }
}

// SetUp backs up a 700000-byte random file and a 5000-byte text file with a 300000-byte volume
// limit. Requiring arc.003 means the big file spans at least three volumes.
class SpannedArchive : public Spanning {
protected:
    std::string big = randomBytes(700000);
    std::string small = text(5000);
    void SetUp() override {
        put("src/a_big.bin", big, at20240506());
        put("src/b_small.txt", small, at20240506());
        TBackupFile engine;
        engine.setMaxSize(300000);
        ASSERT_TRUE(engine.Backup({path("src/*")}, path("arc.var")));
        ASSERT_TRUE(QFileInfo::exists(path("arc.003")));
    }
};

TEST_F(SpannedArchive, RestoresAcrossVolumesWithDatesAndNothingElse) {
    TBackupFile engine;
    ASSERT_TRUE(engine.Restore(path("arc.var"), path("out")));
    EXPECT_EQ(get("out/a_big.bin"), big);
    EXPECT_EQ(get("out/b_small.txt"), small);
    EXPECT_EQ(QFileInfo(path("out/a_big.bin")).lastModified(), at20240506());
    EXPECT_EQ(filesUnder("out"), (QStringList{"a_big.bin", "b_small.txt"}));
    EXPECT_EQ(engine.ProcessedFiles(), 2);
}

// rmNoOverwrite skips the existing a_big.bin, whose data runs on into later volumes. That data
// must be passed over while b_small.txt is still restored, so only 1 file is processed.
TEST_F(SpannedArchive, SkippingTheSpannedFileOnlySkipsItsContinuation) {
    put("out/a_big.bin", "keep me");
    TBackupFile engine;
    engine.setRestoreMode(rmNoOverwrite);
    ASSERT_TRUE(engine.Restore(path("arc.var"), path("out")));
    EXPECT_EQ(get("out/a_big.bin"), "keep me");
    EXPECT_EQ(get("out/b_small.txt"), small);
    EXPECT_EQ(engine.ProcessedFiles(), 1);
}

// With no OnNeedDisk handler, a missing second volume gives errCannotReadArchive, and the error
// text names the volume.
TEST_F(SpannedArchive, MissingVolumeIsAnErrorWithNothingHalfWritten) {
    QFile::rename(path("arc.002"), path("elsewhere.002"));
    TBackupFile engine;
    EXPECT_FALSE(engine.Restore(path("arc.var"), path("out")));
    EXPECT_EQ(engine.ErrorCode(), errCannotReadArchive);
    EXPECT_TRUE(engine.ErrorText().contains("arc.002"));
    EXPECT_EQ(filesUnder("out"), QStringList());
}

// The handler either moves the volume back before returning or refuses it by clearing cont.
TEST_F(SpannedArchive, AskedVolumeCanBeBroughtOrRefused) {
    struct Case {
        bool bring;
        bool result;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        QFile::rename(path("arc.002"), path("elsewhere.002"));
        QDir(path("out")).removeRecursively();
        TBackupFile engine;
        int asked = 0;
        engine.OnNeedDisk = [&](TBackupFile&, quint16 disk, bool& cont) {
            ++asked;
            EXPECT_EQ(disk, 2);
            if (c.bring)
                QFile::rename(path("elsewhere.002"), path("arc.002"));
            else
                cont = false;
        };
        EXPECT_EQ(engine.Restore(path("arc.var"), path("out")), c.result);
        // The handler is asked only once, because after it returns the brought volume is found.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(engine.ErrorCode(), 0); // a refused volume is no error
        // A refused volume leaves nothing partly written in out.
        EXPECT_EQ(filesUnder("out").size(), c.result ? 2 : 0);
    }
}

// Refusing disk 2 ends the backup with no error code and no second volume written.
TEST_F(Spanning, RefusedVolumeEndsTheBackup) {
    put("r.bin", randomBytes(400000));
    TBackupFile engine;
    engine.setMaxSize(200000);
    engine.OnNeedDisk = [](TBackupFile&, quint16, bool& cont) { cont = false; };
    EXPECT_FALSE(engine.Backup({path("r.bin")}, path("k.var")));
    EXPECT_EQ(engine.ErrorCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(path("k.002")));
}

} // namespace
