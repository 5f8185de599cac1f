/*
 * Low-level POSIX file I/O for writing and reading archives. OutputFile writes into a hidden
 * temporary file beside the target, buffers small writes, and can sync along the way on a helper
 * thread. commit() renames that temporary over the target, while discard() or destruction unlinks
 * it. Temporary names carry host, boot and process tokens, so removeDeadLeftovers can tell a dead
 * run's files from a live one's. A lock-free table and signal handlers remove this process's
 * temporaries on SIGINT, SIGTERM and SIGHUP. InputFile reads sequentially through a buffer, or at
 * explicit offsets.
 */
#include "backup/archive_io.h"

#include "backup/archive_format.h"
#include "backup/native_path.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace arkivo::backup {

namespace {

// Writes of at least this size bypass the buffer, and reads fill it this much at a time.
constexpr size_t kBufferSize = 256 * 1024;
// How much syncAlong() lets gather before it asks for another sync.
constexpr qint64 kSyncStep = 8 * 1024 * 1024;

mode_t creationMode() {
    // umask can only be read by setting it, so it is set to 0 and restored at once, a single time
    // per process. For example, a mask of 022 gives 0644.
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

// The temporary files of this process, for the signal handler: a fixed
// table of plain strings that the handler can walk without locks or memory.
constexpr int kTrackedFiles = 4096;
// Null marks a free slot; atomics let track, untrack and the handler each claim a string without
// locks.
std::atomic<char*> g_tracked[kTrackedFiles];

void track(const QByteArray& path) {
    // Copied before searching, so the handler only ever finds complete strings; compare_exchange
    // claims the first free slot.
    char* copy = ::strdup(path.constData());
    for (auto& slot : g_tracked) {
        char* expected = nullptr;
        if (slot.compare_exchange_strong(expected, copy))
            return;
    }
    std::free(copy); // table full: a later run removes it if it stays
}

void untrack(const QByteArray& path) {
    for (auto& slot : g_tracked) {
        char* held = slot.load();
        // The exchange fails if the handler took the string first, so the same string is never
        // freed twice.
        if (held && path == held && slot.compare_exchange_strong(held, nullptr)) {
            std::free(held);
            return;
        }
    }
}

// Filled by installTemporaryFileCleanup in the same order as kCleanedSignals.
struct sigaction g_previous[3];
constexpr int kCleanedSignals[3] = {SIGINT, SIGTERM, SIGHUP};

void onEndingSignal(int sig) {
    // Saved and restored because unlink may change errno under the code the signal interrupted.
    const int saved = errno;
    for (auto& slot : g_tracked)
        if (char* held = slot.exchange(nullptr))
            ::unlink(held); // the string is left to the ending process
    for (int i = 0; i < 3; ++i) {
        if (kCleanedSignals[i] != sig)
            continue;
        const struct sigaction& before = g_previous[i];
        // A previous plain handler is called in place of this one; otherwise the default action is
        // restored and the signal raised again, so the process ends as it would have.
        if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
            before.sa_handler(sig); // the program's own handler ends it its way
        } else if (before.sa_handler != SIG_IGN) {
            ::signal(sig, SIG_DFL);
            ::raise(sig);
        }
    }
    errno = saved;
}

// Which machine, which boot, which process: "HOST-BOOT-PID". A file whose
// host matches and whose boot or process is gone belongs to a dead run.
QByteArray hex8(const QByteArray& text) {
    // 32-bit FNV-1a over the bytes, printed as 8 lowercase hex digits; values below 0x10000000 get
    // leading zeros.
    quint32 h = 2166136261u; // FNV-1a
    for (const char c : text)
        h = (h ^ uchar(c)) * 16777619u;
    return QByteArray::number(h, 16).rightJustified(8, '0');
}

const QByteArray& hostToken() {
    static const QByteArray token = [] {
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        return hex8(QByteArray(name));
    }();
    return token;
}

// The process's id, asked once (and again in a forked child): a restore
// names a temporary file for every file it writes.
pid_t g_pid = 0;

pid_t processId() {
    static const bool once = [] {
        ::pthread_atfork(nullptr, nullptr, [] { g_pid = 0; });
        return true;
    }();
    (void)once;
    if (g_pid == 0)
        g_pid = ::getpid();
    return g_pid;
}

const QByteArray& bootToken() {
    static const QByteArray token = [] {
        QFile id(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        return hex8(id.open(QIODevice::ReadOnly) ? id.readAll().trimmed() : QByteArray());
    }();
    return token;
}

constexpr char kTempMarker[] = ".arkivo-";
// Keeps a temporary name within the 255 bytes a folder entry may have.
constexpr int kMaxNameInTemp = 120;

// Loops over short writes and EINTR; on failure errno is left for the caller to record.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

bool OutputFile::create(const QString& target) {
    // Any temporary from an earlier create is removed first.
    discard();
    m_target = target;
    m_errno = 0;
    // Beside the target, by the target's own text: no need to ask for the
    // current folder of a relative name.
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    const QByteArray name = toNativeName(target.mid(slash + 1)).left(kMaxNameInTemp);
    // A target of "/tmp/a.var" gives "/tmp/.a.var.arkivo-HOST-BOOT-PID-XXXXXX", and mkostemp
    // replaces the Xs. A relative "a.var" has no slash, so the temporary lands in the current
    // folder next to it.
    QByteArray templ = toNativeName(target.left(slash + 1)) + '.' + name + kTempMarker + hostToken() + '-' +
                       bootToken() + '-' + QByteArray::number(qint64(processId())) + "-XXXXXX";
    const int fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0) {
        m_errno = errno;
        return false;
    }
    // Tracked at once, so a signal from here on removes it.
    track(templ);
    struct stat existing {};
    const QByteArray native = toNativeName(target);
    ::fchmod(fd, ::stat(native.constData(), &existing) == 0 ? (existing.st_mode & 07777) : creationMode());
    m_fd = fd;
    m_tempPath = templ;
    m_written = 0;
    m_syncAlong = false;
    m_syncAsked = 0;
    m_buffer.clear(); // its room is taken at the first buffered write
    return true;
}

bool OutputFile::write(const char* data, qint64 size) {
    if (m_fd < 0)
        return false;
    // If the new data would overflow the buffer, the buffer is flushed first. With 200 KiB
    // buffered, for example, a 100 KiB write flushes the 200 KiB and then buffers the new 100 KiB.
    if (m_buffer.size() + size_t(size) > kBufferSize && !flush())
        return false;
    if (size_t(size) >= kBufferSize) {
        if (!writeAll(m_fd, data, size_t(size))) {
            m_errno = errno;
            return false;
        }
        // m_written counts only bytes handed to the descriptor, never bytes still buffered.
        m_written += size;
        askSync();
        return true;
    }
    // Reserved in full once, so the vector never reallocates while buffering.
    if (m_buffer.capacity() < kBufferSize)
        m_buffer.reserve(kBufferSize);
    m_buffer.insert(m_buffer.end(), data, data + size);
    return true;
}

bool OutputFile::writeInt32(std::int32_t value) {
    char bytes[4];
    putInt32(bytes, value);
    return write(bytes, 4);
}

bool OutputFile::flush() {
    if (m_fd < 0)
        return false;
    if (m_buffer.empty())
        return true;
    if (!writeAll(m_fd, m_buffer.data(), m_buffer.size())) {
        m_errno = errno;
        return false;
    }
    m_written += qint64(m_buffer.size());
    m_buffer.clear();
    askSync();
    return true;
}

// Syncs the file's data on a thread of its own whenever asked, so that the
// writing thread never waits for the disk. Asks that come while it syncs
// make one more sync. The first failure is kept for finish().
class OutputFile::Syncer {
public:
    // The thread starts in the initializer list, which is why m_thread is declared after every
    // member it reads.
    explicit Syncer(int fd) : m_fd(fd), m_thread([this] { loop(); }) {}
    // Waits for a sync under way.
    ~Syncer() {
        {
            std::lock_guard lock(m_mutex);
            // Set under the lock so the loop cannot check the flag and then miss the notify.
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Syncer(const Syncer&) = delete;
    Syncer& operator=(const Syncer&) = delete;

    void ask() {
        {
            std::lock_guard lock(m_mutex);
            m_asked = true;
        }
        m_wake.notify_one();
    }
    // The system's error number of the first failed sync, or 0.
    int error() {
        std::lock_guard lock(m_mutex);
        return m_error;
    }

private:
    void loop() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            // The predicate covers spurious wakeups and an ask that came before the wait began.
            m_wake.wait(lock, [this] { return m_asked || m_stopping; });
            // Stopping wins even over a pending ask.
            if (m_stopping)
                return; // the owner syncs the rest itself
            m_asked = false;
            // Unlocked during fdatasync so ask() and error() never wait on the disk.
            lock.unlock();
            const int error = ::fdatasync(m_fd) == 0 ? 0 : errno;
            lock.lock();
            // Only the first failure is kept; later successes do not clear it.
            if (m_error == 0)
                m_error = error;
        }
    }

