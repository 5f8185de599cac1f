// Backup(): the writing half of the engine.

#include "backup/archive_format.h"
#include "backup/archive_io.h"
#include "backup/backup_file.h"
#include "backup/chunk_workers.h"
#include "backup/file_patterns.h"
#include "backup/native_path.h"
#include "backup/volume_set.h"

#include "common/dos_datetime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <deque>
#include <limits>
#include <sys/stat.h>

namespace arkivo::backup {

namespace {

// Chunks read ahead of the writer; with 32 KiB per chunk this bounds the
// engine's buffers to about 2 MiB whatever the file sizes.
constexpr int kChunksInFlight = 64;

struct Entry {
    QString path;      // the file to read
    QByteArray record; // the name stored in its record
    bool fileList = false;
    QByteArray idLine; // its line in the file-ID list
    qint64 listedSize = 0;
    bool vanished = false;
    // Open from its start item until its end item is written: the workers
    // read its chunks from it.
    std::unique_ptr<InputFile> source;
};

// What the reading side hands the writing side, in archive order.
struct Item {
    enum class Kind { FileStart, Chunk, FileEnd, Failed };
    Kind kind;
    Entry* entry = nullptr;
    quint32 dosTime = 0;
    ChunkJob* job = nullptr;
};

} // namespace

class BackupWriter {
public:
    BackupWriter(TBackupFile& engine, const QString& archive)
        : e(engine), m_archive(archive), m_workers(engine.m_threads) {
        m_jobs.resize(kChunksInFlight);
        for (auto& job : m_jobs) {
            job = std::make_unique_for_overwrite<ChunkJob>(); // no need to clear 32 KiB of buffers
            m_free.push_back(job.get());
        }
    }

    ~BackupWriter() {
        // Workers finish queued jobs before the jobs' memory goes.
        for (Item& item : m_items)
            if (item.job)
                m_workers.wait(item.job);
    }

    bool run(const QStringList& patterns);

private:
    bool produce();
    void consume(Item& item);
    bool writeBlock(ChunkJob& job);
    bool nextVolume();
    bool createVolume(int number);
    bool endVolume(int number);
    bool commitVolumes();
    bool commitOnMedium(int number);
    bool clearOnMedium(int number);
    bool leaveOutVanished();
    void failedReading(const Entry& entry, const QString& reason);
    OutputFile& out() { return *m_volumes.back(); }
    // A failed write, with the volume and the system's reason.
    bool writeOk(bool ok) {
        if (!ok) {
            const QString reason = m_volumes.empty() ? QString() : out().reason();
            const QString volume = m_volumes.empty() ? m_archive : out().target();
            e.setError(errCannotWriteArchive,
                       printableName(volume) + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
        }
        return ok;
    }

    TBackupFile& e;
    QString m_archive;
    std::vector<Entry> m_entries;
    // In one folder every volume stays under a temporary name until the
    // whole archive is written, so a failed or stopped run leaves the
    // previous archive whole. When someone is asked for the next volume
    // (another medium), each volume gets its name before the question.
    std::vector<std::unique_ptr<OutputFile>> m_volumes;
    int m_volume = 1;
    QByteArray m_runId; // stamps the volumes of a spanned archive
    bool m_media = false;
    std::unique_ptr<VolumeReplacement> m_replacement;
    qint64 m_afterList = -1; // where the first volume's records after the file-ID list begin
    quint32 m_listTime = 0;
    QByteArray m_title;

    // Reading side.
    size_t m_next = 0;
    Entry* m_reading = nullptr;
    qint64 m_readAt = 0; // where its next chunk begins
    qint64 m_remaining = 0;
    bool m_exhausted = false;
    QString m_failReason;

    std::vector<std::unique_ptr<ChunkJob>> m_jobs;
    std::vector<ChunkJob*> m_free;
    std::deque<Item> m_items;
    ChunkWorkers m_workers; // declared last: joined before the jobs are freed
};

// Adds one item to the queue; false when nothing more is to come.
bool BackupWriter::produce() {
    if (m_exhausted)
        return false;
    if (!m_reading) {
        while (m_next < m_entries.size()) {
            Entry& entry = m_entries[m_next++];
            // One open and one fstat() a file: its size and date are those of the file opened.
            auto source = std::make_unique<InputFile>();
            if (!source->open(entry.path)) {
                if (source->missing()) {
                    // Gone since the list was made: not stored, not counted, not listed.
                    entry.vanished = true;
                    continue;
                }
                m_failReason = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
                m_items.push_back({Item::Kind::Failed, &entry});
                m_exhausted = true;
                return true;
            }
            m_reading = &entry;
            m_readAt = 0;
            m_remaining = source->size();
            m_items.push_back({Item::Kind::FileStart, &entry, toDosDateTime(source->modified())});
            entry.source = std::move(source);
            return true;
        }
        m_exhausted = true;
        return false;
    }
    if (m_remaining == 0) {
        m_items.push_back({Item::Kind::FileEnd, m_reading});
        m_reading = nullptr;
        return true;
    }
    // The worker reads the bytes: the reading and copying go on every core.
    ChunkJob* job = m_free.back();
    m_free.pop_back();
    job->kind = ChunkJob::Kind::Deflate;
    job->level = e.zlibLevel();
    job->inSize = int(std::min<qint64>(kChunkSize, m_remaining));
    job->source = m_reading->source.get();
    job->offset = m_readAt;
    m_readAt += job->inSize;
    m_remaining -= job->inSize;
    m_workers.submit(job);
    m_items.push_back({Item::Kind::Chunk, m_reading, 0, job});
    return true;
}

bool BackupWriter::run(const QStringList& patterns) {
    e.progress(QString());
    const bool spanned = e.m_maxSize != 0;
    const QString absolute = absoluteName(m_archive);
    if (spanned) {
        // "kopio.002" would be overwritten by its own second volume.
        if (const int clash = laterVolumeNumberOf(absolute)) {
            e.setError(errCannotWriteArchive,
                       QStringLiteral("%1 is the name of its own volume %2").arg(printableName(m_archive)).arg(clash));
            return false;
        }
        m_runId.resize(kVolumeRunIdSize);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(m_runId.data()), kVolumeRunIdSize / 4);
        // Asked for every next volume, the user may change the medium.
        m_media = e.OnNeedDisk || e.m_prompts;
    }
    // What an interrupted run of this name left: its replacement finished
    // or undone, its temporary files removed.
    recoverReplacement(absolute);
    removeDeadLeftovers(folderOfName(absolute), toNativeName(fileNameOf(volumeName(absolute, 2)).chopped(3)));
    m_replacement = std::make_unique<VolumeReplacement>(absolute, m_runId);

