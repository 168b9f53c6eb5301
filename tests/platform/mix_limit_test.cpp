// The limiter of the effects over the music: it bends an effect only where the two together
// would pass the ceiling.
#include "platform/audio/MixLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace platform;

constexpr int kRate = 44100;

// Where music and effect together stay under the ceiling, the effect reaches the output unchanged.
TEST(MixLimiter, LeavesAQuietSumAloneAndBendsALoudOneUnderTheCeiling)
{
    constexpr int kFrames = 2048;
    std::vector<std::int16_t> music(2 * kFrames), effect(2 * kFrames);
    for (int f = 0; f < kFrames; ++f) {
        const double wave = std::sin(2 * 3.14159265358979 * 440 * f / kRate);
        const auto at = 2 * std::size_t(f);
        music[at] = music[at + 1] = std::int16_t(8000 * wave);
        effect[at] = effect[at + 1] = std::int16_t(20000 * wave);
    }
    MixLimiter quiet;
    std::vector<std::int16_t> untouched = effect;
    quiet.limitUnder(8000, untouched.data(), kFrames, 2);
    EXPECT_EQ(untouched, effect);

    for (std::int16_t& v : music) v = std::int16_t(v * 2);  // now 36000 at the crest
    MixLimiter loud;
    std::vector<std::int16_t> bent = effect;
    for (int f = 0; f < kFrames; f += 512) loud.limitUnder(16000, bent.data() + 2 * f, 512, 2);
    int peak = 0, step = 0;
    for (std::size_t i = 0; i < bent.size(); ++i) {
        peak = std::max(peak, std::abs(music[i] + bent[i]));
        if (i >= 2) step = std::max(step, std::abs((music[i] + bent[i]) - (music[i - 2] + bent[i - 2])));
    }
    EXPECT_LE(peak, MixLimiter::kCeiling);
    EXPECT_GT(peak, MixLimiter::kCeiling * 9 / 10);
    // No jump: the wave keeps its shape, turned down (a 440 Hz crest of 36000 moves under 2300 a frame).
    EXPECT_LT(step, 2300);
}

} // namespace