    const int m_fd;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_asked = false;
    bool m_stopping = false;
    int m_error = 0;
    std::thread m_thread; // last: started once the rest is set
};

OutputFile::OutputFile() = default;

OutputFile::~OutputFile() {
    discard();
}

void OutputFile::askSync() {
    // For example, with 20 MiB written and the last ask at 8 MiB, 12 MiB have gathered, which is
    // at least 8 MiB, so a sync is asked and the mark moves to 20 MiB.
    if (!m_syncAlong || m_written - m_syncAsked < kSyncStep)
        return;
    if (!m_syncer)
        m_syncer = std::make_unique<Syncer>(m_fd); // a small file never needs one
    m_syncer->ask();
    m_syncAsked = m_written;
}

int OutputFile::stopSyncer() {
    if (!m_syncer)
        return 0;
    // The error is read before reset(), which joins the thread.
    const int error = m_syncer->error();
    m_syncer.reset();
    return error;
}

// pwrite leaves the file offset alone, so sequential writes go on unaffected. Bytes still in the
// buffer are not yet in the file, though, and the next flush writes them over this range if they
// cover it. It returns 0 on success, otherwise an errno value, and EIO when nothing could be
// written.
int OutputFile::writeAt(const char* data, qint64 size, qint64 offset) const {
    if (m_fd < 0)
        return EBADF;
    while (size > 0) {
        const ssize_t n = ::pwrite(m_fd, data, size_t(size), off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
        offset += n;
    }
    return 0;
}

bool OutputFile::truncate(qint64 size) {
    if (m_fd >= 0 && ::ftruncate(m_fd, off_t(size)) == 0)
        return true;
    m_errno = m_fd < 0 ? EBADF : errno;
    return false;
}

bool OutputFile::setModified(qint64 ms) {
    // Flushed first, because bytes written after the time is set would change it again.
    if (!flush())
        return false;
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(ms / 1000);
    // UTIME_OMIT keeps the access time; 1500 ms, for example, becomes 1 s and 500 000 000 ns.
    times[1].tv_nsec = long(ms % 1000) * 1000000L;
    return ::futimens(m_fd, times) == 0;
}

bool OutputFile::finish(bool sync) {
    if (m_fd < 0)
        return !m_tempPath.isEmpty();
    bool flushed = flush();
    // A sync along the way that failed fails the file, whatever a later sync says.
    if (const int error = stopSyncer(); flushed && error != 0) {
        m_errno = error;
        flushed = false;
    }
    if (flushed && sync && ::fsync(m_fd) != 0) {
        m_errno = errno;
        flushed = false;
    }
    // Closed even when an earlier step failed; m_errno keeps the first error.
    const bool closed = ::close(m_fd) == 0;
    if (!closed && m_errno == 0)
        m_errno = errno;
    m_fd = -1;
    // Swapping with an empty vector frees the capacity, which clear() would keep.
    std::vector<char>().swap(m_buffer); // a run may hold many finished volumes
    return flushed && closed;
}

bool OutputFile::commit() {
    const bool closed = finish();
    if (m_tempPath.isEmpty())
        return false;
    const QByteArray native = toNativeName(m_target);
    // rename() replaces the target in one step within a file system. Its errno is recorded only
    // when the close succeeded, since finish() has already recorded the earlier error otherwise.
    if (!closed || ::rename(m_tempPath.constData(), native.constData()) != 0) {
        if (closed)
            m_errno = errno;
        discard();
        return false;
    }
    untrack(m_tempPath);
    m_tempPath.clear();
    return true;
}

// Closes and forgets the temporary without renaming or removing it: the file stays under its
// temporary name, no longer tracked.
void OutputFile::release() {
    finish();
    untrack(m_tempPath);
    m_tempPath.clear();
}

QString OutputFile::reason() const {
    return m_errno ? QString::fromLocal8Bit(std::strerror(m_errno)) : QString();
}

void OutputFile::discard() {
    // The syncer is stopped before the close, so its thread never syncs a closed descriptor.
    stopSyncer();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.isEmpty()) {
        ::unlink(m_tempPath.constData());
        untrack(m_tempPath);
        m_tempPath.clear();
    }
    m_buffer.clear();
}

void installTemporaryFileCleanup() {
    // Installing twice would save this handler as its own "previous" one, and it would then call
    // itself without end.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (int i = 0; i < 3; ++i) {
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART lets system calls that the signal interrupts resume by themselves.
        action.sa_flags = SA_RESTART;
        ::sigaction(kCleanedSignals[i], &action, &g_previous[i]);
    }
}

