#include "backup/chunk_workers.h"

#include "backup/archive_io.h"

#include <libdeflate.h>
#include <zlib.h>
#ifdef ARKIVO_HAVE_ISAL
#include <isa-l/igzip_lib.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace arkivo::backup {

namespace {

// Finished jobs the caller sleeps for beyond the one it waits on.
constexpr quint64 kWakeBatch = 16;
// Queued jobs that wake a sleeping worker; fewer wait until the caller waits.
constexpr size_t kHandOutBatch = 8;

// The engine's levels are zlib's (0, 1, 6 or Z_DEFAULT_COMPRESSION, 9);
// libdeflate's levels of the same numbers trade speed for size alike (on
// prose they pack 16 KiB chunks a little smaller than zlib's do).
int libdeflateLevel(int zlibLevel) {
    return zlibLevel == Z_DEFAULT_COMPRESSION ? 6 : std::clamp(zlibLevel, 0, 9);
}

#ifdef ARKIVO_HAVE_ISAL
// Level 1 goes to ISA-L's level 3, which packs 16 KiB chunks of text smaller
// than zlib's level 1 does, in well under libdeflate's time. ISA-L's levels 1
// and 2 would be faster still, but their output for one chunk changes from
// run to run with where the library lands in memory, and an archive must not
// depend on that. ISA-L stops at its level 3, short of zlib's level 6 in
// size, so the higher levels stay with libdeflate; level 0 is stored as before.
constexpr bool usesIsal(int zlibLevel) {
    return zlibLevel == 1;
}
constexpr int kIsalLevel = 3;
// Holds the tokens of a whole chunk, so that the bytes do not depend on it.
constexpr size_t kIsalLevelBuffer = ISAL_DEF_LVL3_SMALL;
#endif

// log2(c / n) for every count c up to n, worked out once: the entropy of n
// bytes then takes no logarithm of its own, and comes out the same.
class Log2Ratios {
public:
    explicit Log2Ratios(int n) : m_values(size_t(n) + 1) {
        for (int c = 1; c <= n; ++c)
            m_values[size_t(c)] = std::log2(double(c) / n);
    }
    int n() const { return int(m_values.size()) - 1; }
    double operator[](quint32 c) const { return m_values[c]; }

private:
    std::vector<double> m_values;
};

// Order-0 entropy, in bits a byte, of every `step`th byte of the data, which
// must give `ratios.n()` bytes.
double entropyOf(const char* data, int size, int step, const Log2Ratios& ratios) {
    // Four tables, so that runs of one byte value do not wait on one counter.
    std::array<std::array<quint32, 256>, 4> tables{};
    const auto* bytes = reinterpret_cast<const uchar*>(data);
    int i = 0;
    for (; i + 3 * step < size; i += 4 * step) {
        ++tables[0][bytes[i]];
        ++tables[1][bytes[i + step]];
        ++tables[2][bytes[i + 2 * step]];
        ++tables[3][bytes[i + 3 * step]];
    }
    for (; i < size; i += step)
        ++tables[0][bytes[i]];
    const int n = ratios.n();
    double bits = 0;
    for (int v = 0; v < 256; ++v)
        if (const quint32 c = tables[0][v] + tables[1][v] + tables[2][v] + tables[3][v]; c != 0)
            bits -= double(c) * ratios[c];
    return bits / n;
}

// Compressed or encrypted bytes: every byte value about as common as any
// other. Such a chunk would be stored after all (its stream is longer than
// itself), so it is stored without the trial, which costs as much as
// compressing text. A sample tells text and most data apart at once; only
// a chunk that passes it is counted whole, against a bound that random
// bytes reach (about 7.989 bits for 16 KiB) and data a compressor can
// shorten by its letter frequencies does not. The decision depends on the
// chunk alone, like the stream, so the archive is the same on any thread.
bool looksIncompressible(const char* data, int size) {
    if (size < kChunkSize)
        return false; // the end of a file: too few bytes to judge
    constexpr int kSampleStep = 8;
    constexpr double kSampleBound = 7.8; // random bytes: about 7.91 for 2048 of them
    constexpr double kWholeBound = 7.98;
    static const Log2Ratios sample(kChunkSize / kSampleStep);
    static const Log2Ratios whole(kChunkSize);
    return entropyOf(data, size, kSampleStep, sample) >= kSampleBound && entropyOf(data, size, 1, whole) >= kWholeBound;
}

} // namespace

