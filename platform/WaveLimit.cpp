/*
 * Reads an effect file into memory and shortens the length its first data chunk claims, so that
 * decoding stays within bounds. limitWaveFile walks the chunks, noting the format and where the
 * data length stands, then works out how many bytes may be decoded. Only that four-byte field is
 * rewritten; the buffer keeps its size.
 */
#include "platform/WaveLimit.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

// Little-endian, read from the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100. Callers
// check first that the bytes are there.
std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b[at + std::size_t(i)];
    return v;
}

bool is(const std::vector<unsigned char>& b, std::size_t at, const char* id) { return std::memcmp(&b[at], id, 4) == 0; }

struct Format {
    std::uint32_t channels, rate, blockAlign, bits;
};

} // namespace

std::optional<std::vector<unsigned char>> readEffectFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // A directory opens but has no size.
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0)
        return std::nullopt;
    std::vector<unsigned char> bytes(std::min<std::size_t>(std::size_t(size), kMaxEffectFileBytes));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}

void limitWaveFile(std::vector<unsigned char>& file, int outputRate, std::uint64_t maxFrames)
{
    if (file.size() < 12 || !is(file, 0, "RIFF") || !is(file, 8, "WAVE"))
        return;
    std::optional<Format> format;
    // 0 means not found: the first chunk starts at 12, so a real field is at 16 or later.
    std::size_t sizeField = 0; // of the first data chunk
    std::uint64_t at = 12;
    while (at + 8 <= file.size() && !sizeField) {
        const std::uint32_t length = le(file, std::size_t(at) + 4, 4);
        if (is(file, std::size_t(at), "fmt ") && length >= 16 && at + 8 + 16 <= file.size() && !format) {
            const std::size_t f = std::size_t(at) + 8;
            format = Format{le(file, f + 2, 2), le(file, f + 4, 4), le(file, f + 12, 2), le(file, f + 14, 2)};
        }
        if (is(file, std::size_t(at), "data"))
            sizeField = std::size_t(at) + 4;
        // An odd chunk is followed by a pad byte: length 5 moves on by 14.
        at += 8 + std::uint64_t(length) + (length & 1);
    }
    if (!sizeField)
        return;

    const std::uint64_t claimed = le(file, sizeField, 4);
    std::uint64_t allowed = std::min<std::uint64_t>(claimed, file.size() - (sizeField + 4));
    // The walk stops at the data, so a format chunk after it does not count and only the file's
    // size limits the length.
    if (format && outputRate > 0) {
        // The most frames the data can decode to: ADPCM's 4 bits a sample is the fewest bits.
        const double bitsPerFrame = double(std::max(1u, format->channels)) * std::max(4u, format->bits);
        const double rate = std::max(1u, format->rate);
        const double outputFrames = double(allowed) * 8 / bitsPerFrame * outputRate / rate;
        if (outputFrames > double(maxFrames)) {
            // For 8-bit mono at 1 Hz, an outputRate of 44100 and maxFrames of 441000, this gives
            // 10 bytes; a blockAlign of 4 then makes it 8.
            std::uint64_t bytes = std::uint64_t(double(maxFrames) * rate / outputRate * bitsPerFrame / 8);
            if (format->blockAlign > 1)
                bytes -= bytes % format->blockAlign;
            allowed = std::min(allowed, bytes);
        }
    }
    if (allowed == claimed)
        return;
    for (int i = 0; i < 4; ++i)
        file[sizeField + std::size_t(i)] = static_cast<unsigned char>(allowed >> (8 * i));
}

} // namespace platform