void removeDeadLeftovers(const QString& folder, const QByteArray& prefix) {
    const QByteArray native = toNativeName(folder);
    DIR* dir = ::opendir(native.constData());
    if (!dir)
        return;
    const QByteArray start = '.' + prefix;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(start))
            continue;
        // ".name.arkivo-HOST-BOOT-PID-XXXXXX"
        const qsizetype marker = name.lastIndexOf(kTempMarker);
        // A marker at position 0 would leave no target name before it.
        if (marker < 1)
            continue;
        // sizeof counts the closing NUL, hence the -1. For example,
        // ".a.var.arkivo-H-B-1234-Ab3xYz" splits into H, B, 1234 and Ab3xYz.
        const QList<QByteArray> parts = name.mid(marker + qsizetype(sizeof kTempMarker) - 1).split('-');
        // Only files of this host are judged, since another machine's pids mean nothing here.
        if (parts.size() != 4 || parts[0] != hostToken() || parts[3].size() != 6)
            continue;
        bool number = false;
        const qint64 pid = parts[2].toLongLong(&number);
        if (!number || pid <= 0)
            continue;
        // A different boot means the process is gone whatever its pid. On the same boot, any
        // kill() answer but ESRCH, EPERM included, counts as alive.
        const bool alive = parts[1] == bootToken() && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
        if (!alive)
            ::unlink((native + '/' + name).constData());
    }
    ::closedir(dir);
}

