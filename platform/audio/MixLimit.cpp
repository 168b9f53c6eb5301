#include "platform/audio/MixLimit.h"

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

void MixLimiter::limitUnder(int musicPeak, std::int16_t* effect, int frames, int channels)
{
    if (frames <= 0 || channels <= 0) return;
    const int room = std::max(0, kCeiling - musicPeak);
    std::vector<float> gain(std::size_t(frames), 1.0f);
    bool over = false;
    for (int f = 0; f < frames; ++f) {
        int loudest = 0;
        for (int c = 0; c < channels; ++c)
            loudest = std::max(loudest, std::abs(int(effect[f * channels + c])));
        if (loudest > room) {
            gain[std::size_t(f)] = float(room) / float(loudest);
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
            std::int16_t& v = effect[f * channels + c];
            v = std::int16_t(std::lround(gain_ * float(v)));
        }
    }
    gain_ = std::min(gain_, 1.0f);
}

} // namespace platform
