/*
 * Gives FluidSynth file callbacks that pass a font's bytes through and blank the tail of some
 * reads on the way. Opening a font walks its RIFF chunks once and keeps the byte range of the
 * sample data and a sorted list of sample starts and ends. Each later read looks up its own file
 * position in that list to find where its sample stops. This state lives in one heap object per
 * open font, the handle passed from open to close; an empty list means every read goes through
 * unchanged.
 */
#include "platform/audio/module/FontSamples.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace platform::audio {
namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kSampleHeader = 46;  // one shdr record
// Bounds the header table held in memory while a font opens: 65536 records of 46 bytes are about 3
// MB.
constexpr std::size_t kMaxSamples = 65536;

struct FontFile {
    std::FILE* file = nullptr;
    std::int64_t dataBegin = 0;  // the sample data (smpl), in bytes from the file's start
    std::int64_t dataEnd = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> samples;  // start and end, in points, by start
};

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

bool readAt(std::FILE* f, std::int64_t at, void* out, std::size_t n)
{
    return fseeko(f, at, SEEK_SET) == 0 && std::fread(out, 1, n, f) == n;
}

// Calls `each(id, body, size)` for each chunk in [begin, end), sizes checked against `end`.
template <class Each>
bool forChunks(std::FILE* f, std::int64_t begin, std::int64_t end, Each each)
{
    // Ends quietly when fewer than 8 bytes remain, so a short tail is no error, while a chunk
    // running past `end` is. Sizes are 32-bit values held in 64 bits, so the sums cannot overflow.
    for (std::int64_t at = begin; at + std::int64_t(kChunkHeader) <= end;) {
        unsigned char h[kChunkHeader];
        if (!readAt(f, at, h, sizeof h)) return false;
        const std::int64_t size = le32(h + 4);
        const std::int64_t body = at + std::int64_t(kChunkHeader);
        if (body + size > end) return false;
        if (!each(h, body, size)) return false;
        // RIFF pads odd chunks to an even length: a body of 5 bytes puts the next header 6 bytes
        // on.
        at = body + size + (size & 1);
    }
    return true;
}

// Where the sample data lies and each sample's points; false for a file not laid out as a SoundFont.
bool readLayout(FontFile& font)
{
    std::FILE* f = font.file;
    unsigned char riff[12];
    if (fseeko(f, 0, SEEK_END) != 0) return false;
    const std::int64_t fileSize = ftello(f);
    if (!readAt(f, 0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "sfbk", 4) != 0)
        return false;
    // The smaller of the real and the declared size: bytes after the RIFF chunk are ignored, and a
    // cut-off file fails the chunk check.
    const std::int64_t end = std::min<std::int64_t>(fileSize, kChunkHeader + std::int64_t(le32(riff + 4)));
    std::int64_t headers = -1, headersSize = 0;
    int major = 0;
    const bool read = forChunks(f, sizeof riff, end, [&](const unsigned char* h, std::int64_t body, std::int64_t size) {
        unsigned char type[4];
        if (std::memcmp(h, "LIST", 4) != 0 || size < 4) return true;
        if (!readAt(f, body, type, sizeof type)) return false;
        // A LIST body opens with its four-byte type, so its subchunks start 4 bytes in.
        return forChunks(f, body + 4, body + size, [&](const unsigned char* sub, std::int64_t subBody, std::int64_t subSize) {
            if (std::memcmp(type, "INFO", 4) == 0 && std::memcmp(sub, "ifil", 4) == 0) {
                unsigned char version[2];
                if (subSize < 2 || !readAt(f, subBody, version, sizeof version)) return false;
                major = version[0] | version[1] << 8;
            } else if (std::memcmp(type, "sdta", 4) == 0 && std::memcmp(sub, "smpl", 4) == 0) {
                font.dataBegin = subBody;
                font.dataEnd = subBody + subSize;
            } else if (std::memcmp(type, "pdta", 4) == 0 && std::memcmp(sub, "shdr", 4) == 0) {
                headers = subBody;
                headersSize = subSize;
            }
            return true;
        });
    });
    // Rounds down, dropping a partial last record; with no shdr found it is 0, and `headers` still
    // being -1 rejects the file.
    const std::size_t count = std::size_t(headersSize) / kSampleHeader;
    // Version 3 fonts hold compressed samples, read whole: nothing follows them.
    if (!read || major != 2 || headers < 0 || font.dataEnd <= font.dataBegin || count > kMaxSamples) return false;
    std::vector<unsigned char> table(count * kSampleHeader);
    if (!readAt(f, headers, table.data(), table.size())) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* r = table.data() + i * kSampleHeader;
        font.samples.emplace_back(le32(r + 20), le32(r + 24));
    }
    // The binary search in silenceAfterSample needs this order.
    std::sort(font.samples.begin(), font.samples.end());
    return true;
}

