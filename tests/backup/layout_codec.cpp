/*
 * Reads and writes the archive layout: little-endian 32-bit integers, a header, then records whose
 * data sits in "EC2\0" segments of signed-length blocks, with "NEXT:DISKnnn" entries sending
 * reading on to the next numbered volume file. The reader walks a Cursor over one volume's bytes
 * and swaps it for the next volume's bytes at each continuation, adding that volume's segment to
 * the last record. Writer appends each field to out in the order a test calls it, so the test must
 * follow header, records, end itself.
 */
#include "layout_codec.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace layout {

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string volumeName(const std::string& firstVolume, int number) {
    const size_t slash = firstVolume.rfind('/');
    size_t dot = firstVolume.rfind('.');
    // A dot before the last slash belongs to a folder, so the number is appended instead:
    // "d.x/arc" with 2 gives "d.x/arc.002".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        dot = firstVolume.size();
    char digits[8];
    std::snprintf(digits, sizeof digits, ".%03d", number);
    return firstVolume.substr(0, dot) + digits;
}

namespace {

struct Cursor {
    Bytes bytes;
    size_t pos = 0;
    int32_t int32() {
        if (pos + 4 > bytes.size())
            throw std::runtime_error("truncated");
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + pos);
        pos += 4;
        // Bytes are assembled low first, so 01 00 00 00 reads as 1.
        return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    Bytes take(size_t n) {
        if (pos + n > bytes.size())
            throw std::runtime_error("truncated");
        Bytes r = bytes.substr(pos, n);
        pos += n;
        return r;
    }
};

// A compressed block is one whole zlib stream and nothing after it.
Bytes inflateChunk(const Bytes& in) {
    // A stream that inflates to more than 16 384 bytes makes uncompress2 fail, so it throws here.
    Bytes out(16384, '\0');
    uLongf outLen = out.size();
    uLong inLen = in.size();
    if (uncompress2(reinterpret_cast<Bytef*>(out.data()), &outLen, reinterpret_cast<const Bytef*>(in.data()), &inLen) !=
        Z_OK)
        throw std::runtime_error("bad zlib stream");
    // On return inLen holds the bytes actually consumed, so any trailing byte shows up as a
    // shortfall.
    if (inLen != in.size())
        throw std::runtime_error("bytes after the zlib stream");
    out.resize(outLen);
    return out;
}

void segment(Cursor& c, Record& r) {
    if (c.take(4) != std::string("EC2\0", 4))
        throw std::runtime_error("no EC2 tag");
    for (;;) {
        const int32_t b = c.int32();
        if (b == 0)
            return;
        // A positive length is a zlib stream's size and a negative one a stored chunk's size, both
        // at most 16 384.
        if (b > 16384 || b < -16384)
            throw std::runtime_error("block too long");
        r.blockLengths.push_back(b);
        const Bytes data = c.take(size_t(b < 0 ? -b : b));
        r.data += b < 0 ? data : inflateChunk(data);
    }
}

} // namespace

Stamp stampOf(const Bytes& volume) {
    // The stamp is the last 28 bytes: 8 of tag, 16 of run identity, 4 of number. Without the tag,
    // the result has an empty runId and number 0.
    if (volume.size() < 28 || volume.compare(volume.size() - 28, 8, "EC2VOLID") != 0)
        return {};
    Cursor number{volume.substr(volume.size() - 4)};
    return {volume.substr(volume.size() - 20, 16), number.int32()};
}

Bytes withoutRunId(Bytes volume) {
    if (!stampOf(volume).runId.empty())
        volume.replace(volume.size() - 20, 16, 16, '\0');
    return volume;
}

void Writer::stamp(const std::string& runId, int32_t number) {
    raw("EC2VOLID");
    // The run identity is cut or zero-padded to exactly 16 bytes.
    raw(runId.substr(0, 16) + std::string(16 - std::min<size_t>(16, runId.size()), '\0'));
    int32(number);
}

Archive read(const std::string& firstVolume) {
    Archive a;
    Cursor c{readFile(firstVolume)};
    a.stamps.push_back(stampOf(c.bytes));
    a.title = c.take(size_t(c.int32()));
    a.totalSize = c.int32();
    a.fileCount = c.int32();
    for (;;) {
        const int32_t n = c.int32();
        if (n == 0)
            return a;
        if (n < 0 || n > 4096)
            throw std::runtime_error("bad name length");
        const std::string name = c.take(size_t(n));
        // Only a name starting with the tag is a continuation. With volumes starting at 1, the
        // first one must name 002.
        if (name.rfind("NEXT:DISK", 0) == 0) {
            const int number = std::stoi(name.substr(9, 3));
            if (number != a.volumes + 1)
                throw std::runtime_error("volumes out of order");
            a.volumes = number;
            c = Cursor{readFile(volumeName(firstVolume, number))};
            a.stamps.push_back(stampOf(c.bytes));
            // The new volume opens with its own "EC2\0" tag, and its blocks extend the record cut
            // off in the previous volume.
            segment(c, a.records.back());
            continue;
        }
        Record r;
        r.name = name;
        r.dosTime = uint32_t(c.int32());
        segment(c, r);
        a.records.push_back(std::move(r));
    }
}

void Writer::int32(int32_t v) {
    const auto u = uint32_t(v);
    const char b[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char((u >> 24) & 0xff)};
    out.append(b, 4);
}

void Writer::header(const std::string& title, int32_t total, int32_t count) {
    int32(int32_t(title.size()));
    raw(title);
    int32(total);
    int32(count);
}

void Writer::recordStart(const std::string& name, uint32_t dosTime) {
    int32(int32_t(name.size()));
    raw(name);
    int32(int32_t(dosTime));
}

Bytes zlibCompress(const Bytes& data, int level) {
    Bytes out(compressBound(uLong(data.size())), '\0');
    uLongf len = out.size();
    compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(data.data()),
              uLong(data.size()), level);
    out.resize(len);
    return out;
}

void Writer::compressedBlock(const Bytes& chunk, int level) {
    const Bytes z = zlibCompress(chunk, level);
    int32(int32_t(z.size()));
    raw(z);
}

void Writer::storedBlock(const Bytes& chunk) {
    // The negative length marks the chunk as stored uncompressed.
    int32(-int32_t(chunk.size()));
    raw(chunk);
}

void Writer::nextDisk(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "NEXT:DISK%03d", number);
    // 12 is the length of "NEXT:DISKnnn" for a three-digit number.
    int32(12);
    raw(name);
}

} // namespace layout
