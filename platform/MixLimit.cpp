#include "platform/MixLimit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// Frames of the output's rate: the gain goes down within a millisecond ahead of a peak, and back
// up over some 50 ms, too slowly to be heard as a change of the sound.
constexpr float kAttackStep = 1.0f / 44;
constexpr float kReleaseStep = 1.0f / 2205;

} // namespace

void MixLimiter::limit(const std::int16_t* music, std::int16_t* effect, int frames, int channels)
{
    if (frames <= 0 || channels <= 0) return;
    std::vector<float> gain(std::size_t(frames), 1.0f);
    bool over = false;
    for (int f = 0; f < frames; ++f) {
        int loudest = 0;
        for (int c = 0; c < channels; ++c) {
            const int i = f * channels + c;
            loudest = std::max(loudest, std::abs(int(music[i]) + int(effect[i])));
        }
        if (loudest > kCeiling) {
            gain[std::size_t(f)] = float(kCeiling) / float(loudest);
            over = true;
        }
    }
    if (!over && gain_ >= 1.0f) return;
    // Down ahead of each peak, then back up, never above what keeps every frame under the ceiling.
    for (int f = frames - 2; f >= 0; --f)
        gain[std::size_t(f)] = std::min(gain[std::size_t(f)], gain[std::size_t(f) + 1] + kAttackStep);
    for (int f = 0; f < frames; ++f) {
        gain_ = std::min(gain[std::size_t(f)], gain_ + kReleaseStep);
        for (int c = 0; c < channels; ++c) {
            const int i = f * channels + c;
            const float sum = gain_ * float(int(music[i]) + int(effect[i]));
            effect[i] = std::int16_t(std::clamp(std::lround(sum) - long(music[i]), -32768L, 32767L));
        }
    }
    gain_ = std::min(gain_, 1.0f);
}

} // namespace platform
