#include "backup/file_id_list.h"

#include "backup/archive_format.h"
#include "backup/chunk_workers.h"

#include <cstring>
#include <limits>

namespace arkivo::backup {

SegmentRead readFileIdSegment(InputFile& in, QByteArray& text, bool& cut) {
    text.clear();
    cut = false;
    char tag[4];
    if (!in.read(tag, 4) || memcmp(tag, kSegmentTag, 4) != 0)
        return SegmentRead::Damaged;
    ChunkCodec codec;
    auto job = std::make_unique_for_overwrite<ChunkJob>();
    job->kind = ChunkJob::Kind::Inflate;
    for (;;) {
        std::int32_t b = 0;
        if (!in.readInt32(b) || b < -kChunkSize || b > kChunkSize)
            return SegmentRead::Damaged;
        if (b == 0)
            return SegmentRead::Ok;
        job->inSize = b < 0 ? -b : b;
        if (text.size() >= kMaxFileIdText) {
            cut = true;
            if (!in.skip(job->inSize))
                return SegmentRead::Damaged;
            continue;
        }
        if (!in.read(job->in, job->inSize))
            return SegmentRead::Damaged;
        if (b < 0) {
            text.append(job->in, job->inSize);
            continue;
        }
        codec.run(*job);
        if (job->failed)
            return SegmentRead::InflateFailed;
        text.append(job->out, job->outSize);
    }
}

bool forEachFileIdLine(const QByteArray& text, const std::function<void(QByteArrayView)>& each) {
    int lines = 0;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = text.indexOf('\n', from);
        if (end < 0)
            end = text.size();
        QByteArrayView line(text.constData() + from, end - from);
        from = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (lines++ == kMaxFileIdLines)
            return false;
        each(line);
    }
    return true;
}

qint64 fileIdTotalSize(const QByteArray& text) {
    qint64 total = 0;
    forEachFileIdLine(text, [&](QByteArrayView line) {
        const qsizetype eq = line.indexOf('=');
        const qint64 size = eq >= 0 ? line.sliced(eq + 1).toLongLong() : 0;
        if (size > 0)
            total =
                size > std::numeric_limits<qint64>::max() - total ? std::numeric_limits<qint64>::max() : total + size;
    });
    return total;
}

} // namespace arkivo::backup
