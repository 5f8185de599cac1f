// arkivo-backup: the archive engine on the command line, for scripts and cron.

#include "backup/archive_format.h"
#include "backup/archive_io.h"
#include "backup/backup_file.h"
#include "backup/file_patterns.h"
#include "backup/native_path.h"

#include "common/dos_datetime.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

using namespace arkivo::backup;

namespace {

// Runs the archive engine from a command line: main turns each argument's bytes into a name,
// answers help, and parse fills an Options from the words. main then installs the temporary-file
// cleanup and sets up one TBackupFile: thread count, errors to stderr, and terminal prompts for
// the reading commands. It hands the engine to create, list or extract, which serves both extract
// and test. Each command checks its own positional words, sets the engine's options, runs it and
// prints a summary. The exit status is 0 on success, 1 when the engine fails or part of the work
// was lost, and 2 for a wrong command line.
const char* const kUsage =
    "usage:\n"
    "  arkivo-backup create [--title T] [--level 0|1|6|9] [--volume-size BYTES] [--no-file-ids] [--recursive]\n"
    "                       ARCHIVE PATTERN...\n"
    "  arkivo-backup list ARCHIVE\n"
    "  arkivo-backup extract [--to DIR] [--full-path] [--mode all|no-overwrite|newer|existing|existing-newer] "
    "ARCHIVE\n"
    "  arkivo-backup test ARCHIVE\n"
    "A PATTERN is a file, or a folder and a mask (\"/home/me/docs/*.txt\"); a trailing \" /s\" takes subfolders too.\n"
    "A folder alone takes everything in it and below it. --recursive (or a lone /s) takes subfolders for every\n"
    "PATTERN. The title defaults to the archive's name; the file-ID list is stored unless --no-file-ids.\n"
    "--threads N sets the number of compression threads (default: one per core).\n";

// Converts with the local 8-bit encoding, the same way for stdout and stderr, and always ends the
// text with a newline.
void say(FILE* to, const QString& text) {
    std::fprintf(to, "%s\n", text.toLocal8Bit().constData());
}

// Returns 2, the status for a wrong command line, so callers can write return usage(...); an empty
// problem prints the usage text alone.
int usage(const QString& problem) {
    if (!problem.isEmpty())
        say(stderr, QStringLiteral("arkivo-backup: ") + problem);
    std::fputs(kUsage, stderr);
    return 2;
}

// Volume questions on a terminal; without one a missing volume is an error.
class TerminalPrompts final : public BackupPrompts {
public:
    void showError(const QString& text) override { say(stderr, QStringLiteral("arkivo-backup: ") + text); }
    // Blocks for one line on stdin: end of input or a lone q or Q cancels, and any other line, a
    // bare Enter included, goes on.
    bool askForDisk(const QString& text) override {
        say(stderr, text + QStringLiteral(" [OK: Enter, Cancel: q]"));
        std::string line;
        if (!std::getline(std::cin, line))
            return false;
        return line != "q" && line != "Q";
    }
};

// The parsed command line. parse keeps level at 0, 1, 6 or 9 and volumeSize at 0 or 65536 to
// 2147483647; threads 0 leaves the engine's own default in place.
struct Options {
    QString command;
    QStringList positional;
    std::optional<QString> title;
    int level = 1;
    qint64 volumeSize = 0;
    bool fileIds = true;
    bool recursive = false;
    QString to;
    bool fullPath = false;
    TRestoreMode mode = rmAll;
    int threads = 0;
};

// The first word is the command, and the rest may come in any order; a later option overrides an
// earlier one. Words not starting with "--" are positional, so a single-dash word such as -x
// becomes a file pattern. On false, problem holds the text for usage().
bool parse(const QStringList& args, Options& o, QString& problem) {
    if (args.isEmpty()) {
        problem = QStringLiteral("no command");
        return false;
    }
    o.command = args.first();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the next word as the option's value and moves i past it, so the loop never reads
        // that word as an option; fails when the option is the last word.
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                problem = a + QStringLiteral(" needs a value");
                return false;
            }
            out = args[++i];
            return true;
        };
        QString v;
        bool ok = true;
        if (a == QLatin1String("--title")) {
            if (!value(v))
                return false;
            // The limit counts UTF-8 bytes, not characters: a title made of letters such as ä
            // reaches it at half as many characters.
            if (v.toUtf8().size() > kMaxNameLength) {
                problem = QStringLiteral("--title takes at most %1 bytes").arg(kMaxNameLength);
                return false;
            }
            o.title = v;
        } else if (a == QLatin1String("--level")) {
            if (!value(v))
                return false;
            // toInt sets ok to false for a word that is not a number, such as "fast", which the
            // check below rejects along with levels such as 3.
            o.level = v.toInt(&ok);
            if (!ok || (o.level != 0 && o.level != 1 && o.level != 6 && o.level != 9)) {
                problem = QStringLiteral("--level takes 0, 1, 6 or 9");
                return false;
            }
        } else if (a == QLatin1String("--volume-size")) {
            if (!value(v))
                return false;
            // A value past 0x7fffffff is rejected here, which lets create() hand it to setMaxSize
            // as a qint32 unchanged; 1400000 passes, 1000 does not.
            o.volumeSize = v.toLongLong(&ok);
            // A volume must hold at least one chunk besides its slack.
            if (!ok || (o.volumeSize != 0 && (o.volumeSize < 65536 || o.volumeSize > 0x7fffffff))) {
                problem = QStringLiteral("--volume-size takes 0 or 65536 to 2147483647 bytes");
                return false;
            }
        } else if (a == QLatin1String("--threads")) {
            if (!value(v))
                return false;
            o.threads = v.toInt(&ok);
            if (!ok || o.threads < 1) {
                problem = QStringLiteral("--threads takes a positive number");
                return false;
            }
        } else if (a == QLatin1String("--file-ids")) {
            o.fileIds = true;
        } else if (a == QLatin1String("--no-file-ids")) {
            o.fileIds = false;
        } else if (a == QLatin1String("--recursive") || a.compare(QLatin1String("/s"), Qt::CaseInsensitive) == 0) {
            // A lone "/s" is what an unquoted "folder/* /s" leaves after the shell.
            o.recursive = true;
        } else if (a == QLatin1String("--to")) {
            if (!value(o.to))
                return false;
        } else if (a == QLatin1String("--full-path")) {
            o.fullPath = true;
        } else if (a == QLatin1String("--mode")) {
            if (!value(v))
                return false;
            // The position in this list is cast to TRestoreMode, so its order has to follow that
            // enum: "all" at 0 gives rmAll, the default in Options.
            static const QStringList modes = {"all", "no-overwrite", "newer", "existing", "existing-newer"};
            const int m = modes.indexOf(v);
            if (m < 0) {
                problem = QStringLiteral("unknown mode: ") + v;
                return false;
            }
            o.mode = TRestoreMode(m);
        } else if (a.startsWith(QLatin1String("--"))) {
            problem = QStringLiteral("unknown option: ") + a;
            return false;
        } else {
            o.positional << a;
        }
    }
    return true;
}