bool syncFolder(const QString& folder) {
    // fsync on the folder itself makes a completed rename durable.
    const int fd = ::open(toNativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool InputFile::open(const QString& path) {
    close();
    const QByteArray native = toNativeName(path);
    m_fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    // m_missing tells "no such file" apart from other failures, such as lacking permission.
    m_missing = m_fd < 0 && (errno == ENOENT || errno == ENOTDIR);
    if (m_fd < 0)
        return false;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        close();
        return false;
    }
    m_size = st.st_size;
    // Whole seconds only; the nanoseconds are dropped.
    m_modified = st.st_mtim.tv_sec;
    m_pos = m_end = 0;
    return true;
}

void InputFile::close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_pos = m_end = 0;
}

bool InputFile::fill() {
    if (m_fd < 0)
        return false;
    // Taken at the first buffered read: a file read only by readAt() needs none.
    if (m_buffer.empty())
        m_buffer.resize(kBufferSize);
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buffer.data(), m_buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        // End of file and errors both return false; readSome() tells them apart through errno.
        if (n <= 0)
            return false;
        m_pos = 0;
        m_end = size_t(n);
        return true;
    }
}

// All or nothing to the caller, but on false part of the data may already have been copied and
// consumed.
bool InputFile::read(char* data, qint64 size) {
    while (size > 0) {
        if (m_pos == m_end && !fill())
            return false;
        const size_t n = std::min(size_t(size), m_end - m_pos);
        std::memcpy(data, m_buffer.data() + m_pos, n);
        m_pos += n;
        data += n;
        size -= qint64(n);
    }
    return true;
}

// It returns 0 on success and an errno value on error. -1 means the file ended before size bytes
// were read. The buffered read position is untouched.
int InputFile::readAt(char* data, qint64 size, qint64 offset) const {
    if (m_fd < 0)
        return EBADF;
    while (size > 0) {
        const ssize_t n = ::pread(m_fd, data, size_t(size), off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return -1;
        data += n;
        size -= n;
        offset += n;
    }
    return 0;
}

bool InputFile::readInt32(std::int32_t& value) {
    char bytes[4];
    if (!read(bytes, 4))
        return false;
    value = getInt32(bytes);
    return true;
}

QByteArray InputFile::tail(int size) const {
    struct stat st {};
    // fstat again instead of the size found at open, so growth since then counts.
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return {};
    // The last size bytes, or the whole file when it is shorter: a 10-byte file asked for 28 gives
    // all 10.
    const off_t from = std::max<off_t>(0, st.st_size - size);
    QByteArray out(int(st.st_size - from), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < out.size()) {
        const ssize_t n = ::pread(m_fd, out.data() + got, size_t(out.size() - got), from + got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        got += n;
    }
    return out;
}

qint64 InputFile::readSome(char* data, qint64 size) {
    if (m_pos == m_end) {
        // Cleared so that a false from fill() gives 0 at end of file and -1 on an error.
        errno = 0;
        if (!fill())
            return errno ? -1 : 0;
    }
    const size_t n = std::min(size_t(size), m_end - m_pos);
    std::memcpy(data, m_buffer.data() + m_pos, n);
    m_pos += n;
    return qint64(n);
}

// Reads and drops through the buffer rather than seeking, so it works only forward and costs the
// reads.
bool InputFile::skip(qint64 size) {
    while (size > 0) {
        if (m_pos == m_end && !fill())
            return false;
        const size_t n = std::min(size_t(size), m_end - m_pos);
        m_pos += n;
        size -= qint64(n);
    }
    return true;
}

} // namespace arkivo::backup
