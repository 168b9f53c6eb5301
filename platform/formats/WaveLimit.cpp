#include "platform/formats/WaveLimit.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t le(const Bytes& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b[at + std::size_t(i)];
    return v;
}

void putLe(Bytes& b, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

bool is(const Bytes& b, std::size_t at, const char* id) { return std::memcmp(&b[at], id, 4) == 0; }

constexpr std::uint16_t kPcm = 1, kMsAdpcm = 2, kFloat = 3, kALaw = 6, kMuLaw = 7, kImaAdpcm = 0x11;
constexpr std::uint16_t kExtensible = 0xFFFE;
// An extensible file's sub-format: its format tag, then these 14 bytes.
constexpr unsigned char kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// How the data's bytes make frames.
enum class Blocks {
    Frames,   // one frame a block: blockAlign is a frame's bytes
    MsAdpcm,  // a block starts with 7 header bytes a channel, each of them two samples
    ImaAdpcm, // a block starts with 4 header bytes a channel, one sample in them
};

// What SDL's wave decoder decodes, and what it decodes it to.
struct Encoding {
    std::uint16_t tag;
    unsigned bits;
    unsigned decodedBytes; // a sample's bytes once decoded: 24 bits become 32, the rest 16
    Blocks blocks;
    bool extensible;       // may be an extensible file's sub-format
};
constexpr Encoding kEncodings[] = {
    {kPcm, 8, 1, Blocks::Frames, true},       {kPcm, 16, 2, Blocks::Frames, true},
    {kPcm, 24, 4, Blocks::Frames, true},      {kPcm, 32, 4, Blocks::Frames, true},
    {kFloat, 32, 4, Blocks::Frames, true},    {kALaw, 8, 2, Blocks::Frames, false},
    {kMuLaw, 8, 2, Blocks::Frames, false},    {kMsAdpcm, 4, 2, Blocks::MsAdpcm, false},
    {kImaAdpcm, 4, 2, Blocks::ImaAdpcm, false},
};

const Encoding* encodingOf(std::uint16_t tag, unsigned bits, bool extensible)
{
    for (const Encoding& e : kEncodings)
        if (e.tag == tag && e.bits == bits && (e.extensible || !extensible))
            return &e;
    return nullptr;
}

// The most frames one block can hold; 0 when the block size does not fit the format.
std::uint64_t framesPerBlock(const Encoding& e, unsigned channels, unsigned blockAlign)
{
    switch (e.blocks) {
    case Blocks::Frames:
        return blockAlign == channels * e.bits / 8 ? 1 : 0;
    case Blocks::MsAdpcm:
        if (channels > 2 || blockAlign < 7 * channels) return 0;
        return 2 + std::uint64_t(blockAlign - 7 * channels) * 2 / channels;
    case Blocks::ImaAdpcm:
        if (blockAlign < 4 * channels) return 0;
        return 1 + std::uint64_t(blockAlign - 4 * channels) * 2 / channels;
    }
    return 0;
}

struct Chunk {
    std::size_t body = 0;
    std::uint32_t length = 0;
};

} // namespace

std::optional<Bytes> checkedWaveFile(const Bytes& file, std::uint32_t maxSeconds, WaveShape* shapeOut)
{
    if (file.size() < 12 || !is(file, 0, "RIFF") || !is(file, 8, "WAVE"))
        return std::nullopt;
    // A file cut short, or written before its length was known, plays as far as its data goes.
    const std::uint64_t end = std::min<std::uint64_t>(8 + std::uint64_t(le(file, 4, 4)), file.size());

    std::optional<Chunk> fmt, data;
    for (std::uint64_t at = 12; at + 8 <= end && !(fmt && data);) {
        Chunk chunk{at + 8, le(file, at + 4, 4)};
        if (chunk.body + std::uint64_t(chunk.length) > end) {
            if (!is(file, at, "data") || data)
                return std::nullopt;
            chunk.length = std::uint32_t(end - chunk.body);
        }
        if (is(file, at, "fmt ") && !fmt)
            fmt = chunk;
        else if (is(file, at, "data") && !data)
            data = chunk;
        at = chunk.body + std::uint64_t(chunk.length) + (chunk.length & 1);
    }
    if (!fmt || !data || fmt->length < 16)
        return std::nullopt;

    const std::size_t f = fmt->body;
    WaveShape shape;
    shape.encoding = std::uint16_t(le(file, f, 2));
    shape.channels = le(file, f + 2, 2);
    shape.rate = le(file, f + 4, 4);
    shape.blockAlign = le(file, f + 12, 2);
    shape.bits = le(file, f + 14, 2);
    const bool extensible = shape.encoding == kExtensible;
    if (extensible) {
        if (fmt->length < 40 || le(file, f + 16, 2) < 22 ||
            std::memcmp(&file[f + 26], kSubFormatTail, sizeof kSubFormatTail) != 0)
            return std::nullopt;
        shape.encoding = std::uint16_t(le(file, f + 24, 2));
    }
    const Encoding* encoding = encodingOf(shape.encoding, shape.bits, extensible);
    if (!encoding || shape.channels == 0 || shape.channels > kMaxEffectChannels || shape.rate < kMinEffectRate ||
        shape.rate > kMaxEffectRate)
        return std::nullopt;
    const std::uint64_t perBlock = framesPerBlock(*encoding, shape.channels, shape.blockAlign);
    if (perBlock == 0)
        return std::nullopt;

    // The most frames the data may decode to (a last block cut short counts whole), and the most
    // that may be kept.
    const std::uint64_t blocks = (std::uint64_t(data->length) + shape.blockAlign - 1) / shape.blockAlign;
    const std::uint64_t frameBytes = std::uint64_t(shape.channels) * encoding->decodedBytes;
    const std::uint64_t keep = std::min(std::uint64_t(maxSeconds) * shape.rate, kMaxEffectDecodedBytes / frameBytes);
    std::uint64_t kept = data->length;
    shape.frames = encoding->blocks == Blocks::Frames ? data->length / shape.blockAlign : blocks * perBlock;
    if (shape.frames > keep) {
        kept = keep / perBlock * shape.blockAlign;
        shape.frames = keep / perBlock * perBlock;
    }
    shape.decodedBytes = shape.frames * frameBytes;
    if (shape.frames == 0)
        return std::nullopt;

    Bytes out = {'R', 'I', 'F', 'F'};
    const std::uint64_t fmtPadded = fmt->length + (fmt->length & 1);
    putLe(out, 4 + 8 + fmtPadded + 8 + kept + (kept & 1), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(out, fmt->length, 4);
    out.insert(out.end(), file.begin() + std::ptrdiff_t(f), file.begin() + std::ptrdiff_t(f + fmt->length));
    if (fmt->length & 1)
        out.push_back(0);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    putLe(out, kept, 4);
    const auto from = file.begin() + std::ptrdiff_t(data->body);
    out.insert(out.end(), from, from + std::ptrdiff_t(kept));
    if (kept & 1)
        out.push_back(0);
    if (shapeOut)
        *shapeOut = shape;
    return out;
}

} // namespace platform
