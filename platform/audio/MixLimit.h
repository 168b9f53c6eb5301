#pragma once
// Internal: the sound server adds an effect's samples to the music's and clips the sum, so a click
// over a loud moment of a tune would crackle. The limiter bends the effect's samples instead, so
// that music and effect together keep under a ceiling: the effect is turned down smoothly around
// such a moment and left alone everywhere else. No toolkit in here: the tests run it as it is.
#include <cstdint>

namespace platform {

class MixLimiter {
public:
    // The highest sum let through, about -1 dBFS.
    static constexpr int kCeiling = 29200;

    // `effect`: the effect's samples about to be played beside music whose loudest sample near
    // them is `musicPeak`, changed in place so that the two together stay under the ceiling
    // whatever the music's sign. Interleaved with `channels` per frame.
    void limitUnder(int musicPeak, std::int16_t* effect, int frames, int channels);

private:
    float gain_ = 1.0f;  // where the last buffer left off
};

} // namespace platform
