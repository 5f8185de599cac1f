/*
 * Reads the file-ID list segment one block at a time and hands each CR LF line to `each`, keeping
 * only the unfinished tail of the text between blocks. A block length B above zero is a zlib
 * stream, inflated by one ChunkCodec on the calling thread; below zero it is -B stored bytes; zero
 * ends the segment. Once a cut is made, later blocks are skipped rather than read, so `in` still
 * ends up after the segment. fileIdCutText turns the recorded cut into a message.
 */
#include "backup/file_id_list.h"

#include "backup/archive_format.h"
#include "backup/chunk_workers.h"

#include <cstring>
#include <limits>

namespace arkivo::backup {

namespace {

// A line with no '=', or whose size does not parse or is negative, counts as 0 towards the total.
qint64 sizeOf(QByteArrayView line) {
    const qsizetype eq = line.indexOf('=');
    const qint64 size = eq >= 0 ? line.sliced(eq + 1).toLongLong() : 0;
    return size > 0 ? size : 0;
}

} // namespace

SegmentRead scanFileIdSegment(InputFile& in, qint64 maxLines, const std::function<bool(QByteArrayView)>& each,
                              FileIdScan& scan) {
    scan = {};
    char tag[4];
    if (!in.read(tag, 4) || memcmp(tag, kSegmentTag, 4) != 0)
        return SegmentRead::Damaged;
    ChunkCodec codec;
    // The buffers are left uninitialised; only the first inSize or outSize bytes of a job are ever
    // read.
    auto job = std::make_unique_for_overwrite<ChunkJob>();
    QByteArray carry; // the start of a line that goes on in the next chunk
    bool taking = true;
    auto cut = [&](FileIdCut why) {
        scan.cut = why;
        taking = false;
    };
    auto line = [&](QByteArrayView text) {
        if (text.isEmpty() || !taking)
            return;
        if (text.size() > kMaxFileIdLine)
            return cut(FileIdCut::LongLine);
        if (scan.lines >= maxLines)
            return cut(FileIdCut::MoreLinesThanFiles);
        if (!each(text))
            return cut(FileIdCut::ByReader);
        ++scan.lines;
        const qint64 size = sizeOf(text);
        // The sum saturates instead of overflowing: with totalSize at max - 10 and a size of 20,
        // totalSize stays at max.
        scan.totalSize = size > std::numeric_limits<qint64>::max() - scan.totalSize ? std::numeric_limits<qint64>::max()
                                                                                    : scan.totalSize + size;
    };
    for (;;) {
        std::int32_t b = 0;
        // B is bounded before it is negated, so -B cannot overflow and inSize always fits `in`.
        if (!in.readInt32(b) || b < -kChunkSize || b > kChunkSize)
            return SegmentRead::Damaged;
        if (b == 0) {
            // A CR that never got its LF is dropped before the last, unended line is given.
            if (carry.endsWith('\r'))
                carry.chop(1);
            line(carry);
            return SegmentRead::Ok;
        }
        job->inSize = b < 0 ? -b : b;
        // After a cut the blocks are passed over unread, so `in` still stands after the segment.
        if (!taking) {
            if (!in.skip(job->inSize))
                return SegmentRead::Damaged;
            continue;
        }
        if (!in.read(job->in, job->inSize))
            return SegmentRead::Damaged;
        const char* data = job->in;
        int size = job->inSize;
        if (b > 0) {
            job->kind = ChunkJob::Kind::Inflate;
            codec.run(*job);
            if (job->failed)
                return SegmentRead::InflateFailed;
            data = job->out;
            size = job->outSize;
        }
        // Lines end in CR LF; a lone LF belongs to a name.
        carry.append(data, size);
        qsizetype from = 0;
        while (taking) {
            // With carry "a\r\nb\r\nc" this gives "a" and "b", and "c" stays in carry for the next
            // chunk.
            const qsizetype end = carry.indexOf("\r\n", from);
            if (end < 0)
                break;
            line(QByteArrayView(carry).sliced(from, end - from));
            from = end + 2;
        }
        carry.remove(0, from);
        // The tail may hold a whole line plus its CR while it waits for the LF in the next chunk.
        if (taking && carry.size() > kMaxFileIdLine + 1)
            cut(FileIdCut::LongLine);
    }
}

QString fileIdCutText(const FileIdScan& scan) {
    switch (scan.cut) {
    case FileIdCut::None:
        return QString();
    case FileIdCut::MoreLinesThanFiles:
        return QStringLiteral("The file-ID list is cut after %1 lines: it lists more files than the archive holds")
            .arg(scan.lines);
    case FileIdCut::LongLine:
        return QStringLiteral("The file-ID list is cut after %1 lines: the next line is longer than any file name")
            .arg(scan.lines);
    case FileIdCut::ByReader:
        return QStringLiteral("The file-ID list is cut after %1 lines: more would not fit in memory for showing")
            .arg(scan.lines);
    }
    return QString();
}

} // namespace arkivo::backup
