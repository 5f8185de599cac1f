// What a backup tool must never do: lose the previous archive, splice
// volumes of two runs, report as made an archive nobody can restore, write
// through a link out of the chosen folder, or take unbounded memory.

#include "backup/archive_format.h"
#include "backup/backup_file.h"
#include "backup/file_id_list.h"

#include "backup_fixture.h"

#include <QCoreApplication>
#include <QTimer>

#include <fstream>

using namespace arkivo::backup;
using namespace backup_test;

namespace {

class Safety : public TempFolder {
protected:
    // A three-volume archive arc.var, .002, .003 of one random file.
    std::string makeThreeVolumes(const QString& archive, unsigned seed) {
        const std::string data = randomBytes(220000, seed);
        const QString file = put(QString("src%1/data.bin").arg(seed), data);
        TBackupFile engine;
        engine.setMaxSize(100000);
        EXPECT_TRUE(engine.Backup({file}, archive));
        EXPECT_EQ(layout::read(archive.toStdString()).volumes, 3);
        return data;
    }
    std::vector<std::string> volumes(const QString& archive) {
        std::vector<std::string> out{layout::readFile(archive.toStdString())};
        for (int n = 2; QFileInfo::exists(volumeName(archive, n)); ++n)
            out.push_back(layout::readFile(volumeName(archive, n).toStdString()));
        return out;
    }
};

TEST_F(Safety, StampedVolumesCarryOneRunAndTheirNumbers) {
    makeThreeVolumes(path("arc.var"), 1);
    const layout::Archive a = layout::read(spath("arc.var"));
    ASSERT_EQ(a.stamps.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(a.stamps[n].number, n + 1);
        EXPECT_EQ(a.stamps[n].runId, a.stamps[0].runId);
    }
    EXPECT_EQ(a.stamps[0].runId.size(), 16u);
}

// A second run under the same name in one folder that fails, at any point,
// leaves the previous archive and all its volumes as they were, and nothing
// else. Asked for the next disk, the user may have changed the medium: the
// volumes written so far are in place under their names, and none of the
// older set is left where it could pass for a volume of the new one.
TEST_F(Safety, FailedSecondRunLeavesTheOlderThreeVolumesWhole) {
    const std::string old = makeThreeVolumes(path("arc.var"), 1);
    const std::vector<std::string> before = volumes(path("arc.var"));
    put("src2/data.bin", randomBytes(400000, 2));
    const QStringList leftBefore = filesUnder("");

    struct Case {
        const char* what;
        int refuseDisk;     // the volume prompt answered with Cancel, 0: nobody asked
        int stopAtProgress; // a stop once this percentage is reached, 0: never
    };
    for (const Case c : {Case{"stopped", 0, 60}, Case{"stopped at once", 0, 1}}) {
        SCOPED_TRACE(c.what);
        TBackupFile engine;
        engine.setMaxSize(100000);
        engine.OnProgress = [&](TBackupFile& e, const QString&, TPercentage p, bool&) {
            if (c.stopAtProgress && p >= c.stopAtProgress && p < 100)
                e.Stop();
        };
        EXPECT_FALSE(engine.Backup({path("src2/data.bin")}, path("arc.var")));
        EXPECT_EQ(volumes(path("arc.var")), before);
        EXPECT_EQ(filesUnder(""), leftBefore); // no temporary volume left either
    }
    TBackupFile engine;
    ASSERT_TRUE(engine.Restore(path("arc.var"), path("out")));
    EXPECT_EQ(get("out/data.bin"), old);

    for (const int refused : {2, 3}) {
        SCOPED_TRACE(refused);
        makeThreeVolumes(path("arc.var"), 1);
        TBackupFile asked;
        asked.setMaxSize(100000);
        asked.OnNeedDisk = [&](TBackupFile&, quint16 disk, bool& cont) { cont = disk != refused; };
        EXPECT_FALSE(asked.Backup({path("src2/data.bin")}, path("arc.var")));
        QStringList expected{"arc.var", "out/data.bin", "src1/data.bin", "src2/data.bin"};
        if (refused == 3)
            expected.insert(0, "arc.002");
        EXPECT_EQ(filesUnder(""), expected);
        EXPECT_NE(get("arc.var").find(path("src2/data.bin").toStdString()), std::string::npos); // the new one
    }
}

// Volumes of two runs put side by side are refused as damage: nothing
// spliced is written, and nothing reports success.
TEST_F(Safety, VolumesOfAnotherRunAreRefused) {
    makeThreeVolumes(path("old.var"), 1);
    makeThreeVolumes(path("new.var"), 2);
    const std::string oldFirst = get("old.var");

    layout::Writer unstamped; // volume 2 of an archive made without stamps
    unstamped.segmentStart();
    unstamped.storedBlock(randomBytes(1000, 3));
    unstamped.segmentEnd();
    unstamped.end();

    layout::writeFile(spath("unstamped.002"), unstamped.out);

    struct Case {
        const char* what;
        QStringList volumes; // copied to mix.var, mix.002, mix.003
    };
    const Case cases[] = {
        {"old volume 2 after a new first volume", {"new.var", "old.002", "new.003"}},
        {"old volume 3 after new volumes 1 and 2", {"new.var", "new.002", "old.003"}},
        {"a volume without a stamp", {"new.var", "unstamped.002", "new.003"}},
        {"a first volume given as its own volume 2", {"new.var", "new.var", "new.003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path("out")).removeRecursively();
        const QStringList mix{"mix.var", "mix.002", "mix.003"};
        for (int i = 0; i < 3; ++i) {
            QFile::remove(path(mix[i]));
            ASSERT_TRUE(QFile::copy(path(c.volumes[i]), path(mix[i])));
        }

        TBackupFile engine;
        EXPECT_FALSE(engine.Restore(path("mix.var"), path("out")));
        EXPECT_EQ(engine.ErrorCode(), errInvalidArchive);
        EXPECT_EQ(filesUnder("out"), QStringList());
        TBackupFile tester;
        EXPECT_FALSE(tester.Test(path("mix.var")));
        EXPECT_EQ(tester.ErrorCode(), errInvalidArchive);
    }
    // Old-style volumes are still read: a first volume without a stamp and a
    // second without one (IndependentWriterArchiveWithVolumesIsRestored).
    EXPECT_EQ(get("old.var"), oldFirst);
}

// The volume names have three digits: a thousandth volume is refused before
// it is written, and the run reports the failure.
TEST_F(Safety, AThousandthVolumeIsRefused) {
    struct Case {
        int chunks; // with a tiny volume size each chunk takes a volume of its own
        bool made;
    };
    for (const Case c : {Case{998, true}, Case{999, false}}) {
        SCOPED_TRACE(c.chunks);
        QDir(path("v")).removeRecursively();
        QDir().mkpath(path("v"));
        const QString file = put("src/zeros.bin", std::string(size_t(c.chunks) * 16384, '\0'));
        TBackupFile engine;
        engine.setThreads(1);
        engine.setMaxSize(1);
        EXPECT_EQ(engine.Backup({file}, path("v/k.var")), c.made);
        if (c.made) {
            EXPECT_EQ(layout::read(spath("v/k.var")).volumes, 999);
            EXPECT_TRUE(engine.Test(path("v/k.var")));
        } else {
            EXPECT_EQ(engine.ErrorCode(), errCannotWriteArchive);
            EXPECT_TRUE(engine.ErrorText().contains("more than 999 volumes"));
            EXPECT_EQ(filesUnder("v"), QStringList());
        }
    }
}

TEST_F(Safety, FirstVolumeNamedLikeALaterVolumeIsRefused) {
    const QString file = put("src/a.bin", randomBytes(300000));
    put("kopio.002", "jotain muuta");
    TBackupFile engine;
    engine.setMaxSize(100000);
    EXPECT_FALSE(engine.Backup({file}, path("kopio.002")));
    EXPECT_EQ(engine.ErrorCode(), errCannotWriteArchive);
    EXPECT_EQ(get("kopio.002"), "jotain muuta");
    // One volume of any size has no later volumes to clash with.
    engine.setMaxSize(0);
    EXPECT_TRUE(engine.Backup({file}, path("kopio.002")));
    EXPECT_EQ(laterVolumeNumberOf("/x/kopio.002"), 2);
    EXPECT_EQ(laterVolumeNumberOf("/x/kopio.001"), 0);
    EXPECT_EQ(laterVolumeNumberOf("/x.002/kopio"), 0);
    EXPECT_EQ(laterVolumeNumberOf("/x/kopio.var"), 0);
}

// A title longer than a reader takes is cut to 4096 bytes, between characters.
TEST_F(Safety, LongTitleIsCutToWhatAReaderTakes) {
    const QString file = put("src/a.txt", "data");
    TBackupFile engine;
    // A letter the code page lacks takes two bytes in UTF-8: 5001 bytes.
    engine.setBackupTitle(QString(2500, QChar(0x0436)) + "x");
    ASSERT_TRUE(engine.Backup({file}, path("t.var")));
    QString title;
    engine.GetArchiveInfo(path("t.var"), nullptr, title);
    EXPECT_EQ(engine.ErrorCode(), 0);
    EXPECT_EQ(title, QString(2048, QChar(0x0436)));
    EXPECT_TRUE(engine.Restore(path("t.var"), path("out")));

    EXPECT_EQ(encodeStoredTitle(QString(4095, 'a') + QChar(0x0436)).size(), 4095); // no half character
    EXPECT_EQ(encodeStoredTitle(QString(4094, 'a') + QChar(0x0436)).size(), 4096);
    EXPECT_EQ(encodeStoredTitle(QString(5000, QChar(0x00e4))).size(), 4096); // one byte each in the page
}

// A file that cannot be put in place is a failure, never "0 of 2 restored".
TEST_F(Safety, UncreatableTargetFolderIsAFailure) {
    TBackupFile writer;
    ASSERT_TRUE(writer.Backup({put("src/a.txt", "a"), put("src/b.txt", "b")}, path("k.var")));
    put("tiedosto", "not a folder");
    TBackupFile engine;
    EXPECT_FALSE(engine.Restore(path("k.var"), path("tiedosto/alle")));
    EXPECT_EQ(engine.ErrorCode(), errCannotReadFile);
    EXPECT_EQ(engine.ProcessedFiles(), 0);
}

// A link already in the target folder never takes a record outside it.
TEST_F(Safety, LinkInTheTargetFolderIsNotFollowedOutside) {
    layout::writeFile(spath("a.var"), okRecords({"/koti/ulos/pako.txt", "/koti/sisaan/hyva.txt"}));
    QDir().mkpath(path("muualla"));
    QDir().mkpath(path("out/koti/alikansio"));
    ASSERT_TRUE(QFile::link(path("muualla"), path("out/koti/ulos")));
    ASSERT_TRUE(QFile::link(path("out/koti/alikansio"), path("out/koti/sisaan"))); // stays inside: fine

    TBackupFile engine;
    engine.setRestoreFullPath(true);
    EXPECT_FALSE(engine.Restore(path("a.var"), path("out")));
    EXPECT_EQ(engine.ErrorCode(), errCannotReadFile);
    EXPECT_TRUE(engine.ErrorText().endsWith("/out/koti/ulos/pako.txt"));
    EXPECT_EQ(filesUnder("muualla"), QStringList());
    EXPECT_EQ(get("out/koti/alikansio/hyva.txt"), "ok");
}

// A folder found good for one file is looked at again for the next: turned
// into a link to elsewhere in between, it is not followed.
TEST_F(Safety, FolderTurnedIntoALinkBetweenTwoFilesIsNotFollowed) {
    layout::writeFile(spath("a.var"), okRecords({"/koti/eka.txt", "/koti/toka.txt"}));
    QDir().mkpath(path("muualla"));
    TBackupFile engine;
    engine.setRestoreFullPath(true);
    engine.OnRestoreFile = [&](TBackupFile&, QString& name, qint32, bool&) {
        if (name.endsWith("toka.txt")) {
            QFile::rename(path("out/koti"), path("vanha"));
            QFile::link(path("muualla"), path("out/koti"));
        }
    };
    EXPECT_FALSE(engine.Restore(path("a.var"), path("out")));
    EXPECT_EQ(engine.ErrorCode(), errCannotReadFile);
    EXPECT_EQ(filesUnder("muualla"), QStringList());
    EXPECT_EQ(get("vanha/eka.txt"), "ok");
}

long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

// A 50 KB archive whose list inflates to 16 MiB of three-byte lines is read
// in bounded memory: the list is cut where it lists more files than the
// archive holds.
TEST_F(Safety, HostileFileIdListStaysInBoundedMemory) {
    std::string chunk;
    while (chunk.size() < 16383)
        chunk += "a\r\n";
    chunk.resize(16383);
    layout::Writer w;
    w.header("Vihamielinen", 1, 1);
    w.recordStart("FILE:LIST", kDos20240506);
    w.segmentStart();
    for (int i = 0; i < 1024; ++i)
        w.compressedBlock(chunk, 9);
    w.segmentEnd();
    w.end();
    layout::writeFile(spath("h.var"), w.out);
    ASSERT_LT(w.out.size(), 100000u);

    // Reset the peak to what is resident now, then read the list.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = peakKiB();
    TBackupFile engine;
    QStringList ids;
    QString title;
    engine.GetArchiveInfo(path("h.var"), &ids, title);
    EXPECT_EQ(engine.ErrorCode(), 0);
    EXPECT_EQ(title, "Vihamielinen");
    EXPECT_EQ(ids.size(), 1);
    EXPECT_EQ(engine.FileIdsRead().cut, FileIdCut::MoreLinesThanFiles);
    ids.clear();
    EXPECT_LT(peakKiB() - before, 32 * 1024);
}

// Passing over a large file lets the window run between blocks.
TEST_F(Safety, SkippingAFileLetsEventsThrough) {
    int argc = 1;
    char name[] = "safety";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    TBackupFile writer;
    ASSERT_TRUE(writer.Backup({put("src/iso.bin", randomBytes(100 * 16384))}, path("k.var")));
    put("out/iso.bin", "olemassa");

    TBackupFile engine;
    engine.setRestoreMode(rmNoOverwrite);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(0);
    EXPECT_TRUE(engine.Restore(path("k.var"), path("out")));
    EXPECT_GE(ticks, 50);
    EXPECT_EQ(get("out/iso.bin"), "olemassa");
}

} // namespace