    const QStringList files = expandFilePatterns(patterns, m_archive);
    QByteArray idText;
    QTemporaryFile idFile(QDir::tempPath() + QStringLiteral("/FIDXXXXXX"));
    m_entries.reserve(files.size() + 1);
    if (e.m_saveFileId)
        m_entries.push_back({QString(), kFileListName, true, {}, 0, false});
    qint64 listed = 0;
    for (const QString& path : files) {
        struct stat st {};
        if (::stat(toNativeName(path).constData(), &st) != 0) {
            e.m_vanished << path;
            continue;
        }
        Entry entry{path, toNativeName(path), false, {}, 0, false};
        entry.listedSize = st.st_size;
        e.m_totalSize += st.st_size;
        // A name holding CR LF would split its line in two: it has none.
        if (e.m_saveFileId && !entry.record.contains("\r\n")) {
            entry.idLine = entry.record + '\t' + QByteArray::number(toDosDateTime(qint64(st.st_mtim.tv_sec))) + '=' +
                           QByteArray::number(qint64(st.st_size)) + "\r\n";
            idText += entry.idLine;
        }
        m_entries.push_back(std::move(entry));
        ++listed;
    }

    if (e.m_saveFileId) {
        if (!idFile.open() || idFile.write(idText) != idText.size() || !idFile.flush()) {
            e.setError(errFileIdTemp);
            return false;
        }
        m_entries.front().path = idFile.fileName();
        e.m_totalSize += idText.size();
    }
    e.m_fileCount = listed;

    m_title = encodeStoredTitle(e.m_title);
    if (!writeOk(createVolume(1) && out().writeInt32(m_title.size()) && out().write(m_title, m_title.size()) &&
                 out().writeInt32(qint32(std::min<qint64>(e.m_totalSize, std::numeric_limits<qint32>::max()))) &&
                 out().writeInt32(qint32(std::min<qint64>(e.m_fileCount, std::numeric_limits<qint32>::max())))))
        return false;
    if (!e.m_saveFileId)
        m_afterList = out().position();
    e.m_processedBytes = 0;
    e.m_writtenBytes = 0;