// Needs the archive and at least one pattern. Patterns are checked one by one, and only those that
// match something go to the engine.
int create(TBackupFile& engine, const Options& o) {
    if (o.positional.size() < 2)
        return usage(QStringLiteral("create needs an archive and at least one file pattern"));
    // The title's default is completeBaseName, which drops only the last suffix:
    // "/mnt/usb/home.tar.bak" gives "home.tar".
    const QString& archive = o.positional.first();
    // Without a title the dialog shows nothing of an archive.
    engine.setBackupTitle(o.title.value_or(QFileInfo(archive).completeBaseName()));
    // Maps 0 to clNone, 6 to clDefault and 9 to clMax; the one value left after parse, 1, gives
    // clFastest.
    engine.setCompressionLevel(o.level == 0 ? clNone : o.level == 6 ? clDefault : o.level == 9 ? clMax : clFastest);
    // parse has capped the size at 0x7fffffff, so the qint32 cast keeps its value.
    engine.setMaxSize(qint32(o.volumeSize));
    engine.setSaveFileID(o.fileIds);

    QStringList patterns;
    // Absolute names of the patterns that are existing files, so a vanished one can be told apart
    // from files found through a mask.
    QSet<QString> named; // files given by their own name
    int unmatched = 0;
    for (QString pattern : o.positional.mid(1)) {
        const NativeInfo given = nativeInfo(pattern);
        if (given.isFile)
            named.insert(absoluteName(pattern));
        if (given.isDir)
            pattern = QDir(pattern).filePath(QStringLiteral("*.* /s"));
        else if (o.recursive && !pattern.trimmed().endsWith(QLatin1String(" /s"), Qt::CaseInsensitive))
            pattern += QStringLiteral(" /s");
        // A pattern matching nothing is reported and dropped, and the run goes on with the rest;
        // unmatched then turns the exit status to 1 at the end.
        if (!anyFileMatches({pattern}, archive)) {
            say(stderr, QStringLiteral("arkivo-backup: nothing matches %1").arg(printableName(pattern)));
            ++unmatched;
            continue;
        }
        patterns << pattern;
    }
    // An empty archive must not take the place of a previous one.
    if (patterns.isEmpty())
        return 1;
    const bool ok = engine.Backup(patterns, archive);
    // Files gone before their turn are not in the archive: each is named.
    bool namedLost = false;
    // Only a vanished file that is in named sets namedLost; one found through a mask is reported
    // but does not change the status.
    for (const QString& path : engine.VanishedFiles()) {
        say(stderr, QStringLiteral("arkivo-backup: %1: vanished before it could be stored; not in the archive")
                        .arg(printableName(path)));
        namedLost = namedLost || named.contains(path);
    }
    if (!ok)
        return 1;
    // The summary is printed only after a successful Backup, before the status weighs unmatched
    // patterns and lost named files.
    say(stdout, QStringLiteral("%1 files, %2 bytes, compression %3 %")
                    .arg(engine.ProcessedFiles())
                    .arg(engine.TotalSize())
                    .arg(engine.CompressionRate()));
    return unmatched == 0 && !namedLost ? 0 : 1;
}

