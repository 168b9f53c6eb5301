// The effect path as the program takes it once a file in sons/ has been read: our check of the
// file, SDL's wave reader and our conversion into the output's format, on SDL's dummy driver.
// Every input goes there as it is, whatever it holds (AIFF, MIDI, Ogg, noise): a file plays
// or is refused, never a crash, a leak, a decode over half a second or a sound over the
// effects' limit. An input that is not a RIFF file is also read as a recipe for one, so that the
// wave reader's insides are reached: a RIFF header whose sizes may lie, a format chunk with any
// encoding, channel count, rate and block size, other chunks and the data.
#include "FuzzSupport.h"

#include "platform/audio/Sound.h"
#include "platform/audio/module/Module.h"

#include "support/WaveFile.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

using wavefile::Bytes;

// Now and then a size that lies.
std::optional<std::uint32_t> maybeLie(fuzz::Choices& in)
{
    return in.below(8) == 0 ? std::optional(in.u32()) : std::nullopt;
}

Bytes recipe(fuzz::Choices& in)
{
    // PCM, MS ADPCM, float, A-law, mu-law, IMA ADPCM, extensible, and whatever else.
    constexpr std::uint16_t kEncodings[] = {1, 2, 3, 6, 7, 0x11, 0xFFFE};
    wavefile::Format f;
    const unsigned pick = in.below(8);
    f.encoding = pick < 7 ? kEncodings[pick] : std::uint16_t(in.u16());
    f.channels = std::uint16_t(in.flag() ? 1 + in.below(8) : in.u16());
    f.rate = in.flag() ? 8000u * (1 + in.below(48)) : in.u32();
    f.bits = std::uint16_t(in.flag() ? 4u * (1 + in.below(8)) : in.u16());
    f.blockAlign = std::uint16_t(in.flag() ? 0 : in.u16());
    Bytes fmt = wavefile::fmtBody(f);
    if (in.flag()) { // the extension ADPCM and extensible formats carry
        const Bytes extra = in.bytes(in.below(48));
        wavefile::le(fmt, std::uint32_t(extra.size()), 2);
        fmt.insert(fmt.end(), extra.begin(), extra.end());
    }

    Bytes chunks;
    const unsigned order = in.below(4);
    if (order != 1)
        wavefile::chunk(chunks, "fmt ", fmt, maybeLie(in));
    if (order == 2)
        wavefile::chunk(chunks, "LIST", in.bytes(in.below(64)), maybeLie(in));
    if (order == 3)
        wavefile::chunk(chunks, "fact", in.bytes(4), maybeLie(in));
    const std::optional<std::uint32_t> dataLie = maybeLie(in);
    const std::optional<std::uint32_t> riffLie = maybeLie(in);
    wavefile::chunk(chunks, "data", in.rest(), dataLie);
    if (order == 1)
        wavefile::chunk(chunks, "fmt ", fmt);
    return wavefile::riff(chunks, riffLie);
}

constexpr std::uint64_t kMaxFrames = std::uint64_t(platform::kMaxEffectSeconds) * 44100;

void decode(const std::uint8_t* data, std::size_t size)
{
    const std::optional<std::uint64_t> frames = platform::audio::decodedFrames(data, size);
    if (frames && *frames > kMaxFrames) {
        std::fprintf(stderr, "wav_fuzz: %llu frames, over the effects' limit\n", static_cast<unsigned long long>(*frames));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::AudioOutputFormat format;
    if (!platform::audio::openOutput(&format)) {
        std::fprintf(stderr, "wav_fuzz: SDL_mixer did not open on the dummy driver\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SlowInputGuard guard;
    decode(data, size);
    if (size < 4 || !std::equal(data, data + 4, "RIFF")) {
        fuzz::Choices in(data, size);
        const Bytes wav = recipe(in);
        decode(wav.data(), wav.size());
    }
    return 0;
}
