// Restore() and Test(): the reading half of the engine.

#include "backup/archive_format.h"
#include "backup/archive_io.h"
#include "backup/backup_file.h"
#include "backup/chunk_workers.h"
#include "backup/file_id_list.h"
#include "backup/native_path.h"
#include "backup/restore_target.h"
#include "backup/volume_set.h"

#include "common/dos_datetime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <deque>
#include <optional>
#include <sys/stat.h>

namespace arkivo::backup {

namespace {

constexpr int kChunksInFlight = 64;

QString reasonOf(const OutputFile& out) {
    const QString reason = out.reason();
    return reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
}

// A file being restored (or, when testing, checked without writing).
struct Target {
    QString path;   // where it goes; empty when only checked
    QString stored; // its name in the archive
    quint32 dosTime = 0;
    OutputFile out;
    // The workers write each chunk where it would be if every chunk before
    // it held kChunkSize bytes, as the chunks of every whole file do. The
    // file's real length so far is known once its chunks are taken in order;
    // a chunk that was placed wrong (after a short one) is written again at
    // its real place, and the file is cut to its length at the end.
    qint64 chunks = 0;  // chunks handed to the workers
    qint64 written = 0; // bytes of the chunks taken in order
    bool misplaced = false;
};

struct Pending {
    ChunkJob* job = nullptr; // a block to write, or null: the target is complete
    bool stored = false;
    bool submitted = false; // the job went to the workers
    std::shared_ptr<Target> target;
};

} // namespace

class RestoreReader {
public:
    enum class Mode { Restore, Test, List };
    RestoreReader(TBackupFile& engine, const QString& archive, const QString& folder, Mode mode)
        : e(engine), m_archive(archive), m_folder(folder), m_testOnly(mode != Mode::Restore),
          m_listOnly(mode == Mode::List), m_workers(mode == Mode::List ? 1 : engine.m_threads) {
        m_jobs.resize(kChunksInFlight);
        for (auto& job : m_jobs) {
            job = std::make_unique_for_overwrite<ChunkJob>();
            m_free.push_back(job.get());
        }
    }
    ~RestoreReader() {
        settle();
        for (Pending& p : m_pending)
            if (p.target)
                p.target->out.discard();
        if (m_current)
            m_current->out.discard();
    }

    bool run();
    std::function<void(const QString&, quint32)> listed;

private:
    bool readHeader();
    void fileRecord(const QByteArray& name);
    void continuation(const QByteArray& name);
    bool volumeBelongs(const VolumeStamp& previous, int number);
    bool makeFolder(const QString& path);
    void fileIdRecord();
    bool readSegment(const std::shared_ptr<Target>& into);
    void finishCurrent();
    void writeOne();
    // The stored date as a moment. Restored files mostly share a few dates,
    // so the last one is kept: turning local time into a moment reads the
    // time zone's file each time.
    std::optional<qint64> momentOf(quint32 dosTime) {
        if (!m_lastMomentKnown || dosTime != m_lastDosTime) {
            const QDateTime when = fromDosDateTime(dosTime);
            m_lastDosTime = dosTime;
            m_lastMoment = when.isValid() ? std::optional<qint64>(when.toMSecsSinceEpoch()) : std::nullopt;
            m_lastMomentKnown = true;
        }
        return m_lastMoment;
    }
    void drain() {
        while (!m_pending.empty())
            writeOne();
    }
    // Waits for every job the workers hold: none writes into a file after
    // it has been closed (its descriptor may be another file's by then).
    void settle() {
        for (Pending& p : m_pending)
            if (p.submitted)
                m_workers.wait(p.job);
    }
    void failWriting(Target& t, int error = 0) {
        if (error != 0)
            t.out.failedWith(error);
        e.m_failedFiles << t.path;
        e.setError(errCannotReadFile, printableName(t.path) + reasonOf(t.out));
        settle();
        t.out.discard();
    }
    // An error found while reading ahead: what came before it in the archive
    // is written (and its own errors reported) first.
    void fail(int code, const QString& file) {
        drain();
        e.setError(code, file);
    }
    void damaged(const QString& file) { fail(errInvalidArchive, printableName(file)); }
    // A file left out while the others go on: every one is named at the end.
    void refused(const QString& file) {
        const bool cont = e.m_continue;
        e.m_failedFiles << file;
        e.setError(errCannotReadFile, printableName(file));
        e.m_continue = cont;
    }

