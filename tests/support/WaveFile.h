#pragma once
// Wave files put together chunk by chunk, sizes true or not, for tests and the fuzzer.
#include <cstdint>
#include <optional>
#include <vector>

namespace wavefile {

using Bytes = std::vector<unsigned char>;

inline void le(Bytes& b, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

struct Format {
    std::uint16_t encoding = 1; // PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 0; // 0: a whole frame's bytes
};

// The 16 bytes of a "fmt " chunk.
inline Bytes fmtBody(const Format& f)
{
    const std::uint16_t align = f.blockAlign ? f.blockAlign : std::uint16_t(f.channels * ((f.bits + 7) / 8));
    Bytes b;
    le(b, f.encoding, 2);
    le(b, f.channels, 2);
    le(b, f.rate, 4);
    le(b, f.rate * align, 4);
    le(b, align, 2);
    le(b, f.bits, 2);
    return b;
}

// A chunk that says it holds `claimed` bytes (by default the truth), padded to an even length.
inline void chunk(Bytes& b, const char* id, const Bytes& body, std::optional<std::uint32_t> claimed = {})
{
    b.insert(b.end(), id, id + 4);
    le(b, claimed.value_or(std::uint32_t(body.size())), 4);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2)
        b.push_back(0);
}

// "RIFF", its size, "WAVE" and the chunks.
inline Bytes riff(const Bytes& chunks, std::optional<std::uint32_t> claimed = {})
{
    Bytes b = {'R', 'I', 'F', 'F'};
    le(b, claimed.value_or(std::uint32_t(4 + chunks.size())), 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

inline Bytes wave(const Format& f, const Bytes& data, std::optional<std::uint32_t> claimedData = {},
                  std::optional<std::uint32_t> claimedRiff = {})
{
    Bytes chunks;
    chunk(chunks, "fmt ", fmtBody(f));
    chunk(chunks, "data", data, claimedData);
    return riff(chunks, claimedRiff);
}

} // namespace wavefile