    while (e.m_continue) {
        while (!m_free.empty() && m_items.size() < 4 * kChunksInFlight && produce()) {
        }
        if (m_items.empty())
            break;
        Item item = m_items.front();
        m_items.pop_front();
        consume(item);
        if (item.job)
            m_free.push_back(item.job);
    }
    if (!e.m_continue)
        return false;
    if (!writeOk(out().writeInt32(0) && endVolume(m_volume)))
        return false;
    for (const Entry& entry : m_entries)
        if (entry.vanished)
            e.m_vanished << entry.path;
    if (!e.m_vanished.isEmpty() && !leaveOutVanished())
        return false;
    return m_media ? commitOnMedium(m_volume) : commitVolumes();
}

// Files that vanished while the archive was written are left out of the
// header's count and total and of the file-ID list: the first volume is
// written again with both set right and the rest of it copied as it is.
// A first volume already on another medium keeps its count; then the
// warning about the vanished files is all.
bool BackupWriter::leaveOutVanished() {
    if ((m_media && m_volume > 1) || m_afterList < 0)
        return true;
    qint64 total = 0, count = 0;
    QByteArray idText;
    for (const Entry& entry : m_entries) {
        if (entry.fileList || entry.vanished)
            continue;
        total += entry.listedSize;
        idText += entry.idLine;
        ++count;
    }
    if (e.m_saveFileId)
        total += idText.size();
    OutputFile& old = *m_volumes.front();
    auto fresh = std::make_unique<OutputFile>();
    bool ok = fresh->create(m_archive);
    fresh->syncAlong();
    ok = ok && fresh->writeInt32(m_title.size()) && fresh->write(m_title, m_title.size()) &&
         fresh->writeInt32(qint32(std::min<qint64>(total, std::numeric_limits<qint32>::max()))) &&
         fresh->writeInt32(qint32(std::min<qint64>(count, std::numeric_limits<qint32>::max())));
    if (ok && e.m_saveFileId) {
        const QByteArray name(kFileListName);
        ok = fresh->writeInt32(name.size()) && fresh->write(name, name.size()) &&
             fresh->writeInt32(qint32(m_listTime)) && fresh->write(kSegmentTag, 4);
        ChunkCodec codec;
        auto job = std::make_unique<ChunkJob>();
        for (qsizetype at = 0; ok && at < idText.size(); at += kChunkSize) {
            job->kind = ChunkJob::Kind::Deflate;
            job->level = e.zlibLevel();
            job->inSize = int(std::min<qsizetype>(kChunkSize, idText.size() - at));
            memcpy(job->in, idText.constData() + at, size_t(job->inSize));
            codec.run(*job);
            if (job->failed) {
                e.setError(errCompression);
                return false;
            }
            ok = fresh->writeInt32(job->blockLength()) && fresh->write(job->blockData(), std::abs(job->blockLength()));
        }
        ok = ok && fresh->writeInt32(0);
    }
    InputFile rest;
    if (ok && rest.open(fromNativeName(old.temporaryPath())) && rest.skip(m_afterList)) {
        std::vector<char> buffer(256 * 1024);
        for (;;) {
            const qint64 n = rest.readSome(buffer.data(), qint64(buffer.size()));
            if (n < 0)
                ok = false;
            if (n <= 0)
                break;
            if (!fresh->write(buffer.data(), n)) {
                ok = false;
                break;
            }
        }
    } else {
        ok = false;
    }
    if (!writeOk(ok && fresh->finish(true)))
        return false;
    old.discard();
    m_volumes.front() = std::move(fresh);
    e.m_totalSize = total;
    e.m_fileCount = count;
    return true;
}

bool BackupWriter::createVolume(int number) {
    QString reason;
    if (number >= 2 && !m_media && !m_replacement->mayReplace(number, reason)) {
        e.setError(errCannotWriteArchive, reason);
        return false;
    }
    if (number >= 2 && m_media && !clearOnMedium(number))
        return false;
    m_volumes.push_back(std::make_unique<OutputFile>());
    if (!out().create(number == 1 ? m_archive : volumeName(m_archive, number)))
        return false;
    out().syncAlong(); // endVolume() syncs it
    return true;
}

// Stamps (when spanned), syncs and closes the volume, still under its temporary name.
bool BackupWriter::endVolume(int number) {
    if (!m_runId.isEmpty()) {
        const QByteArray stamp = encodeVolumeStamp(m_runId, number);
        if (!out().write(stamp, stamp.size()))
            return false;
    }
    return out().finish(true);
}

// Every volume in one folder: the new set takes the old one's place in
// steps that leave one of them whole at every instant (volume_set.h).
bool BackupWriter::commitVolumes() {
    std::vector<QByteArray> temporaries;
    for (const auto& volume : m_volumes)
        temporaries.push_back(volume->temporaryPath());
    QString reason;
    if (!m_replacement->commit(temporaries, reason, e.m_replaceStep)) {
        e.setError(errCannotWriteArchive, reason);
        return false;
    }
    for (const auto& volume : m_volumes)
        volume->release();
    return true;
}

// A volume that goes on its own medium takes its name there before the
// next one is asked for. The first one replaces the archive of its name
// (with its later volumes in the same folder).
bool BackupWriter::commitOnMedium(int number) {
    OutputFile& volume = *m_volumes.back();
    QString reason;
    if (number == 1) {
        if (!m_replacement->commit({volume.temporaryPath()}, reason, e.m_replaceStep)) {
            e.setError(errCannotWriteArchive, reason);
            return false;
        }
        volume.release();
        return true;
    }
    if (!writeOk(volume.commit() && syncFolder(folderOfName(volume.target()))))
        return false;
    return true;
}

// The medium of a later volume may hold a file of that name from another
// archive or an older set. It never stays where it could be taken for part
// of this archive: it is removed when the user agrees, else the run stops.
bool BackupWriter::clearOnMedium(int number) {
    const QString name = volumeName(m_archive, number);
    removeDeadLeftovers(folderOfName(name), toNativeName(fileNameOf(name)));
    if (!nativeInfo(name).exists)
        return true;
    const QString text = QStringLiteral("%1 on jo levyllä, mutta se ei kuulu tähän varmuuskopioon. Poistetaanko se?")
                             .arg(printableName(name));
    if (!e.m_prompts || !e.m_prompts->askReplaceVolume(text)) {
        e.setError(errCannotWriteArchive, QStringLiteral("%1 belongs to another archive").arg(printableName(name)));
        return false;
    }
    if (::unlink(toNativeName(name).constData()) != 0 || !syncFolder(folderOfName(name))) {
        e.setError(errCannotWriteArchive,
                   QStringLiteral("%1 (%2)").arg(printableName(name), QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    return true;
}

void BackupWriter::failedReading(const Entry& entry, const QString& reason) {
    e.setError(errCannotReadFile,
               printableName(entry.path) + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
}

void BackupWriter::consume(Item& item) {
    switch (item.kind) {
    case Item::Kind::Failed:
        failedReading(*item.entry, m_failReason);
        return;
    case Item::Kind::FileStart: {
        const QByteArray& name = item.entry->record;
        e.m_currentFile = item.entry->fileList ? QString() : item.entry->path;
        if (!item.entry->fileList)
            ++e.m_processedFiles;
        else
            m_listTime = item.dosTime;
        if (writeOk(out().writeInt32(name.size()) && out().write(name, name.size()) &&
                    out().writeInt32(qint32(item.dosTime)) && out().write(kSegmentTag, 4)))
            e.m_writtenBytes += 4;
        return;
    }
    case Item::Kind::FileEnd:
        item.entry->source.reset(); // every chunk of it has been read
        writeOk(out().writeInt32(0));
        if (item.entry->fileList && m_volume == 1)
            m_afterList = out().position();
        return;
    case Item::Kind::Chunk:
        m_workers.wait(item.job);
        if (const int error = item.job->readError) {
            failedReading(*item.entry, error > 0 ? QString::fromLocal8Bit(std::strerror(error))
                                                 : QStringLiteral("the file became shorter"));
            return;
        }
        if (e.m_maxSize != 0 && out().position() >= qint64(e.m_maxSize) - kVolumeSlack && !nextVolume())
            return;
        writeBlock(*item.job);
        return;
    }
}

bool BackupWriter::writeBlock(ChunkJob& job) {
    if (job.failed) {
        e.setError(errCompression, e.m_currentFile);
        return false;
    }
    const int length = job.blockLength();
    if (!writeOk(out().writeInt32(length) && out().write(job.blockData(), std::abs(length))))
        return false;
    e.m_writtenBytes += std::abs(length) + 4;
    e.m_processedBytes += job.inSize;
    e.idle();
    e.progress(e.m_currentFile);
    return true;
}

// The volume is full in the middle of a file: end its segment, point to the
// next volume, and go on there with a continuation segment.
bool BackupWriter::nextVolume() {
    if (m_volume == kMaxVolumes) {
        // A thousandth volume has no name a reader would look for.
        e.setError(errCannotWriteArchive, QStringLiteral("%1: more than %2 volumes").arg(m_archive).arg(kMaxVolumes));
        return false;
    }
    const QByteArray next = kNextDiskName + QByteArray::number(m_volume + 1).rightJustified(3, '0');
    if (!writeOk(out().writeInt32(0) && out().writeInt32(next.size()) && out().write(next, next.size()) &&
                 endVolume(m_volume)))
        return false;
    if (m_media && !commitOnMedium(m_volume))
        return false;
    ++m_volume;
    if (!e.m_continue || !e.askForVolume(m_volume)) {
        e.m_continue = false;
        return false;
    }
    if (!createVolume(m_volume)) {
        if (e.m_error == 0)
            writeOk(false);
        return false;
    }
    if (!writeOk(out().write(kSegmentTag, 4)))
        return false;
    e.m_writtenBytes += 4;
    return true;
}

bool TBackupFile::Backup(const QStringList& patterns, const QString& archiveName) {
    startRun();
    m_totalSize = 0;
    m_writtenBytes = 0;
    m_fileCount = 0;
    m_vanished.clear();
    bool ok = false;
    {
        BackupWriter writer(*this, archiveName);
        ok = writer.run(patterns);
    }
    finishRun();
    return ok;
}

} // namespace arkivo::backup