    TBackupFile& e;
    QString m_archive;
    QString m_folder;
    bool m_testOnly;
    bool m_listOnly;
    InputFile m_in;
    int m_volume = 1;
    std::shared_ptr<Target> m_current; // the file whose segment may go on in the next volume
    QString m_currentStored;
    QSet<QString> m_pendingPaths;
    QString m_madeFolder; // the last folder made or found for a file
    QSet<QString> m_cleanedFolders;
    bool m_totalKnown = true;
    quint32 m_lastDosTime = 0;
    bool m_lastMomentKnown = false;
    std::optional<qint64> m_lastMoment;

    std::vector<std::unique_ptr<ChunkJob>> m_jobs;
    std::vector<ChunkJob*> m_free;
    std::deque<Pending> m_pending;
    ChunkWorkers m_workers;
};

bool RestoreReader::readHeader() {
    std::int32_t length = 0, total = 0, count = 0;
    QByteArray title;
    if (!m_in.readInt32(length) || length < 0 || length > kMaxNameLength)
        return false;
    title.resize(length);
    if (!m_in.read(title.data(), length) || !m_in.readInt32(total) || !m_in.readInt32(count))
        return false;
    m_totalKnown = total != kSaturatedTotal;
    e.m_totalSize = total;
    e.m_fileCount = count;
    e.m_processedBytes = 0;
    return true;
}

bool RestoreReader::run() {
    if (!m_in.open(m_archive))
        return false;
    if (!readHeader()) {
        e.setError(errCannotReadArchive, printableName(m_archive));
        e.m_errorRaised = true;
        return false;
    }
    while (e.m_continue) {
        std::int32_t length = 0;
        if (!m_in.readInt32(length)) {
            damaged(m_currentStored);
            break;
        }
        if (length == 0)
            break;
        if (length < 0 || length > kMaxNameLength) {
            damaged(m_currentStored);
            break;
        }
        QByteArray name(length, Qt::Uninitialized);
        if (!m_in.read(name.data(), length)) {
            damaged(m_currentStored);
            break;
        }
        if (name.startsWith(kNextDiskName))
            continuation(name);
        else
            fileRecord(name);
    }
    if (e.m_continue)
        finishCurrent();
    drain();
    return e.m_error == 0 && e.m_continue;
}

void RestoreReader::fileRecord(const QByteArray& rawName) {
    finishCurrent();
    const QString stored = decodeStoredName(rawName);
    m_currentStored = stored;
    std::int32_t dosTime = 0;
    if (!m_in.readInt32(dosTime)) {
        damaged(stored);
        return;
    }
    if (rawName == kFileListName && (m_listOnly || !m_testOnly)) {
        fileIdRecord();
        return;
    }
    if (m_listOnly) {
        listed(stored, quint32(dosTime));
        readSegment(nullptr);
        return;
    }
    auto target = std::make_shared<Target>();
    target->stored = stored;
    target->dosTime = quint32(dosTime);
    bool restore = true;
    if (!m_testOnly) {
        const RestoreTarget where = restoreTarget(stored, m_folder, e.m_restoreFullPath);
        if (!where.safe) {
            // Never written outside the chosen folder: skip it, say so at the end.
            restore = false;
            refused(stored);
        } else {
            target->path = where.path;
            if (m_pendingPaths.contains(target->path) || e.OnRestoreFile)
                drain(); // the decision must see what was restored before it
            restore = shouldRestore(target->path, target->dosTime, e.m_restoreMode);
            if (e.OnRestoreFile) {
                QString path = target->path;
                e.OnRestoreFile(e, path, dosTime, restore);
                target->path = path;
            }
            if (restore && !makeFolder(target->path)) {
                // A file that cannot be put in place is a failed one; the others go on.
                restore = false;
                refused(target->path);
            }
            if (restore && !target->out.create(target->path)) {
                e.m_failedFiles << target->path;
                fail(errCannotReadFile, printableName(target->path) + reasonOf(target->out));
                return;
            }
        }
    }
    e.m_currentFile = restore ? (m_testOnly ? stored : target->path) : QString();
    if (restore) {
        m_current = target;
        m_pendingPaths.insert(target->path);
    }
    readSegment(restore ? target : nullptr);
}

void RestoreReader::continuation(const QByteArray& name) {
    bool digits = name.size() == kNextDiskRecordLength;
    const int number = digits ? name.mid(9, 3).toInt(&digits) : 0;
    // Volumes follow one another: a record pointing back would read them forever.
    if (!digits || number != m_volume + 1) {
        damaged(m_currentStored);
        return;
    }
    // The stamp, if any, follows the continuation record to the volume's end.
    QByteArray rest(kVolumeStampSize, Qt::Uninitialized);
    const VolumeStamp previous = m_in.read(rest.data(), rest.size()) ? decodeVolumeStamp(rest) : VolumeStamp{};
    if (!previous.runId.isEmpty() && previous.number != m_volume) {
        damaged(m_currentStored);
        return;
    }
    m_in.close();
    m_volume = number;
    const QString path = volumeName(m_archive, number);
    const bool someoneToAsk = e.OnNeedDisk || e.m_prompts;
    for (;;) {
        if (nativeInfo(path).isFile) {
            if (!m_in.open(path)) {
                fail(errCannotReadArchive, printableName(path));
                return;
            }
            if (volumeBelongs(previous, number))
                break;
            m_in.close();
            // Another medium may hold the right one; without anyone to ask, it is refused.
            if (!someoneToAsk) {
                fail(errInvalidArchive, QStringLiteral("%1 belongs to another archive").arg(printableName(path)));
                return;
            }
        } else if (!someoneToAsk) {
            // Nobody to ask: the volume is missing.
            fail(errCannotReadArchive, printableName(path));
            return;
        }
        drain();
        if (!e.m_continue || !e.askForVolume(number)) {
            e.m_continue = false;
            return;
        }
    }
    readSegment(m_current);
}

// A volume belongs to the archive when it carries the run's stamp with its
// own number, or, in an archive made without stamps, none at all. Anything
// else is a volume of another run under the same name: its data would be
// spliced onto this archive's.
bool RestoreReader::volumeBelongs(const VolumeStamp& previous, int number) {
    const VolumeStamp own = decodeVolumeStamp(m_in.tail(kVolumeStampSize));
    if (previous.runId.isEmpty())
        return own.runId.isEmpty();
    return own.runId == previous.runId && own.number == number;
}

// The file's folder, with its missing parents. Below a chosen folder no
// folder is reached through a symbolic link that leads outside it. Files of
// one folder follow one another: the folder made for the last file is taken
// again while it is still a folder of its own, not a link.
bool RestoreReader::makeFolder(const QString& path) {
    const QString folder = folderPartOf(path);
    if (!m_madeFolder.isEmpty() && folder == m_madeFolder) {
        struct stat st {};
        if (::lstat(toNativeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            return true;
    }
    m_madeFolder.clear();
    bool made = false;
    if (m_folder.isEmpty() || !path.startsWith(m_folder)) {
        made = makeNativePath(folder);
    } else {
        made = makeFolderWithin(m_folder, path.left(path.lastIndexOf(QLatin1Char('/'))));
    }
    if (made) {
        m_madeFolder = folder;
        // What a killed run left here goes before this run adds its own.
        if (!m_cleanedFolders.contains(folder)) {
            m_cleanedFolders.insert(folder);
            removeDeadLeftovers(folder);
        }
    }
    return made;
}

// The list is not restored. When the header's total stopped at 2 GiB, the
// list gives the real one for the progress.
void RestoreReader::fileIdRecord() {
    if (m_totalKnown || m_listOnly) {
        readSegment(nullptr);
        return;
    }
    FileIdScan scan;
    switch (scanFileIdSegment(
        m_in, std::max<qint64>(e.m_fileCount, 0), [](QByteArrayView) { return true; }, scan)) {
    case SegmentRead::Ok:
        if (scan.cut == FileIdCut::None)
            e.m_totalSize = std::max<qint64>(e.m_totalSize, scan.totalSize);
        return;
    case SegmentRead::Damaged:
        damaged(m_currentStored);
        return;
    case SegmentRead::InflateFailed:
        fail(errCompression, printableName(m_currentStored));
        return;
    }
}

bool RestoreReader::readSegment(const std::shared_ptr<Target>& into) {
    char tag[4];
    if (!m_in.read(tag, 4) || memcmp(tag, kSegmentTag, 4) != 0) {
        damaged(m_currentStored);
        e.m_errorRaised = true;
        return false;
    }
    while (e.m_continue) {
        std::int32_t b = 0;
        if (!m_in.readInt32(b) || b < -kChunkSize || b > kChunkSize) {
            damaged(m_currentStored);
            return false;
        }
        if (b == 0)
            return true;
        const int size = b < 0 ? -b : b;
        if (!into) {
            if (!m_in.skip(size)) {
                damaged(m_currentStored);
                return false;
            }
            e.idle();
            continue;
        }
        while (m_free.empty())
            writeOne();
        ChunkJob* job = m_free.back();
        if (!m_in.read(job->in, size)) {
            damaged(m_currentStored);
            return false;
        }
        m_free.pop_back();
        job->inSize = size;
        const bool stored = b < 0;
        // Only checked: a stored chunk needs no work.
        const bool submitted = !stored || !m_testOnly;
        job->kind = stored ? ChunkJob::Kind::Write : ChunkJob::Kind::Inflate;
        job->file = m_testOnly ? nullptr : &into->out;
        job->offset = into->chunks++ * kChunkSize;
        if (submitted)
            m_workers.submit(job);
        m_pending.push_back({job, stored, submitted, into});
    }
    return false;
}

// The current file is whole once the next record is not its continuation.
void RestoreReader::finishCurrent() {
    if (m_current)
        m_pending.push_back({nullptr, false, false, m_current});
    m_current.reset();
}

void RestoreReader::writeOne() {
    Pending p = m_pending.front();
    m_pending.pop_front();
    Target& t = *p.target;
    if (!p.job) {
        // Complete: hand it to the caller, date it and give it its name.
        m_pendingPaths.remove(t.path);
        if (!e.m_continue || m_testOnly) {
            if (e.m_continue && t.stored != QLatin1String(kFileListName))
                ++e.m_processedFiles;
            return;
        }
        if (t.misplaced && !t.out.truncate(t.written)) {
            failWriting(t);
            return;
        }
        if (e.OnFileRestored) {
            QString name = t.path;
            QFile stream;
            if (t.out.flush() && stream.open(t.out.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
                stream.seek(stream.size());
                e.OnFileRestored(e, name, stream);
                stream.flush();
            }
        }
        if (const std::optional<qint64> ms = momentOf(t.dosTime))
            t.out.setModified(*ms);
        if (!t.out.commit()) {
            e.m_failedFiles << t.path;
            e.setError(errCannotReadFile, printableName(t.path) + reasonOf(t.out));
            return;
        }
        ++e.m_processedFiles;
        return;
    }
    ChunkJob* job = p.job;
    if (p.submitted)
        m_workers.wait(job);
    m_free.push_back(job);
    if (!e.m_continue)
        return;
    if (!p.stored && job->failed) {
        e.setError(errCompression, t.stored);
        settle();
        t.out.discard();
        return;
    }
    const char* data = p.stored ? job->in : job->out;
    const int size = p.stored ? job->inSize : job->outSize;
    if (!m_testOnly) {
        int error = job->writeError;
        if (error == 0 && job->offset != t.written) {
            // A chunk before it was short: it goes on where that one ended.
            error = t.out.writeAt(data, size, t.written);
            t.misplaced = true;
        }
        if (error != 0) {
            failWriting(t, error);
            return;
        }
    }
    t.written += size;
    e.m_processedBytes += size;
    e.idle();
    e.progress(m_testOnly ? t.stored : t.path);
}

bool TBackupFile::Restore(const QString& archiveName, const QString& targetFolder) {
    QString folder = targetFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    startRun();
    bool ok = false;
    m_failedFiles.clear();
    if (nativeInfo(archiveName).isFile) {
        recoverReplacement(absoluteName(archiveName));
        RestoreReader reader(*this, archiveName, folder, RestoreReader::Mode::Restore);
        ok = reader.run();
    }
    if (m_error == errCannotReadFile && m_failedFiles.size() > 1) {
        // Every name, up to what a message can show, and how many there were.
        constexpr int kShown = 10;
        QStringList shown;
        for (int i = 0; i < std::min<int>(kShown, int(m_failedFiles.size())); ++i)
            shown << printableName(m_failedFiles[i]);
        m_errorText = errorText(m_error) + QStringLiteral(": %1 files: ").arg(m_failedFiles.size()) +
                      shown.join(QStringLiteral(", ")) +
                      (m_failedFiles.size() > kShown ? QStringLiteral(", ...") : QString());
    }
    finishRun();
    return ok;
}

bool TBackupFile::Test(const QString& archiveName) {
    startRun();
    bool ok = false;
    if (nativeInfo(archiveName).isFile) {
        recoverReplacement(absoluteName(archiveName));
        RestoreReader reader(*this, archiveName, QString(), RestoreReader::Mode::Test);
        ok = reader.run();
    } else {
        setError(errCannotReadArchive, archiveName);
    }
    finishRun();
    return ok;
}

bool TBackupFile::ListFiles(const QString& archiveName, const std::function<void(const QString&, quint32)>& each) {
    startRun();
    bool ok = false;
    if (nativeInfo(archiveName).isFile) {
        recoverReplacement(absoluteName(archiveName));
        RestoreReader reader(*this, archiveName, QString(), RestoreReader::Mode::List);
        reader.listed = each;
        ok = reader.run();
    } else {
        setError(errCannotReadArchive, archiveName);
    }
    finishRun();
    return ok;
}

} // namespace arkivo::backup
