#pragma once
// Internal: what the effect player lets SDL's wave decoder see. SDL_mixer would decode whatever
// it recognises (AIFF, 8SVX, MIDI, Ogg ...) and trusts every header, so a few kilobytes could
// crash it, ask for gigabytes or synthesize without end. Only a RIFF/WAVE file that we have
// read through reaches a decoder, and only as a wave file of our own making.
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The longest effect file read, and the most its samples may take once decoded.
inline constexpr std::size_t kMaxEffectFileBytes = 64u << 20;
inline constexpr std::uint64_t kMaxEffectDecodedBytes = 64u << 20;
// What a wave file may be to be played; anything else cannot be played.
inline constexpr std::uint32_t kMinEffectRate = 1000;
inline constexpr std::uint32_t kMaxEffectRate = 384000;
inline constexpr unsigned kMaxEffectChannels = 8;

// A wave file we play, as read from its header.
struct WaveShape {
    std::uint16_t encoding = 0; // the format tag; for an extensible file, that of its sub-format
    unsigned channels = 0;
    std::uint32_t rate = 0;
    unsigned bits = 0;
    unsigned blockAlign = 0;
    std::uint64_t frames = 0;       // at most, of the data kept
    std::uint64_t decodedBytes = 0; // at most, as SDL decodes it (in its own sample format)
};

// `file` rebuilt for the decoder: "RIFF", "WAVE", its format chunk as it is, and its data cut to
// at most `maxSeconds` and kMaxEffectDecodedBytes once decoded (the sound plays that far), all
// sizes computed in 64 bits before anything is allocated. Nothing when `file` is not a wave file
// we play: another format, an encoding SDL does not decode (PCM of 8, 16, 24 or 32 bits, 32-bit
// float, A-law, mu-law, MS and IMA ADPCM, and extensible PCM or float are the ones), a rate
// outside kMinEffectRate..kMaxEffectRate, no channels or more than kMaxEffectChannels, a block
// size that does not fit the format, no format or no data chunk, no whole frame of sound to
// play, or a chunk other than the data that claims more than the file holds. Data that claims
// more (a file cut short) is kept as far as the file goes.
std::optional<std::vector<unsigned char>> checkedWaveFile(const std::vector<unsigned char>& file,
                                                          std::uint32_t maxSeconds, WaveShape* shape = nullptr);

} // namespace platform