// Prints the title, the file count and the total, then one line per file. GetArchiveInfo is judged
// by ErrorCode after the call.
int list(TBackupFile& engine, const Options& o) {
    if (o.positional.size() != 1)
        return usage(QStringLiteral("list needs one archive"));
    QString title;
    engine.GetArchiveInfo(o.positional.first(), nullptr, title);
    if (engine.ErrorCode() != 0)
        return 1;
    say(stdout, QStringLiteral("Title: ") + title);
    say(stdout, QStringLiteral("Files: %1").arg(engine.FileCount()));
    // A total equal to kSaturatedTotal is shown as "over" that value, since the real total may be
    // larger.
    if (engine.TotalSize() == kSaturatedTotal)
        say(stdout, QStringLiteral("Total size: over %1 bytes").arg(kSaturatedTotal));
    else
        say(stdout, QStringLiteral("Total size: %1 bytes").arg(engine.TotalSize()));
    // The DOS date-time is unpacked by fromDosDateTime and printed tab-separated after the
    // printable name; the size column is empty when the caller has none.
    auto show = [](const QString& path, quint32 dosTime, const QString& size) {
        const QDateTime when = arkivo::fromDosDateTime(dosTime);
        say(stdout, printableName(path) + QLatin1Char('\t') + when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                        QLatin1Char('\t') + size);
    };
    // The list is read a line at a time: every file of any backup, in the memory of one chunk.
    const bool read = engine.ForEachFileId(o.positional.first(), [&](const QString& line) {
        // path TAB packed date-time "=" size
        const int tab = int(line.lastIndexOf(QLatin1Char('\t')));
        const int eq = int(line.indexOf(QLatin1Char('='), tab + 1));
        show(tab < 0 ? line : line.left(tab), line.mid(tab + 1, eq - tab - 1).toUInt(), line.mid(eq + 1));
    });
    if (!read)
        return 1;
    // Checked after ForEachFileId, which has already printed any list lines; here the result of
    // ListFiles alone decides the status.
    if (!engine.HasFileIds()) {
        // No list: the names and dates from the records themselves.
        return engine.ListFiles(o.positional.first(),
                                [&](const QString& name, quint32 dosTime) { show(name, dosTime, QString()); })
                   ? 0
                   : 1;
    }
    // A non-empty text from fileIdCutText for the entries read is printed as an error and sets
    // status 1, after the lines already shown.
    const QString cut = fileIdCutText(engine.FileIdsRead());
    if (!cut.isEmpty()) {
        say(stderr, QStringLiteral("arkivo-backup: ") + cut);
        return 1;
    }
    return 0;
}