struct ChunkCodec::State {
#ifdef ARKIVO_HAVE_ISAL
    std::vector<uint8_t> isalLevelBuffer;
    isal_zstream isal{};
#endif
    libdeflate_compressor* compressor = nullptr;
    int compressorLevel = 0;
    size_t room = 0; // the output area given to the compressor
    libdeflate_decompressor* decompressor = nullptr;
    z_stream inflater{};
    bool inflateReady = false;
};

ChunkCodec::ChunkCodec() : m(std::make_unique<State>()) {}

ChunkCodec::~ChunkCodec() {
    libdeflate_free_compressor(m->compressor);
    libdeflate_free_decompressor(m->decompressor);
    if (m->inflateReady)
        inflateEnd(&m->inflater);
}

void ChunkCodec::run(ChunkJob& job) {
    job.fitted = false;
    job.failed = false;
    job.outSize = 0;
    job.writeError = 0;
    job.readError = 0;
    switch (job.kind) {
    case ChunkJob::Kind::Deflate:
        if (job.source)
            job.readError = job.source->readAt(job.in, job.inSize, job.offset);
        if (job.readError == 0)
            deflateChunk(job);
        return;
    case ChunkJob::Kind::Inflate:
        inflateChunk(job);
        break;
    case ChunkJob::Kind::Write:
        break;
    }
    if (job.file && !job.failed) {
        const bool stored = job.kind == ChunkJob::Kind::Write;
        job.writeError = job.file->writeAt(stored ? job.in : job.out, stored ? job.inSize : job.outSize, job.offset);
    }
}

void ChunkCodec::deflateChunk(ChunkJob& job) {
    if (job.level != 0 && looksIncompressible(job.in, job.inSize))
        return; // stored
#ifdef ARKIVO_HAVE_ISAL
    if (usesIsal(job.level)) {
        isalDeflateChunk(job);
        return;
    }
#endif
    const int level = libdeflateLevel(job.level);
    if (m->compressor && m->compressorLevel != level) {
        libdeflate_free_compressor(m->compressor);
        m->compressor = nullptr;
    }
    if (!m->compressor) {
        m->compressor = libdeflate_alloc_compressor(level);
        if (!m->compressor) {
            job.failed = true;
            return;
        }
        m->compressorLevel = level;
        m->room = std::min(sizeof(job.out), libdeflate_zlib_compress_bound(m->compressor, kChunkSize));
    }
    // Zero: the stream did not fit even the worst case's room; stored as well.
    const size_t size = libdeflate_zlib_compress(m->compressor, job.in, size_t(job.inSize), job.out, m->room);
    if (size > 0 && size <= size_t(kChunkSize)) {
        job.fitted = true;
        job.outSize = int(size);
    }
}

#ifdef ARKIVO_HAVE_ISAL
// One call over the whole chunk: a zlib header, the deflate blocks and the
// Adler-32. Its output area is the same for every chunk, so the stream is too.
void ChunkCodec::isalDeflateChunk(ChunkJob& job) {
    if (m->isalLevelBuffer.empty())
        m->isalLevelBuffer.resize(kIsalLevelBuffer);
    isal_zstream& s = m->isal;
    isal_deflate_stateless_init(&s);
    s.level = kIsalLevel;
    s.level_buf = m->isalLevelBuffer.data();
    s.level_buf_size = uint32_t(m->isalLevelBuffer.size());
    s.gzip_flag = IGZIP_ZLIB;
    s.end_of_stream = 1;
    s.flush = NO_FLUSH;
    s.next_in = reinterpret_cast<uint8_t*>(job.in);
    s.avail_in = uint32_t(job.inSize);
    s.next_out = reinterpret_cast<uint8_t*>(job.out);
    s.avail_out = uint32_t(sizeof(job.out));
    const int rc = isal_deflate_stateless(&s);
    // Too long for the block (incompressible bytes): the chunk is stored.
    if (rc == STATELESS_OVERFLOW)
        return;
    if (rc != COMP_OK) {
        job.failed = true;
        return;
    }
    if (s.total_out <= uint32_t(kChunkSize)) {
        job.fitted = true;
        job.outSize = int(s.total_out);
    }
}
#endif

