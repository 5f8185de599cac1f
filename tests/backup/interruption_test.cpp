// Names as bytes, volumes on other media, other archives of the same name,
// files that vanish, runs that end half-way: what stays on disk restores
// whole, and every message says what and why.

#include "backup/archive_format.h"
#include "backup/archive_io.h"
#include "backup/backup_file.h"
#include "backup/native_path.h"

#include "backup_fixture.h"

#include <QProcess>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace arkivo::backup;
using namespace backup_test;

namespace {

void putBytes(const QByteArray& path, const std::string& data) {
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, data.data(), data.size()), ssize_t(data.size()));
    ::close(fd);
}

std::string getBytes(const QByteArray& path) {
    return layout::readFile(path.toStdString());
}

// Runs `body` in a child process and returns how it ended (waitpid status).
template <typename Body> int inChild(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

class Interruption : public TempFolder {
protected:
    // The hidden files (temporary, set aside, journals) in a folder itself.
    QStringList hidden(const QString& folder) {
        QStringList out;
        for (const QString& f : filesUnder(folder))
            if (!f.contains('/') && f.startsWith('.'))
                out << f;
        return out;
    }
    std::string restoreOne(const QString& archive, const QString& name) {
        const QString to = path("check");
        QDir(to).removeRecursively();
        TBackupFile engine;
        if (!engine.Restore(archive, to))
            return "(restore failed: " + engine.ErrorText().toStdString() + ")";
        return get("check/" + name);
    }
};

TEST(NativeNames, BytesThatAreNotUtf8SurviveAndShowEscaped) {
    const QByteArray names[] = {"caf\xe9.txt",  "\xff\xfe", "ok-\xc3\xa4",
                                "\xed\xa0\x80", "\xc0\xaf", "a\xf0\x9f\x98\x80"};
    for (const QByteArray& name : names)
        EXPECT_EQ(toNativeName(fromNativeName(name)), name) << name.toHex().toStdString();
    EXPECT_EQ(fromNativeName("ok-\xc3\xa4"), QString::fromUtf8("ok-ä"));
    EXPECT_FALSE(hasForeignBytes(fromNativeName("ok-\xc3\xa4")));
    EXPECT_TRUE(hasForeignBytes(fromNativeName("caf\xe9.txt")));

    struct Case {
        QByteArray bytes;
        QString shown;
    };
    const Case cases[] = {
        {"caf\xe9.txt", "caf\\xe9.txt"},
        {"rivi\nkaksi\r\tx", "rivi\\nkaksi\\r\\tx"},
        {"kello\x07\x7f", "kello\\x07\\x7f"},
        {"\xc3\xa4iti.txt", QString::fromUtf8("äiti.txt")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printableName(fromNativeName(c.bytes)), c.shown);
}

// Ten files, one named in Latin-1: all ten are stored under their own bytes
// and come back under them; the list shows the byte escaped.
TEST_F(Interruption, NameThatIsNotUtf8IsBackedUpAndRestoredByteForByte) {
    for (int i = 0; i < 9; ++i)
        put(QString("src/%1.txt").arg(i), text(size_t(100 + i)));
    const QByteArray src = toNativeName(path("src"));
    putBytes(src + "/caf\xe9.txt", "nimi Latin-1:ssä");

    TBackupFile engine;
    engine.setSaveFileID(true);
    ASSERT_TRUE(engine.Backup({path("src/*")}, path("k.var")));
    EXPECT_EQ(engine.ProcessedFiles(), 10);
    EXPECT_EQ(engine.FileCount(), 10);
    const layout::Archive a = layout::read(spath("k.var"));
    EXPECT_EQ(a.fileCount, 10);
    EXPECT_EQ(a.records[10].name, (src + "/caf\xe9.txt").toStdString());

    TBackupFile restorer;
    ASSERT_TRUE(restorer.Restore(path("k.var"), path("out")));
    EXPECT_EQ(restorer.ProcessedFiles(), 10);
    EXPECT_EQ(getBytes(toNativeName(path("out")) + "/caf\xe9.txt"), "nimi Latin-1:ssä");
    // To its own place too.
    ASSERT_EQ(::unlink((src + "/caf\xe9.txt").constData()), 0);
    ASSERT_TRUE(restorer.Restore(path("k.var"), QString()));
    EXPECT_EQ(getBytes(src + "/caf\xe9.txt"), "nimi Latin-1:ssä");

    QStringList ids;
    QString title;
    engine.GetArchiveInfo(path("k.var"), &ids, title);
    ASSERT_EQ(ids.size(), 10);
    EXPECT_TRUE(printableName(ids[9]).startsWith(path("src") + "/caf\\xe9.txt\\t")) << ids[9].toStdString();
}

// The command finds such a file by its name, and lists it on one line.
TEST_F(Interruption, CommandTakesAndShowsNamesAsBytes) {
    const QByteArray src = toNativeName(path("src"));
    QDir().mkpath(path("src"));
    putBytes(src + "/caf\xe9.txt", "tavuja");
    putBytes(src + "/kaksi\nrivi\t.txt", "rivi");
    QProcess sh;
    sh.setProcessChannelMode(QProcess::MergedChannels);
    sh.start(
        "/bin/sh",
        {"-c",
         QString("\"$0\" create \"$1\" \"$(printf '%1/caf\\351.txt')\" \"$2\" && \"$0\" list \"$1\"").arg(path("src")),
         ARKIVO_BACKUP_COMMAND, path("k.var"), path("src/kaksi*")});
    ASSERT_TRUE(sh.waitForFinished(60000));
    const QString out = QString::fromUtf8(sh.readAll());
    EXPECT_EQ(sh.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(path("src") + "/caf\\xe9.txt\t")) << out.toStdString();
    EXPECT_TRUE(out.contains(path("src") + "/kaksi\\nrivi\\t.txt\t")) << out.toStdString();
    EXPECT_EQ(out.count('\n'), 1 + 3 + 2) << out.toStdString(); // create's line, header, one line per file
}

// A title goes in the code page readers of the layout expect; a name from
// Windows, in that page, comes back readable.
TEST_F(Interruption, TitleInTheCodePageAndWindowsNamesReadable) {
    struct Case {
        QString title;
        std::string stored;
    };
    const Case cases[] = {
        {QString::fromUtf8("Äidin kopio"), "\xc4idin kopio"},
        {QString::fromUtf8("Ídan kopio"), "\xcd"
                                          "dan kopio"},
        {QString::fromUtf8("Кopio"), "\xd0\x9aopio"}, // no such letter in the page: UTF-8
    };
    const QString file = put("src/a.txt", "a");
    for (const Case& c : cases) {
        TBackupFile engine;
        engine.setBackupTitle(c.title);
        ASSERT_TRUE(engine.Backup({file}, path("t.var")));
        EXPECT_EQ(layout::read(spath("t.var")).title, c.stored);
        QString title;
        engine.GetArchiveInfo(path("t.var"), nullptr, title);
        EXPECT_EQ(title, c.title);
    }

    layout::writeFile(spath("w.var"), okRecords({"c:\\data\\\xe4iti \x80.txt"}));
    TBackupFile engine;
    ASSERT_TRUE(engine.Restore(path("w.var"), path("out")));
    EXPECT_EQ(get(QString::fromUtf8("out/äiti €.txt")), "ok");
}

// A file gone before its turn is not counted, not listed and named; the
// restore then restores all the archive says it holds.
TEST_F(Interruption, VanishedFileIsNeitherCountedNorListed) {
    for (const qint32 volumeSize : {0, 200000}) {
        SCOPED_TRACE(volumeSize);
        const QString a = put("src/a.txt", text(2000000));
        const QString b = put("src/b.txt", "häviää");
        const QString c = put("src/c.txt", "jää");
        TBackupFile engine;
        engine.setSaveFileID(true);
        engine.setMaxSize(volumeSize);
        engine.OnProgress = [&](TBackupFile&, const QString& name, TPercentage, bool&) {
            if (name == a)
                QFile::remove(b);
        };
        ASSERT_TRUE(engine.Backup({a, b, c}, path("k.var")));
        EXPECT_EQ(engine.VanishedFiles(), QStringList{b});
        EXPECT_EQ(engine.FileCount(), 2);
        EXPECT_EQ(engine.ProcessedFiles(), 2);

        const layout::Archive arc = layout::read(spath("k.var"));
        EXPECT_EQ(arc.fileCount, 2);
        ASSERT_EQ(arc.records.size(), 3u);
        const std::string& list = arc.records[0].data;
        EXPECT_EQ(list.find("b.txt"), std::string::npos);
        EXPECT_EQ(arc.totalSize, int32_t(2000000 + 5 + list.size())); // "jää" is five bytes
        EXPECT_EQ(arc.records[1].data, text(2000000));

        TBackupFile restorer;
        ASSERT_TRUE(restorer.Restore(path("k.var"), path("out")));
        EXPECT_EQ(restorer.ProcessedFiles(), restorer.FileCount());
        EXPECT_EQ(get("out/c.txt"), "jää");
        EXPECT_EQ(hidden(""), QStringList());
        QDir(path("out")).removeRecursively();
    }
}

int openDescriptors() {
    return int(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

// A file cut short while it is read: the run fails naming it and why, the
// archive of that name before it stays as it was, and no file is left open.
TEST_F(Interruption, FileCutShortWhileReadFailsAndKeepsThePreviousArchive) {
    ASSERT_TRUE(TBackupFile().Backup({put("src/a.txt", "vanha")}, path("k.var")));
    const std::string previous = get("k.var");
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        const QString big = put("src/big.txt", text(4000000));
        const QString after = put("src/c.txt", "jää");
        const int descriptors = openDescriptors();
        TBackupFile engine;
        engine.setThreads(threads);
        engine.OnProgress = [&](TBackupFile&, const QString& name, TPercentage, bool&) {
            if (name == big && QFileInfo(big).size() > 100000)
                QFile::resize(big, 100000);
        };
        EXPECT_FALSE(engine.Backup({big, after}, path("k.var")));
        EXPECT_EQ(engine.ErrorCode(), errCannotReadFile);
        EXPECT_EQ(engine.ErrorText(), "Cannot read file: " + big + " (the file became shorter)");
        EXPECT_EQ(get("k.var"), previous);
        EXPECT_EQ(hidden(""), QStringList());
        EXPECT_EQ(openDescriptors(), descriptors);
    }
}

// After kopio.var, "kopio.bak" would write kopio.002... over its volumes:
// refused, and kopio.var still restores. kopio.var made again replaces its
// own old set, longer or shorter.
TEST_F(Interruption, ArchiveOfTheSameStemIsNotOverwritten) {
    const std::string first = randomBytes(500000, 1);
    put("src/data.bin", first);
    TBackupFile engine;
    engine.setMaxSize(100000);
    ASSERT_TRUE(engine.Backup({path("src/data.bin")}, path("kopio.var")));
    ASSERT_TRUE(QFileInfo::exists(path("kopio.006")));

    put("src/data.bin", randomBytes(300000, 2));
    EXPECT_FALSE(engine.Backup({path("src/data.bin")}, path("kopio.bak")));
    EXPECT_EQ(engine.ErrorCode(), errCannotWriteArchive);
    EXPECT_TRUE(engine.ErrorText().contains(path("kopio.002") + " belongs to another archive"))
        << engine.ErrorText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("kopio.bak")));
    EXPECT_EQ(restoreOne(path("kopio.var"), "data.bin"), first);

    const std::string shorter = randomBytes(150000, 3);
    put("src/data.bin", shorter);
    ASSERT_TRUE(engine.Backup({path("src/data.bin")}, path("kopio.var"))) << engine.ErrorText().toStdString();
    EXPECT_EQ(restoreOne(path("kopio.var"), "data.bin"), shorter);
    EXPECT_FALSE(QFileInfo::exists(path("kopio.003"))); // the old set's later volumes are gone
    EXPECT_EQ(hidden(""), QStringList());
}

// Volumes on two media (two folders behind one mount point): each volume
// is whole under its own name before the next medium is asked for, and a
// file of another set on the second medium is removed only when the user agrees.
class SwappedMedia final : public BackupPrompts {
public:
    QString mount;
    QStringList disks;
    std::function<void(int)> onAsk;
    QStringList questions;
    bool agree = true;
    void showError(const QString&) override {}
    bool askForDisk(const QString& text) override {
        const int disk = text.section(' ', 3, 3).toInt();
        if (onAsk)
            onAsk(disk);
        QFile::remove(mount);
        return QFile::link(disks[disk - 1], mount);
    }
    bool askReplaceVolume(const QString& text) override {
        questions << text;
        return agree;
    }
};

TEST_F(Interruption, SpanningOntoTwoMediaFinishesEachVolumeOnItsOwn) {
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree);
        QDir(path("disk1")).removeRecursively();
        QDir(path("disk2")).removeRecursively();
        QDir().mkpath(path("disk1"));
        put("disk2/kopio.002", "vanhan sarjan osa");
        QFile::remove(path("mnt"));
        ASSERT_TRUE(QFile::link(path("disk1"), path("mnt")));
        const std::string data = randomBytes(150000);
        put("src/data.bin", data);

        SwappedMedia media;
        media.mount = path("mnt");
        media.disks = {path("disk1"), path("disk2")};
        media.agree = agree;
        QStringList onFirst;
        media.onAsk = [&](int disk) {
            if (disk == 2)
                onFirst = filesUnder("disk1");
        };
        TBackupFile engine;
        engine.setMaxSize(100000);
        engine.setPrompts(&media);
        const bool ok = engine.Backup({path("src/data.bin")}, path("mnt/kopio.var"));
        EXPECT_EQ(onFirst, QStringList{"kopio.var"}); // whole, named, nothing hidden, before the question
        ASSERT_EQ(media.questions.size(), 1);
        EXPECT_TRUE(media.questions[0].contains(path("mnt/kopio.002")));
        EXPECT_EQ(filesUnder("disk1"), QStringList{"kopio.var"});
        if (!agree) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(engine.ErrorText().contains("kopio.002 belongs to another archive"));
            EXPECT_EQ(get("disk2/kopio.002"), "vanhan sarjan osa");
            continue;
        }
        ASSERT_TRUE(ok) << engine.ErrorText().toStdString();
        EXPECT_EQ(filesUnder("disk2"), QStringList{"kopio.002"});

        // Read back the same way: disk 1 in, disk 2 when asked.
        QFile::remove(path("mnt"));
        QFile::link(path("disk1"), path("mnt"));
        TBackupFile restorer;
        restorer.setPrompts(&media);
        ASSERT_TRUE(restorer.Restore(path("mnt/kopio.var"), path("out"))) << restorer.ErrorText().toStdString();
        EXPECT_EQ(get("out/data.bin"), data);
    }
}