// Serves both extract and test: the restore mode and the full-path flag are set before the branch,
// so Test runs with them too.
int extract(TBackupFile& engine, const Options& o, bool testOnly) {
    if (o.positional.size() != 1)
        return usage(QStringLiteral("%1 needs one archive").arg(o.command));
    const QString& archive = o.positional.first();
    engine.setRestoreMode(o.mode);
    engine.setRestoreFullPath(o.fullPath);
    if (testOnly) {
        if (!engine.Test(archive))
            return 1;
        say(stdout, QStringLiteral("%1: %2 files intact").arg(archive).arg(engine.ProcessedFiles()));
        return 0;
    }
    // o.to is empty when --to was not given. After the run, a single failed file is not listed
    // again here.
    const bool restored = engine.Restore(archive, o.to);
    // The error line names the first few; here is every one.
    if (engine.FailedFiles().size() > 1)
        for (const QString& name : engine.FailedFiles())
            say(stderr, QStringLiteral("arkivo-backup: not restored: %1").arg(printableName(name)));
    if (!restored) {
        // A failed Restore with ErrorCode 0 gets a line of its own, so status 1 does not come
        // without a message.
        if (engine.ErrorCode() == 0)
            say(stderr, QStringLiteral("arkivo-backup: %1: restore ended").arg(archive));
        return 1;
    }
    // Fewer files restored than the archive holds still gives status 0, since only Restore's
    // result is checked.
    say(stdout, QStringLiteral("%1 of %2 files restored").arg(engine.ProcessedFiles()).arg(engine.FileCount()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << fromNativeName(argv[i]); // names are bytes: kept as they are
    // Help is recognised only as the first word. No words print the usage on stderr with status 2;
    // --help or -h print it on stdout with status 0.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    Options o;
    QString problem;
    if (!parse(args, o, problem))
        return usage(problem);

    // Installed before any engine work, so that temporary files of a run stopped by a signal are
    // removed; it is called once, as the header asks of main().
    installTemporaryFileCleanup();
    TBackupFile engine;
    // Without --threads the engine keeps its own thread count.
    if (o.threads > 0)
        engine.setThreads(o.threads);
    // Every engine error is printed to stderr with the program's prefix; the number passed along
    // is not used.
    engine.OnError = [](TBackupFile&, int, const QString& text) {
        say(stderr, QStringLiteral("arkivo-backup: ") + text);
    };
    TerminalPrompts prompts;
    // Only list, extract and test get the terminal prompts, and only when stdin is a terminal;
    // create never asks.
    if (o.command != QLatin1String("create") && ::isatty(STDIN_FILENO))
        engine.setPrompts(&prompts);

    // Dispatches on the command; each handler returns the process status.
    if (o.command == QLatin1String("create"))
        return create(engine, o);
    if (o.command == QLatin1String("list"))
        return list(engine, o);
    if (o.command == QLatin1String("extract"))
        return extract(engine, o, false);
    if (o.command == QLatin1String("test"))
        return extract(engine, o, true);
    return usage(QStringLiteral("unknown command: ") + o.command);
}
