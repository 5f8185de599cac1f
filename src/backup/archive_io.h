#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// Plain buffered file access for the archive engine: a volume being written,
// a volume being read, and a restored file. Written files go to a temporary
// name beside the target and take its name only when complete, so a stopped
// or failed run never leaves a half-written file under the real name.
//
// A temporary name says whose it is: ".name.arkivo-HOST-BOOT-PID-XXXXXX".
// The files of the running process are removed on SIGINT, SIGTERM and SIGHUP
// (installTemporaryFileCleanup), and a later run removes those whose process
// is gone (removeDeadLeftovers), after a kill -9, a crash or a power cut.

namespace arkivo::backup {

class OutputFile {
public:
    OutputFile();
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens a temporary file in the target's folder. A file that already has
    // the target's name keeps its permissions on the new one.
    bool create(const QString& target);
    bool isOpen() const { return m_fd >= 0; }
    bool write(const char* data, qint64 size);
    bool writeInt32(std::int32_t value);
    qint64 position() const { return m_written + qint64(m_buffer.size()); }
    bool flush();
    // For a large file that finish(true) will sync: a thread of its own
    // syncs what has been written every few MiB while the writing goes on,
    // so that the disk takes it in step and the sync at the end waits for
    // the last few MiB only. A failure of one of these syncs fails finish().
    void syncAlong() { m_syncAlong = true; }
    // Writes at `offset` with pwrite, past the buffer and the file position:
    // for a file whose parts several threads write at once. Safe from any
    // thread while the file stays open. Returns 0, or the system's error
    // number, which failedWith() hands to reason() on the owning thread.
    int writeAt(const char* data, qint64 size, qint64 offset) const;
    void failedWith(int error) { m_errno = error; }
    // Cuts the file (written with writeAt) to `size` bytes.
    bool truncate(qint64 size);
    int handle() const { return m_fd; }
    // The last-write time, in milliseconds since the epoch.
    bool setModified(qint64 msecsSinceEpoch);
    // Flushes and closes the temporary file, with `sync` also to the disk;
    // commit() or discard() follows.
    bool finish(bool sync = false);
    // Flushes, closes and renames the temporary file to the target.
    bool commit();
    // The temporary file's path while there is one.
    QByteArray temporaryPath() const { return m_tempPath; }
    // Forgets the finished temporary file without removing it (it has been
    // given a name of its own by the caller).
    void release();
    // The system's reason for the last failure ("No space left on device").
    QString reason() const;
    // Closes and removes the temporary file (no-op when nothing is open).
    void discard();
    const QString& target() const { return m_target; }

private:
    class Syncer;
    void askSync();
    int stopSyncer(); // the error of a failed sync along the way, or 0
    int m_fd = -1;
    QString m_target;
    QByteArray m_tempPath;
    std::vector<char> m_buffer;
    qint64 m_written = 0;
    bool m_syncAlong = false;
    std::unique_ptr<Syncer> m_syncer;
    qint64 m_syncAsked = 0; // m_written when the syncer was last asked
    int m_errno = 0;
};

// Removes the temporary files this process holds open, then lets the signal
// end the process as it would have. Called once by a program's main().
void installTemporaryFileCleanup();
// Removes, in `folder`, the temporary files of runs no longer alive on this
// machine whose name begins with "." followed by `prefix` (any, when empty).
void removeDeadLeftovers(const QString& folder, const QByteArray& prefix = QByteArray());
// Writes the folder's entries (renames, removals) through to the disk.
bool syncFolder(const QString& folder);

class InputFile {
public:
    InputFile() = default;
    ~InputFile() { close(); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // Why open() failed: the file is not there (any more).
    bool missing() const { return m_missing; }
    // The open file's size and last-write time (seconds since the epoch), as
    // open() found them.
    qint64 size() const { return m_size; }
    qint64 modified() const { return m_modified; }
    // False when the file ends before `size` bytes (or on a read error).
    bool read(char* data, qint64 size);
    // Reads `size` bytes at `offset` with pread, past the buffer and the read
    // position: for a file whose parts several threads read at once. Safe
    // from any thread while the file stays open. Returns 0, the system's
    // error number, or -1 when the file ends first.
    int readAt(char* data, qint64 size, qint64 offset) const;
    bool readInt32(std::int32_t& value);
    bool skip(qint64 size);
    // Up to `size` bytes; 0 at the end, -1 on a read error.
    qint64 readSome(char* data, qint64 size);
    // The file's last `size` bytes (fewer when it is shorter), leaving the read position alone.
    QByteArray tail(int size) const;

private:
    bool fill();
    int m_fd = -1;
    bool m_missing = false;
    qint64 m_size = 0;
    qint64 m_modified = 0;
    std::vector<char> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
};

} // namespace arkivo::backup
