// arkivo-backup as a script runs it: exit status, output, and the archive.

#include "backup/backup_file.h"

#include "backup_fixture.h"

#include <QProcess>

using namespace backup_test;

namespace {

struct Result {
    int status;
    QString out;
    QString err;
};

class Command : public TempFolder {
protected:
    Result run(const QStringList& args) {
        QProcess p;
        p.setStandardInputFile(QProcess::nullDevice()); // no terminal: volumes are never asked
        p.start(ARKIVO_BACKUP_COMMAND, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
};

TEST_F(Command, CreateListTestExtract) {
    put("src/a.txt", text(70000), at20240506());
    put("src/sub/b.bin", randomBytes(50000), at20240506());

    Result r = run({"create", "--title", "Yökopio", "--level", "9", "--volume-size", "65536", "--file-ids",
                    path("k.var"), path("src/* /s")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("k.002")));

    r = run({"list", path("k.var")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("Title: Yökopio\nFiles: 2\n"));
    EXPECT_TRUE(r.out.contains(path("src/sub/b.bin") + "\t2024-05-06 10:20:30\t50000\n"));

    r = run({"test", path("k.var")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();

    r = run({"extract", "--to", path("out"), "--full-path", "--mode", "no-overwrite", path("k.var")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QString restored = path("out") + path("src/sub/b.bin");
    EXPECT_EQ(layout::readFile(restored.toStdString()), get("src/sub/b.bin"));
}

TEST_F(Command, FailuresExitNonZeroWithTheEngineMessage) {
    put("src/a.txt", randomBytes(100000));
    ASSERT_EQ(run({"create", "--volume-size", "65536", path("k.var"), path("src/a.txt")}).status, 0);
    QFile::remove(path("k.002"));

    struct Case {
        QStringList args;
        QString message;
    };
    const Case cases[] = {
        {{"test", path("k.var")}, "Cannot read archive: " + path("k.002")},
        {{"extract", "--to", path("out"), path("k.var")}, "Cannot read archive: " + path("k.002")},
        {{"list", path("puuttuu.var")}, "Cannot read archive"},
        {{"create", path("x.var"), path("src/ei-ole/*.txt")}, "nothing matches " + path("src/ei-ole/*.txt")},
        {{"create", "--title", QString(4097, 'T'), path("x.var"), path("src/a.txt")}, "--title takes at most 4096"},
        {{"create", "--level", "4", path("x.var"), path("src/a.txt")}, "--level takes 0, 1, 6 or 9"},
        {{"extract", "--mode", "sometimes", path("k.var")}, "unknown mode: sometimes"},
        {{"pack", path("k.var")}, "unknown command: pack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = run(c.args);
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("out/a.txt")));
}

// What a script writes without thinking of the engine's patterns: a folder,
// the shell's expansion of an unquoted "src/* /s", a pattern that matches
// nothing. The archive takes every file meant, or the command says what it missed.
TEST_F(Command, FoldersRecursionAndEmptyMatches) {
    put("src/a.txt", "a");
    put("src/sub/b.txt", "b");
    put("src/sub/deep/c.txt", "c");
    const QStringList all{path("src/a.txt"), path("src/sub/b.txt"), path("src/sub/deep/c.txt")};
    auto listed = [&](const QString& archive) {
        QStringList names;
        for (const QString& line : run({"list", archive}).out.split('\n'))
            if (line.startsWith('/'))
                names << line.section('\t', 0, 0);
        names.sort();
        return names;
    };
    struct Case {
        const char* what;
        QStringList patterns;
        QStringList expected;
    };
    const Case cases[] = {
        {"a folder alone", {path("src")}, all},
        {"--recursive for every pattern", {"--recursive", path("src/*.txt")}, all},
        {"the shell's expansion and a lone /s", {path("src/a.txt"), path("src/sub"), "/s"}, all},
        {"a mask without /s", {path("src/*.txt")}, {path("src/a.txt")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path("k.var"));
        const Result r = run(QStringList{"create", path("k.var")} + c.patterns);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(listed(path("k.var")), expected);
    }
    // The title is the archive's name and the file-ID list is there by default.
    const QString out = run({"list", path("k.var")}).out;
    EXPECT_TRUE(out.startsWith("Title: k\nFiles: 1\n"));
    EXPECT_TRUE(out.endsWith("\t1\n")); // the size comes from the list

    // Without the list, the names come from the records themselves.
    ASSERT_EQ(run({"create", "--no-file-ids", "--title", "", path("n.var"), path("src")}).status, 0);
    QString title;
    arkivo::backup::TBackupFile engine;
    QStringList ids;
    engine.GetArchiveInfo(path("n.var"), &ids, title);
    EXPECT_EQ(ids, QStringList());
    EXPECT_EQ(listed(path("n.var")), all);

    // One pattern matching nothing: the rest is backed up, the exit says so.
    Result r = run({"create", path("m.var"), path("src/a.txt"), path("src/*.jpg")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("nothing matches " + path("src/*.jpg")));
    EXPECT_EQ(listed(path("m.var")), QStringList{path("src/a.txt")});
    // Nothing matching at all: no empty archive in place of the previous one.
    put("vanha.var", "edellinen");
    r = run({"create", path("vanha.var"), path("src/*.jpg")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(get("vanha.var"), "edellinen");
}

} // namespace