// The run is killed before each change on disk of the final replacement in
// turn: the old set or the new one restores byte for byte every time, and
// the next run leaves nothing behind.
TEST_F(Interruption, KilledAtEveryStepOfTheReplacementOneSetRestoresWhole) {
    struct Case {
        const char* what;
        size_t oldSize, newSize;
        qint32 oldVolumeSize, newVolumeSize;
    };
    const Case cases[] = {
        {"many volumes for fewer", 450000, 200000, 100000, 100000},
        {"few volumes for more", 150000, 450000, 100000, 100000},
        {"one volume for many", 100000, 300000, 0, 100000},
        {"many volumes for one", 300000, 100000, 100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path("")).removeRecursively();
        QDir().mkpath(path(""));
        const std::string oldData = randomBytes(c.oldSize, 1), newData = randomBytes(c.newSize, 2);
        put("src/data.bin", oldData);
        TBackupFile engine;
        engine.setMaxSize(c.oldVolumeSize);
        ASSERT_TRUE(engine.Backup({path("src/data.bin")}, path("kopio.var")));
        put("src/data.bin", newData);

        bool sawOld = false, sawNew = false;
        for (int stop = 0;; ++stop) {
            SCOPED_TRACE(stop);
            const int status = inChild([&] {
                TBackupFile child;
                child.setThreads(1);
                child.setMaxSize(c.newVolumeSize);
                int step = 0;
                child.setReplaceStepHook([&] {
                    if (step++ == stop)
                        ::_exit(0); // killed: nothing cleans up
                });
                ::_exit(child.Backup({path("src/data.bin")}, path("kopio.var")) ? 3 : 4);
            });
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_NE(WEXITSTATUS(status), 4);
            const std::string restored = restoreOne(path("kopio.var"), "data.bin");
            EXPECT_TRUE(restored == oldData || restored == newData) << restored.substr(0, 80);
            sawOld = sawOld || restored == oldData;
            sawNew = sawNew || restored == newData;
            if (WEXITSTATUS(status) == 3)
                break; // every step was reached
            // Put the old set back for the next stop, through a run of its own.
            if (restored == newData) {
                put("src/data.bin", oldData);
                engine.setMaxSize(c.oldVolumeSize);
                ASSERT_TRUE(engine.Backup({path("src/data.bin")}, path("kopio.var")));
                put("src/data.bin", newData);
            }
        }
        EXPECT_TRUE(sawOld);
        EXPECT_TRUE(sawNew);
        // The next run finishes cleanly and leaves nothing hidden.
        engine.setMaxSize(c.newVolumeSize);
        ASSERT_TRUE(engine.Backup({path("src/data.bin")}, path("kopio.var")));
        EXPECT_EQ(restoreOne(path("kopio.var"), "data.bin"), newData);
        EXPECT_EQ(hidden(""), QStringList());
        if (c.newVolumeSize == 0) {
            EXPECT_FALSE(QFileInfo::exists(path("kopio.002")));
        }
    }
}

