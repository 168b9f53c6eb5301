#pragma once
// Internal: what the effect player hands SDL_mixer's decoder. It decodes a whole file into
// memory at once and trusts its header, so a damaged one could ask for gigabytes: a data chunk
// that claims more than the file holds is allocated at the size it claims, and a sample rate
// of 1 Hz makes a few kilobytes hours of output.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// At most this much of an effect file is read.
inline constexpr std::size_t kMaxEffectFileBytes = 64u << 20;

// The file's bytes, at most kMaxEffectFileBytes; nothing when it cannot be read.
std::optional<std::vector<unsigned char>> readEffectFile(const std::string& path);

// A wave file's first data chunk cut, in place, to what the file holds and to what decodes to
// at most `maxFrames` at `outputRate` (the sound then plays that far). Anything that is not a
// wave file, and a wave file that fits, is left as it is.
void limitWaveFile(std::vector<unsigned char>& file, int outputRate, std::uint64_t maxFrames);

} // namespace platform