// A read of sample data that starts where a sample starts: the points past its end become silent.
void silenceAfterSample(const FontFile& font, std::int64_t at, unsigned char* buf, std::int64_t count)
{
    // Headers, odd offsets and anything outside the sample data are left alone.
    if (at < font.dataBegin || at >= font.dataEnd || (at - font.dataBegin) % 2 != 0) return;
    const std::int64_t first = (at - font.dataBegin) / 2;
    // Compares starts only, so the 0 in the key plays no part.
    const auto [lo, hi] = std::equal_range(font.samples.begin(), font.samples.end(), std::pair(std::uint32_t(first), 0u),
                                           [](const auto& a, const auto& b) { return a.first < b.first; });
    if (lo == hi) return;
    // Of headers sharing a start, the longest: never a point of any of them is lost.
    std::int64_t end = 0;
    for (auto it = lo; it != hi; ++it) end = std::max<std::int64_t>(end, it->second);
    // Where the sample's end falls within the buffer. With data at byte 1000, a sample of points
    // 100 to 150 is read from byte 1200: 1000 + 300 - 1200 = 100, so a 192-byte read keeps 100
    // bytes and zeroes 92. This relies on one read per sample: a read spanning several would keep
    // only the first.
    const std::int64_t from = font.dataBegin + 2 * end - at;
    if (from > 0 && from < count) std::memset(buf + from, 0, std::size_t(count - from));
}

// The handle is FluidSynth's until it closes it.
void* openFont(const char* path)
{
    auto font = std::make_unique<FontFile>();
    font->file = std::fopen(path, "rb");
    if (!font->file) return nullptr;
    // An unreadable layout does not fail the open; dropping any samples only turns the blanking
    // off.
    if (!readLayout(*font)) font->samples.clear();
    // readLayout has moved the position, and the loader expects a fresh file at its start.
    if (fseeko(font->file, 0, SEEK_SET) != 0) {
        std::fclose(font->file);
        return nullptr;
    }
    return font.release();
}

int readFont(void* buf, fluid_long_long_t count, void* handle)
{
    auto* font = static_cast<FontFile*>(handle);
    // Taken before fread, which moves the position on.
    const std::int64_t at = ftello(font->file);
    if (count < 0 || at < 0 || std::fread(buf, 1, std::size_t(count), font->file) != std::size_t(count)) return FLUID_FAILED;
    if (!font->samples.empty()) silenceAfterSample(*font, at, static_cast<unsigned char*>(buf), count);
    return FLUID_OK;
}

int seekFont(void* handle, fluid_long_long_t offset, int origin)
{
    return fseeko(static_cast<FontFile*>(handle)->file, offset, origin) == 0 ? FLUID_OK : FLUID_FAILED;
}

fluid_long_long_t tellFont(void* handle)
{
    const std::int64_t at = ftello(static_cast<FontFile*>(handle)->file);
    return at < 0 ? FLUID_FAILED : at;
}

int closeFont(void* handle)
{
    // Owns the handle again, so it is freed even when fclose reports an error.
    const std::unique_ptr<FontFile> font(static_cast<FontFile*>(handle));
    return std::fclose(font->file) == 0 ? FLUID_OK : FLUID_FAILED;
}

} // namespace

fluid_sfloader_t* newFontSamplesLoader(fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (loader) fluid_sfloader_set_callbacks(loader, openFont, readFont, seekFont, tellFont, closeFont);
    return loader;
}

} // namespace platform::audio
