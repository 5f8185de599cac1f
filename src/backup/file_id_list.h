#pragma once

#include "backup/archive_format.h"
#include "backup/archive_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The file-ID list: the text of the "FILE:LIST" record, one line per file
// ("path TAB packed date-time = size" and CR LF). It is read a chunk at a
// time, so a list of any length passes in the memory of one chunk and one
// line. A list is hostile where it holds more lines than the archive holds
// files, or a line longer than any name; it is cut there, and the reader
// says so.

namespace arkivo::backup {

// A line is a name of at most kMaxNameLength bytes and two numbers.
inline constexpr int kMaxFileIdLine = kMaxNameLength + 64;

enum class SegmentRead { Ok, Damaged, InflateFailed };

enum class FileIdCut {
    None,
    MoreLinesThanFiles, // the list goes on past the archive's file count
    LongLine,           // a line longer than any name
    ByReader,           // the caller took no more (memory for showing)
};

struct FileIdScan {
    qint64 lines = 0;     // lines given to the caller
    qint64 totalSize = 0; // the sum of their sizes
    FileIdCut cut = FileIdCut::None;
};

// Reads one segment (tag, blocks, end marker) from `in` and calls `each`
// with every non-empty line (ended by CR LF, which is taken off; a lone LF
// is part of a name), at most `maxLines` of them;
// `each` returns false to take no more. The rest of the segment is passed
// over, so that `in` stands after it.
SegmentRead scanFileIdSegment(InputFile& in, qint64 maxLines, const std::function<bool(QByteArrayView)>& each,
                              FileIdScan& scan);

// "The file-ID list is cut after 12 lines: ..." for a cut list, else empty.
QString fileIdCutText(const FileIdScan& scan);

} // namespace arkivo::backup