void ChunkCodec::inflateChunk(ChunkJob& job) {
    if (!m->decompressor)
        m->decompressor = libdeflate_alloc_decompressor();
    size_t produced = 0;
    // A chunk is at most kChunkSize bytes: a stream that would give more is
    // refused as damaged. Bytes after the stream's end are ignored, as
    // zlib's inflate always did here.
    if (m->decompressor && libdeflate_zlib_decompress(m->decompressor, job.in, size_t(job.inSize), job.out,
                                                      size_t(kChunkSize), &produced) == LIBDEFLATE_SUCCESS) {
        job.fitted = true;
        job.outSize = int(produced);
        return;
    }
    // Anything short of a whole stream (bad data, a wrong Adler-32, a chunk
    // that would not fit in 16 384 bytes, a cut-off stream) is a damaged
    // block, unless zlib, which read every archive before, takes it.
    job.fitted = zlibInflates(job);
    job.failed = !job.fitted;
}

bool ChunkCodec::zlibInflates(ChunkJob& job) {
    z_stream& s = m->inflater;
    if (!m->inflateReady) {
        s = z_stream{};
        if (inflateInit(&s) != Z_OK)
            return false;
        m->inflateReady = true;
    } else if (inflateReset(&s) != Z_OK) {
        return false;
    }
    s.next_in = reinterpret_cast<Bytef*>(job.in);
    s.avail_in = uInt(job.inSize);
    s.next_out = reinterpret_cast<Bytef*>(job.out);
    s.avail_out = kChunkSize;
    const int rc = inflate(&s, Z_NO_FLUSH);
    job.outSize = int(kChunkSize - s.avail_out);
    return rc == Z_STREAM_END;
}

ChunkWorkers::ChunkWorkers(int threads) {
    for (int i = 0; i < threads && threads > 1; ++i)
        m_threads.emplace_back([this] { workerLoop(); });
}

ChunkWorkers::~ChunkWorkers() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_work.notify_all();
    for (auto& t : m_threads)
        t.join();
}

int ChunkWorkers::defaultThreads() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : int(n);
}

void ChunkWorkers::submit(ChunkJob* job) {
    if (m_threads.empty()) {
        m_inline.run(*job);
        job->done = true;
        return;
    }
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        job->done = false;
        job->sequence = ++m_submitted;
        m_queue.push_back(job);
        wake = m_idle > 0 && m_queue.size() >= kHandOutBatch;
    }
    if (wake)
        m_work.notify_one();
}

void ChunkWorkers::wait(ChunkJob* job) {
    if (m_threads.empty())
        return;
    std::unique_lock lock(m_mutex);
    if (job->done)
        return;
    if (m_idle > 0 && !m_queue.empty())
        m_work.notify_all(); // jobs short of a batch, waiting for the workers
    // Jobs are taken in order, so when this many more have finished, the ones
    // after this job mostly have too. The last job submitted always ends the wait.
    m_awaited = job;
    m_wakeAt = std::min(job->sequence + kWakeBatch, m_submitted);
    m_finished.wait(lock, [this, job] { return job->done && m_finishedCount >= m_wakeAt; });
    m_awaited = nullptr;
}

void ChunkWorkers::workerLoop() {
    ChunkCodec codec;
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_queue.empty() && !m_stopping) {
            ++m_idle;
            m_work.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            --m_idle;
        }
        if (m_queue.empty())
            return;
        ChunkJob* job = m_queue.front();
        m_queue.pop_front();
        lock.unlock();
        codec.run(*job);
        lock.lock();
        job->done = true;
        ++m_finishedCount;
        if (m_awaited && m_awaited->done && m_finishedCount >= m_wakeAt)
            m_finished.notify_one();
    }
}

} // namespace arkivo::backup
