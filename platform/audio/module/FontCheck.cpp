/*
 * Looks a sound font over by path and answers with a verdict, reading the file only at explicit
 * offsets. checkSoundFont first settles that the path is a readable regular file, then walks the
 * outer chunks and the lists nested in them, noting the version and where the sample data and
 * preset tables lie. Only after that layout holds are the tables read into memory, where
 * tablesHold finds each one and checks the links between them. Any failed step ends the check at
 * once.
 */
#include "platform/audio/module/FontCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::audio {
namespace {

constexpr std::size_t kChunkHeader = 8;
// The preset, instrument and sample tables of the largest General MIDI fonts take a few hundred
// kilobytes; a table larger than this is not one to trust.
constexpr std::int64_t kMaxTablesBytes = 32 << 20;
constexpr std::uint16_t kInstrumentGenerator = 41;
constexpr std::uint16_t kSampleGenerator = 53;
constexpr std::uint16_t kRomSample = 0x8000;

std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }
// Only the top byte needs the cast: shifted by 24 as an int, it could reach the sign bit.
std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

class File {
public:
    explicit File(int fd) : fd_(fd) {}
    ~File()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int fd() const { return fd_; }
    // All n bytes or false: short reads are continued, and reaching the end of the file first is a
    // failure. After false, `out` may be partly filled.
    bool readAt(std::int64_t at, void* out, std::size_t n) const
    {
        auto* to = static_cast<unsigned char*>(out);
        while (n > 0) {
            const ssize_t got = ::pread(fd_, to, n, at);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            to += got, at += got, n -= std::size_t(got);
        }
        return true;
    }

private:
    int fd_;
};

// `at` stays -1 until a chunk is found. Sizes come from 32-bit fields, so sums in 64 bits cannot
// overflow.
struct Span {
    std::int64_t at = -1;  // the body, from the file's start
    std::int64_t size = 0;
};

// Each chunk in [begin, end) must lie inside it; `each(id, body)` may stop the walk with false.
template <class Each>
bool forChunks(const File& f, std::int64_t begin, std::int64_t end, Each each)
{
    std::int64_t at = begin;
    for (; at + std::int64_t(kChunkHeader) <= end;) {
        unsigned char h[kChunkHeader];
        if (!f.readAt(at, h, sizeof h)) return false;
        const Span body{at + std::int64_t(kChunkHeader), le32(h + 4)};
        if (body.at + body.size > end) return false;
        if (!each(std::string_view(reinterpret_cast<const char*>(h), 4), body)) return false;
        // Bodies of odd size are followed by a pad byte outside their size: a body at 20 of size 5
        // ends at 25, and the next header is at 26.
        at = body.at + body.size + (body.size & 1);
    }
    return at >= end - 1;  // at most a pad byte left over
}

// One table of the preset data: its records, the closing one included.
struct Table {
    const unsigned char* data = nullptr;
    std::size_t count = 0;
    std::size_t size = 0;  // of a record
    const unsigned char* operator[](std::size_t i) const { return data + i * size; }
};

// Bag-style indices (each record's first entry in the next table) rise and stay inside it.
bool indicesRise(const Table& t, std::size_t offset, std::size_t limit)
{
    // Equal neighbours pass, meaning an empty record. With a limit of 5, the indices 0, 2, 2, 4
    // hold, while 0, 3, 2 and 0, 5 do not.
    std::uint16_t last = 0;
    for (std::size_t i = 0; i < t.count; ++i) {
        const std::uint16_t v = le16(t[i] + offset);
        if (v < last || v >= limit) return false;
        last = v;
    }
    return true;
}

// Generators that name a record of another table name one that is there (not its closing one).
bool generatorsPointInside(const Table& gens, std::uint16_t oper, std::size_t targets)
{
    // The closing record is left out. With 3 targets the last is the closing one, so 0 and 1 pass
    // and 2 fails.
    for (std::size_t i = 0; i + 1 < gens.count; ++i)
        if (le16(gens[i]) == oper && le16(gens[i] + 2) + 1u >= targets) return false;
    return true;
}

