#pragma once

#include "backup/archive_io.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// The file-ID list: the text of the "FILE:LIST" record, one line per file
// ("path TAB packed date-time = size" and CR LF). It is read into memory for
// showing, so what is kept of it is capped well above what a real backup
// lists for a person to read, and the rest of a longer list is passed over.

namespace arkivo::backup {

inline constexpr qsizetype kMaxFileIdText = 4 * 1024 * 1024;
inline constexpr int kMaxFileIdLines = 65536;

enum class SegmentRead { Ok, Damaged, InflateFailed };

// Reads one segment (tag, blocks, end marker) from `in`, inflating at most
// kMaxFileIdText bytes into `text`; `cut` tells whether more was there.
SegmentRead readFileIdSegment(InputFile& in, QByteArray& text, bool& cut);

// Calls `each` with every non-empty line, CR LF taken off, up to
// kMaxFileIdLines; false when lines were left out.
bool forEachFileIdLine(const QByteArray& text, const std::function<void(QByteArrayView)>& each);

// The sum of the sizes the lines give.
qint64 fileIdTotalSize(const QByteArray& text);

} // namespace arkivo::backup
