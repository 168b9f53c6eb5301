// What an effect file costs the effect thread before it can sound: our check, SDL's wave reader
// and the conversion into the output's format, on SDL's dummy driver. Beside it, SDL_mixer's own
// loader on the same bytes, which the player used before and which decodes whatever it
// recognises. The worst wave files the limits let through, and files in disguise.
#include "platform/audio/Sound.h"
#include "platform/audio/module/Module.h"

#include "support/OtherSounds.h"
#include "support/WaveFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using wavefile::Bytes;

bool openOutput()
{
    static const bool opened = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::AudioOutputFormat format;
        return platform::audio::openOutput(&format);
    }();
    return opened;
}

void ours(benchmark::State& state, const Bytes& file)
{
    if (!openOutput())
        return state.SkipWithError("no output on the dummy driver");
    std::uint64_t frames = 0;
    bool refused = false;
    for (auto _ : state) {
        const auto decoded = platform::audio::decodedFrames(file.data(), file.size());
        refused = !decoded;
        frames = decoded.value_or(0);
    }
    state.counters["bytes"] = double(file.size());
    state.counters["frames"] = double(frames);
    state.counters["refused"] = refused;
}

void mixersOwn(benchmark::State& state, const Bytes& file)
{
    if (!openOutput())
        return state.SkipWithError("no output on the dummy driver");
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1);
        bytes = chunk ? chunk->alen : 0;
        Mix_FreeChunk(chunk);
    }
    state.counters["decoded_bytes"] = double(bytes);
}

Bytes shipped(const char* name)
{
    std::ifstream in(std::filesystem::path(TALVERO_SOURCE_DIR) / "data" / "sons" / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const Bytes& startSound()
{
    static const Bytes file = shipped("inicio.wav");
    return file;
}
// 384 kHz in 8 channels: 64 MB of decoded samples come after some 11 s, before half a minute.
const Bytes& imaAdpcmWidest()
{
    static const Bytes file = wavefile::wave({.encoding = 0x11, .channels = 8, .rate = 384000, .bits = 4, .blockAlign = 2048},
                                             Bytes(16u << 20, 0x5A));
    return file;
}
const Bytes& aLawWidest()
{
    static const Bytes file = wavefile::wave({.encoding = 6, .channels = 8, .rate = 384000, .bits = 8}, Bytes(32u << 20, 0x5A));
    return file;
}
// The lowest rate played, resampled 44 times over for half a minute.
const Bytes& lowestRateHalfAMinute()
{
    static const Bytes file = wavefile::wave({.rate = 1000}, Bytes(30 * 1000 * 2, 0x5A));
    return file;
}
const Bytes& aiffAtTwoHertz()
{
    static const Bytes file = othersounds::aiff(2, 2, Bytes(12000, 0x5A));
    return file;
}
const Bytes& midiOf44Bytes()
{
    static const Bytes file = othersounds::midi44();
    return file;
}

void BM_Ours(benchmark::State& state, const Bytes& (*file)()) { ours(state, file()); }
void BM_MixersOwnLoader(benchmark::State& state, const Bytes& (*file)()) { mixersOwn(state, file()); }

BENCHMARK_CAPTURE(BM_Ours, shipped_start_sound, startSound)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MixersOwnLoader, shipped_start_sound, startSound)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ours, ima_adpcm_8_channels_384_khz, imaAdpcmWidest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MixersOwnLoader, ima_adpcm_8_channels_384_khz, imaAdpcmWidest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ours, a_law_8_channels_384_khz, aLawWidest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MixersOwnLoader, a_law_8_channels_384_khz, aLawWidest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ours, lowest_rate_half_a_minute, lowestRateHalfAMinute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MixersOwnLoader, lowest_rate_half_a_minute, lowestRateHalfAMinute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ours, aiff_at_2_hz_refused, aiffAtTwoHertz)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MixersOwnLoader, aiff_at_2_hz, aiffAtTwoHertz)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Ours, midi_of_44_bytes_refused, midiOf44Bytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