// The tables point into `pdta` and are not copied, so it must outlive them.
bool tablesHold(const std::vector<unsigned char>& pdta, std::int64_t samplePoints)
{
    struct Wanted {
        const char* id;
        std::size_t record;
        std::size_t least;  // records, the closing one included
        Table table;
        bool whole = false;  // the chunk holds whole records
    };
    // Same order as the enum below, which indexes this array. Tables that need at least 2 records
    // must hold a real one besides the closing one.
    Wanted t[] = {{"phdr", 38, 2, {}}, {"pbag", 4, 1, {}}, {"pmod", 10, 1, {}}, {"pgen", 4, 1, {}}, {"inst", 22, 2, {}},
                  {"ibag", 4, 1, {}},  {"imod", 10, 1, {}}, {"igen", 4, 1, {}}, {"shdr", 46, 2, {}}};
    enum { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr };
    // Starts past the list's four-byte type. The loop condition keeps the subtraction in the size
    // check from wrapping below zero.
    for (std::size_t at = 4; at + kChunkHeader <= pdta.size();) {
        const unsigned char* h = pdta.data() + at;
        const std::size_t size = le32(h + 4);
        if (size > pdta.size() - at - kChunkHeader) return false;
        for (Wanted& w : t)
            if (std::memcmp(h, w.id, 4) == 0) {
                // A repeated chunk replaces the earlier one. The division rounds down, so `whole`
                // records whether bytes were left over: 10 bytes of 4-byte records give 2 and fail
                // later.
                w.table = {h + kChunkHeader, size / w.record, w.record};
                w.whole = size % w.record == 0;
            }
        at += kChunkHeader + size + (size & 1);
    }
    for (const Wanted& w : t)
        if (!w.table.data || !w.whole || w.table.count < w.least) return false;
    const auto& phdr = t[Phdr].table;
    const auto& pbag = t[Pbag].table;
    const auto& inst = t[Inst].table;
    const auto& ibag = t[Ibag].table;
    const auto& shdr = t[Shdr].table;
    // Headers index bags, and each bag indexes both generators and modulators. These checks come
    // after the count checks, so every table read here exists.
    if (!indicesRise(phdr, 24, pbag.count) || !indicesRise(pbag, 0, t[Pgen].table.count) ||
        !indicesRise(pbag, 2, t[Pmod].table.count) || !indicesRise(inst, 20, ibag.count) ||
        !indicesRise(ibag, 0, t[Igen].table.count) || !indicesRise(ibag, 2, t[Imod].table.count))
        return false;
    if (!generatorsPointInside(t[Pgen].table, kInstrumentGenerator, inst.count) ||
        !generatorsPointInside(t[Igen].table, kSampleGenerator, shdr.count))
        return false;
    for (std::size_t i = 0; i + 1 < shdr.count; ++i) {
        const unsigned char* s = shdr[i];
        // Samples marked so are not measured against this file's sample data.
        if (le16(s + 44) & kRomSample) continue;
        const std::uint32_t start = le32(s + 20), end = le32(s + 24);
        // `end` is exclusive, so it may equal the number of points; an empty sample passes too.
        if (start > end || end > samplePoints) return false;
    }
    return true;
}

} // namespace

FontVerdict checkSoundFont(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? FontVerdict::Missing : FontVerdict::Unreadable;
    // Checked before opening, so that a pipe or device found here is not opened at all. The check
    // after opening covers the file actually held, and O_NONBLOCK keeps open from waiting on a
    // pipe.
    if (!S_ISREG(st.st_mode)) return FontVerdict::Unreadable;
    const File f(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (f.fd() < 0 || ::fstat(f.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return FontVerdict::Unreadable;
    const std::int64_t fileSize = st.st_size;

    unsigned char riff[12];
    if (!f.readAt(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "sfbk", 4) != 0)
        return FontVerdict::Damaged;
    // The size field counts from byte 8: a value of 1000 puts the end at 1008. Bytes after that
    // end are ignored.
    const std::int64_t end = std::int64_t(kChunkHeader) + le32(riff + 4);
    if (end > fileSize) return FontVerdict::Damaged;  // cut short

    int major = 0;
    Span samples, tables;
    const bool laidOut = forChunks(f, sizeof riff, end, [&](std::string_view id, Span body) {
        unsigned char type[4];
        if (id != "LIST") return true;
        if (body.size < 4 || !f.readAt(body.at, type, sizeof type)) return false;
        // The tables are only located here; tablesHold walks their chunks once they are in memory.
        if (std::memcmp(type, "pdta", 4) == 0) {
            tables = body;
            return true;
        }
        // False from the inner walk also stops the outer one, so a bad nested chunk spoils the
        // whole layout.
        return forChunks(f, body.at + 4, body.at + body.size, [&](std::string_view sub, Span subBody) {
            if (std::memcmp(type, "INFO", 4) == 0 && sub == "ifil") {
                unsigned char version[2];
                if (subBody.size < 2 || !f.readAt(subBody.at, version, sizeof version)) return false;
                major = le16(version);
            } else if (std::memcmp(type, "sdta", 4) == 0 && sub == "smpl") {
                samples = subBody;
            }
            return true;
        });
    });
    // The size limit comes before the allocation below, which takes its size from the file.
    if (!laidOut || (major != 2 && major != 3) || samples.size <= 0 || tables.at < 0 || tables.size > kMaxTablesBytes)
        return FontVerdict::Damaged;
    std::vector<unsigned char> pdta(std::size_t(tables.size));
    if (!f.readAt(tables.at, pdta.data(), pdta.size())) return FontVerdict::Damaged;
    // Version 3 keeps each sample compressed: its start and end count bytes, not points.
    const std::int64_t points = major == 2 ? samples.size / 2 : samples.size;
    return tablesHold(pdta, points) ? FontVerdict::Usable : FontVerdict::Damaged;
}

} // namespace platform::audio
