#pragma once

#include "backup/archive_format.h"

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Compresses and inflates chunks, each one its own zlib stream, on a few
// worker threads. A chunk is a whole buffer, so each is done in one call:
// level 1 by ISA-L where the build has it (else libdeflate), the other levels
// and every inflation by libdeflate, the fastest inflater of the chunks of
// either; zlib gives the second opinion on a stream libdeflate refuses. The
// caller keeps the order: it submits jobs in archive order and waits for them
// in the same order. The files go to the workers too, so that the copying
// from and into them goes on several threads at once: a backup's worker
// reads its chunk from the file's place (pread), a restore's writes what it
// inflated at the chunk's place in the file (pwrite). Nothing else reads or
// writes files.

namespace arkivo::backup {

class InputFile;
class OutputFile;

struct ChunkJob {
    // Write: a stored chunk, written as it is.
    enum class Kind { Deflate, Inflate, Write };
    Kind kind = Kind::Deflate;
    int level = 1;

    char in[kChunkSize];
    int inSize = 0;
    // Room for any stream of a whole chunk, so that a stream is never cut
    // short by its buffer: the block is the stream when it takes at most
    // kChunkSize bytes.
    char out[kChunkSize + 1024];
    int outSize = 0;

    // Deflate: true when the stream takes at most kChunkSize bytes (else the
    // chunk is stored). Inflate: true when the stream ended, its Adler-32
    // matched and the chunk fit in kChunkSize bytes.
    bool fitted = false;
    bool failed = false;  // the compressor could not be set up, or a damaged stream
    bool done = false;    // guarded by the workers' mutex
    quint64 sequence = 0; // its place among the jobs submitted to the workers

    // Inflate and Write: the file the chunk goes to (none: only checked) and
    // its place there; the system's error number when writing failed.
    const OutputFile* file = nullptr;
    qint64 offset = 0;
    int writeError = 0;
    // Deflate: the file whose inSize bytes at `offset` the worker reads into
    // `in` first (none: `in` holds them already); when that failed, the
    // system's error number, or -1 when the file ended first.
    const InputFile* source = nullptr;
    int readError = 0;

    // The block as it goes into the archive: length B and its bytes.
    int blockLength() const { return fitted ? outSize : -inSize; }
    const char* blockData() const { return fitted ? out : in; }
};

// One compressor (for the level last asked) and one decompressor, kept for
// reuse: every chunk is compressed on its own, so the bytes do not depend on
// which codec or thread made them. run() also writes a restored chunk to
// its file when the job names one.
class ChunkCodec {
public:
    ChunkCodec();
    ~ChunkCodec();
    ChunkCodec(const ChunkCodec&) = delete;
    ChunkCodec& operator=(const ChunkCodec&) = delete;
    void run(ChunkJob& job);

private:
    void deflateChunk(ChunkJob& job);
    void isalDeflateChunk(ChunkJob& job);
    void inflateChunk(ChunkJob& job);
    bool zlibInflates(ChunkJob& job);
    struct State;
    std::unique_ptr<State> m;
};

class ChunkWorkers {
public:
    // threads <= 1 runs every job on the caller's thread at submit().
    explicit ChunkWorkers(int threads);
    ~ChunkWorkers();
    ChunkWorkers(const ChunkWorkers&) = delete;
    ChunkWorkers& operator=(const ChunkWorkers&) = delete;

    void submit(ChunkJob* job);
    // Returns once the job is done. Work and its results change hands in
    // batches: a sleeping worker is woken for a few queued jobs at once, and
    // a caller that has to sleep for a job sleeps until a few later jobs are
    // done as well, so that nobody wakes once for every chunk.
    void wait(ChunkJob* job);

    // One worker per core, at least one.
    static int defaultThreads();

private:
    void workerLoop();

    ChunkCodec m_inline;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_finished;
    std::deque<ChunkJob*> m_queue;
    int m_idle = 0; // workers asleep for want of work
    quint64 m_submitted = 0;
    quint64 m_finishedCount = 0;
    // The job the caller sleeps for, and the count of finished jobs it wakes at.
    ChunkJob* m_awaited = nullptr;
    quint64 m_wakeAt = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace arkivo::backup
