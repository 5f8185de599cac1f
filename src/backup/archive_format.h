#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The archive layout. Every integer is 32-bit signed little-endian.
//
//   volume 1:  title length, title, total size, file count, records..., 0
//   record:    name length (> 0), name, packed DOS date-time, segment
//   segment:   "EC2\0", blocks..., 0
//   block:     B > 0: B bytes of one zlib stream holding one chunk
//              B < 0: -B bytes of the chunk stored as is
//
// A chunk is at most 16 384 bytes of a file. When a file goes on in the next
// volume, its segment end is followed by the record "NEXT:DISK002" (length 12),
// and volume 2 begins directly with the rest of that file's segment.

namespace arkivo::backup {

inline constexpr int kChunkSize = 16384;
// One chunk plus 100 bytes of slack: a volume is closed at MaxSize - 16 484.
inline constexpr int kVolumeSlack = kChunkSize + 100;
// The header's 32-bit total size, saturated for archives beyond 2 GiB.
inline constexpr std::int32_t kSaturatedTotal = 0x7fffffff;
// Longer names than this are taken as damage, not as a file record.
inline constexpr int kMaxNameLength = 4096;

inline constexpr char kSegmentTag[4] = {'E', 'C', '2', '\0'};
inline constexpr const char* kFileListName = "FILE:LIST";
inline constexpr const char* kNextDiskName = "NEXT:DISK";
inline constexpr int kNextDiskRecordLength = 12;
// Volume numbers have three digits.
inline constexpr int kMaxVolumes = 999;

// Every volume of a spanned archive ends with a stamp after its last record
// (after "NEXT:DISKnnn", or after the end-of-archive marker): a marker, the
// run's random identity and the volume's number. Readers stop at those
// records, so the stamp is invisible to them; this reader uses it to refuse
// a volume left from another run of the same name.
inline constexpr char kVolumeStampMarker[8] = {'E', 'C', '2', 'V', 'O', 'L', 'I', 'D'};
inline constexpr int kVolumeRunIdSize = 16;
inline constexpr int kVolumeStampSize = 8 + kVolumeRunIdSize + 4;

struct VolumeStamp {
    QByteArray runId; // empty: the volume carries no stamp
    int number = 0;
    bool operator==(const VolumeStamp&) const = default;
};
QByteArray encodeVolumeStamp(const QByteArray& runId, int number);
// A stamp from the last kVolumeStampSize bytes of a volume; none when they are not one.
VolumeStamp decodeVolumeStamp(const QByteArray& bytes);

// "a.var" -> "a.002" for volume 2; a name without an extension gets one.
QString volumeName(const QString& firstVolume, int number);
// The number of the later volume that the first volume's own name would be
// taken for ("kopio.002" -> 2), else 0.
int laterVolumeNumberOf(const QString& firstVolume);

// Stored text. The title is text for people: it is stored in Windows-1252,
// the code page every reader of this layout expects, and only a title with a
// character that page lacks is stored as UTF-8. A file name is stored as the
// bytes the file system gave, whatever they are, and restored as the same
// bytes. Reading, bytes that are valid UTF-8 are UTF-8; otherwise a title,
// and a name in Windows form ("c:\..." or "\\server\..."), is
// Windows-1252, and any other name keeps its bytes (native_path.h).
QByteArray encodeStoredText(const QString& text);
// The title as stored: cut at a character boundary to what a reader accepts.
QByteArray encodeStoredTitle(const QString& title);
QString decodeStoredText(const QByteArray& bytes);
QString decodeStoredName(const QByteArray& bytes);

inline void putInt32(char* out, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    out[0] = char(u & 0xff);
    out[1] = char((u >> 8) & 0xff);
    out[2] = char((u >> 16) & 0xff);
    out[3] = char((u >> 24) & 0xff);
}

inline std::int32_t getInt32(const char* in) {
    auto b = reinterpret_cast<const unsigned char*>(in);
    return std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                        std::uint32_t(b[3]) << 24);
}

} // namespace arkivo::backup
