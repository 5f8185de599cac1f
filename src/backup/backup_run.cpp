// Backup(): the writing half of the engine.

#include "backup/archive_format.h"
#include "backup/archive_io.h"
#include "backup/backup_file.h"
#include "backup/chunk_workers.h"
#include "backup/file_patterns.h"

#include "common/dos_datetime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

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
};

// What the reading side hands the writing side, in archive order.
struct Item {
    enum class Kind { FileStart, Chunk, FileEnd, Failed };
    Kind kind;
    const Entry* entry = nullptr;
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
    bool createVolume(const QString& name);
    bool endVolume(int number);
    bool commitVolumes();
    OutputFile& out() { return *m_volumes.back(); }
    bool writeOk(bool ok) {
        if (!ok)
            e.setError(errCannotWriteArchive);
        return ok;
    }

    TBackupFile& e;
    QString m_archive;
    std::vector<Entry> m_entries;
    // Every volume stays under a temporary name until the whole archive is
    // written, so a failed or stopped run leaves the previous archive whole.
    std::vector<std::unique_ptr<OutputFile>> m_volumes;
    int m_volume = 1;
    QByteArray m_runId; // stamps the volumes of a spanned archive

    // Reading side.
    size_t m_next = 0;
    InputFile m_source;
    const Entry* m_reading = nullptr;
    qint64 m_remaining = 0;
    bool m_exhausted = false;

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
            const Entry& entry = m_entries[m_next++];
            // One open and one fstat() a file: its size and date are those of the file opened.
            if (!m_source.open(entry.path)) {
                if (m_source.missing())
                    continue; // gone since the list was made
                m_items.push_back({Item::Kind::Failed, &entry});
                m_exhausted = true;
                return true;
            }
            m_reading = &entry;
            m_remaining = m_source.size();
            m_items.push_back({Item::Kind::FileStart, &entry, toDosDateTime(m_source.modified())});
            return true;
        }
        m_exhausted = true;
        return false;
    }
    if (m_remaining == 0) {
        m_items.push_back({Item::Kind::FileEnd, m_reading});
        m_source.close();
        m_reading = nullptr;
        return true;
    }
    ChunkJob* job = m_free.back();
    job->kind = ChunkJob::Kind::Deflate;
    job->level = e.zlibLevel();
    job->inSize = int(std::min<qint64>(kChunkSize, m_remaining));
    if (!m_source.read(job->in, job->inSize)) {
        m_items.push_back({Item::Kind::Failed, m_reading});
        m_source.close();
        m_exhausted = true;
        return true;
    }
    m_free.pop_back();
    m_remaining -= job->inSize;
    m_workers.submit(job);
    m_items.push_back({Item::Kind::Chunk, m_reading, 0, job});
    return true;
}

bool BackupWriter::run(const QStringList& patterns) {
    e.progress(QString());
    const bool spanned = e.m_maxSize != 0;
    if (spanned) {
        // "kopio.002" would be overwritten by its own second volume.
        if (const int clash = laterVolumeNumberOf(QFileInfo(m_archive).absoluteFilePath())) {
            e.setError(errCannotWriteArchive,
                       QStringLiteral("%1 is the name of its own volume %2").arg(m_archive).arg(clash));
            return false;
        }
        m_runId.resize(kVolumeRunIdSize);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(m_runId.data()), kVolumeRunIdSize / 4);
    }

    const QStringList files = expandFilePatterns(patterns, m_archive);
    QByteArray idText;
    for (const QString& path : files) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        e.m_totalSize += st.st_size;
        if (e.m_saveFileId)
            idText += encodeStoredText(path) + '\t' + QByteArray::number(toDosDateTime(qint64(st.st_mtim.tv_sec))) +
                      '=' + QByteArray::number(qint64(st.st_size)) + "\r\n";
    }

    QTemporaryFile idFile(QDir::tempPath() + QStringLiteral("/FIDXXXXXX"));
    if (e.m_saveFileId) {
        if (!idFile.open() || idFile.write(idText) != idText.size() || !idFile.flush()) {
            e.setError(errFileIdTemp);
            return false;
        }
        m_entries.push_back({idFile.fileName(), kFileListName, true});
        e.m_totalSize += idText.size();
    }
    for (const QString& path : files)
        m_entries.push_back({path, encodeStoredText(path), false});
    e.m_fileCount = files.size();

    const QByteArray title = encodeStoredTitle(e.m_title);
    if (!writeOk(createVolume(m_archive) && out().writeInt32(title.size()) && out().write(title, title.size()) &&
                 out().writeInt32(qint32(std::min<qint64>(e.m_totalSize, std::numeric_limits<qint32>::max()))) &&
                 out().writeInt32(qint32(std::min<qint64>(e.m_fileCount, std::numeric_limits<qint32>::max())))))
        return false;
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
    return writeOk(out().writeInt32(0) && endVolume(m_volume)) && commitVolumes();
}

bool BackupWriter::createVolume(const QString& name) {
    m_volumes.push_back(std::make_unique<OutputFile>());
    return out().create(name);
}

// Stamps (when spanned) and closes the volume, still under its temporary name.
bool BackupWriter::endVolume(int number) {
    if (!m_runId.isEmpty()) {
        const QByteArray stamp = encodeVolumeStamp(m_runId, number);
        if (!out().write(stamp, stamp.size()))
            return false;
    }
    return out().finish();
}

// The last volume takes its name first and the first volume last: a run cut
// short between the renames leaves a first volume whose later volumes do not
// belong to it, which the reader refuses by their stamps.
bool BackupWriter::commitVolumes() {
    for (auto it = m_volumes.rbegin(); it != m_volumes.rend(); ++it) {
        if (!(*it)->commit()) {
            e.setError(errCannotWriteArchive, (*it)->target());
            return false;
        }
    }
    return true;
}

void BackupWriter::consume(Item& item) {
    switch (item.kind) {
    case Item::Kind::Failed:
        e.setError(errCannotReadFile, item.entry->path);
        return;
    case Item::Kind::FileStart: {
        const QByteArray& name = item.entry->record;
        e.m_currentFile = item.entry->fileList ? QString() : item.entry->path;
        if (!item.entry->fileList)
            ++e.m_processedFiles;
        if (writeOk(out().writeInt32(name.size()) && out().write(name, name.size()) &&
                    out().writeInt32(qint32(item.dosTime)) && out().write(kSegmentTag, 4)))
            e.m_writtenBytes += 4;
        return;
    }
    case Item::Kind::FileEnd:
        writeOk(out().writeInt32(0));
        return;
    case Item::Kind::Chunk:
        m_workers.wait(item.job);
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
    ++m_volume;
    if (!e.m_continue || !e.askForVolume(m_volume)) {
        e.m_continue = false;
        return false;
    }
    if (!writeOk(createVolume(volumeName(m_archive, m_volume)) && out().write(kSegmentTag, 4)))
        return false;
    e.m_writtenBytes += 4;
    return true;
}

bool TBackupFile::Backup(const QStringList& patterns, const QString& archiveName) {
    startRun();
    m_totalSize = 0;
    m_writtenBytes = 0;
    m_fileCount = 0;
    bool ok = false;
    {
        BackupWriter writer(*this, archiveName);
        ok = writer.run(patterns);
    }
    finishRun();
    return ok;
}

} // namespace arkivo::backup