// Ctrl+C or a kill takes the temporary files with it; what a kill -9 or a
// crash left, the next run over the same folder removes.
TEST_F(Interruption, TemporaryFilesGoOnSignalsAndAfterDeadRuns) {
    put("src/data.bin", randomBytes(400000));
    for (const int sig : {SIGINT, SIGTERM}) {
        const int status = inChild([&] {
            installTemporaryFileCleanup();
            TBackupFile child;
            child.setThreads(1);
            child.setMaxSize(100000);
            child.OnProgress = [&](TBackupFile&, const QString&, TPercentage percent, bool&) {
                if (percent > 50)
                    ::raise(sig);
            };
            child.Backup({path("src/data.bin")}, path("k.var"));
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
        EXPECT_EQ(hidden(""), QStringList());
    }

    // Killed outright, a backup and a restore leave their files...
    QDir().mkpath(path("out"));
    inChild([&] {
        OutputFile volume;
        volume.create(path("k.var"));
        volume.write("x", 1);
        volume.flush();
        OutputFile restored;
        restored.create(path("out/data.bin"));
        ::_exit(0);
    });
    ASSERT_EQ(hidden("").size(), 1);
    ASSERT_EQ(hidden("out").size(), 1);
    // ...which the next runs over the same places remove; a living run's stay.
    OutputFile living;
    ASSERT_TRUE(living.create(path("k.002")));
    TBackupFile engine;
    ASSERT_TRUE(engine.Backup({path("src/data.bin")}, path("k.var")));
    EXPECT_EQ(hidden(""), QStringList{QFileInfo(QString::fromLocal8Bit(living.temporaryPath())).fileName()});
    ASSERT_TRUE(engine.Restore(path("k.var"), path("out")));
    EXPECT_EQ(hidden("out"), QStringList());
}

// A list as long as a real backup is read whole, line by line; a list
// longer than its archive's file count, or with an endless line, is cut
// there and says so.
TEST_F(Interruption, FileIdListIsReadWholeAndHostileListsAreCutPlainly) {
    struct Case {
        const char* what;
        int lines;
        int count; // in the header
        std::string longLine;
        qint64 expected;
        FileIdCut cut;
    };
    const Case cases[] = {
        {"70 000 files", 70000, 70000, "", 70000, FileIdCut::None},
        {"more lines than files", 1000, 10, "", 10, FileIdCut::MoreLinesThanFiles},
        {"an endless line", 5, 100, std::string(100000, 'x'), 5, FileIdCut::LongLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string list;
        for (int i = 0; i < c.lines; ++i)
            list += "/koti/kuvat/kuva" + std::to_string(i) + ".jpg\t1234567=" + std::to_string(i) + "\r\n";
        list += c.longLine;
        layout::Writer w;
        w.header("Lista", 1, c.count);
        w.recordStart("FILE:LIST", kDos20240506);
        w.segmentStart();
        for (size_t at = 0; at < list.size(); at += 16384)
            w.compressedBlock(list.substr(at, 16384));
        w.segmentEnd();
        w.end();
        layout::writeFile(spath("l.var"), w.out);

        TBackupFile engine;
        QStringList ids;
        QString title;
        engine.GetArchiveInfo(path("l.var"), &ids, title);
        EXPECT_EQ(engine.ErrorCode(), 0);
        EXPECT_EQ(ids.size(), c.expected);
        EXPECT_EQ(engine.FileIdsRead().cut, c.cut);
        qint64 streamed = 0;
        EXPECT_TRUE(engine.ForEachFileId(path("l.var"), [&](const QString&) { ++streamed; }));
        EXPECT_EQ(streamed, c.expected);

        QProcess p;
        p.start(ARKIVO_BACKUP_COMMAND, {"list", path("l.var")});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(out.count('\n'), 3 + c.expected);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), c.cut == FileIdCut::None ? 0 : 1);
        if (c.cut != FileIdCut::None) {
            EXPECT_TRUE(err.contains(QString("The file-ID list is cut after %1 lines").arg(c.expected)))
                << err.toStdString();
        }
    }
}

// Messages say why, and which volume or file.
TEST_F(Interruption, MessagesGiveTheReasonTheVolumeAndEveryRefusedName) {
    // A write that the system refuses: its reason and the volume.
    put("src/data.bin", randomBytes(300000));
    const int status = inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100000, 100000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TBackupFile engine;
        engine.setThreads(1);
        const bool ok = engine.Backup({path("src/data.bin")}, path("k.var"));
        const bool said = engine.ErrorText().contains("Cannot write to archive: " + path("k.var")) &&
                          engine.ErrorText().contains(QString::fromLocal8Bit(std::strerror(EFBIG)));
        ::_exit(!ok && said ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(hidden(""), QStringList());

    // A later volume of another run: named.
    QDir().mkpath(path("a"));
    QDir().mkpath(path("b"));
    TBackupFile engine;
    engine.setMaxSize(100000);
    ASSERT_TRUE(engine.Backup({path("src/data.bin")}, path("a/arc.var")));
    ASSERT_TRUE(engine.Backup({path("src/data.bin")}, path("b/arc.var")));
    ASSERT_TRUE(QFile::remove(path("a/arc.003")));
    ASSERT_TRUE(QFile::copy(path("b/arc.003"), path("a/arc.003")));
    EXPECT_FALSE(engine.Restore(path("a/arc.var"), path("out")));
    EXPECT_TRUE(engine.ErrorText().contains(path("a/arc.003") + " belongs to another archive"))
        << engine.ErrorText().toStdString();

    // Every refused name, not only the first.
    layout::writeFile(spath("r.var"), okRecords({"../yksi.txt", "/koti/hyva.txt", "../../kaksi.txt", "a/../kolme"}));
    engine.setRestoreFullPath(true);
    EXPECT_FALSE(engine.Restore(path("r.var"), path("out2")));
    EXPECT_EQ(engine.FailedFiles(), (QStringList{"../yksi.txt", "../../kaksi.txt", "a/../kolme"}));
    EXPECT_TRUE(engine.ErrorText().startsWith("Cannot read file: 3 files: ../yksi.txt, ../../kaksi.txt, a/../kolme"))
        << engine.ErrorText().toStdString();
    EXPECT_EQ(get("out2/koti/hyva.txt"), "ok");

    // A restored file the system will not take (too large here), written by
    // the workers: its name and the reason, nothing of it left behind, and
    // the file before it whole.
    put("big/a.txt", text(50000));
    put("big/b.bin", randomBytes(300000));
    ASSERT_TRUE(engine.Backup({path("big/* /s")}, path("big.var")));
    const int refused = inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100000, 100000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TBackupFile restorer;
        restorer.setThreads(2);
        const bool ok = restorer.Restore(path("big.var"), path("out3"));
        const bool said =
            restorer.ErrorText() ==
            QString("Cannot read file: %1 (%2)").arg(path("out3/b.bin"), QString::fromLocal8Bit(std::strerror(EFBIG)));
        ::_exit(!ok && said && restorer.FailedFiles() == QStringList{path("out3/b.bin")} ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) == 0);
    EXPECT_EQ(get("out3/a.txt"), text(50000));
    EXPECT_EQ(QDir(path("out3")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

} // namespace
