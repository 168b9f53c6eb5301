// From a click's sndPlaySound to the effect's first non-silent sample going
// into the output, on SDL's disk driver (which takes a buffer at the pace of a
// real device), or on the driver SDL_AUDIODRIVER names (under
// tests/support/pulse-null.sh: pulseaudio, a real sound server). Goal: under 25 ms,
// also for the first click after a long silence, when the device has been closed.
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"

#include "support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 50 ms of a 1 kHz tone, like our click sounds.
void writeClick(const std::string& path)
{
    testfiles::writeToneWav(path, 1000, testfiles::kToneRate / 20, 9000);
}

// The output on the disk driver, writing into a scratch folder; closed at exit.
class DiskOutput {
public:
    DiskOutput()
    {
        click = (dir_ / "bleep.wav").string();
        writeClick(click);
        setenv("SDL_AUDIODRIVER", "disk", 0);
        setenv("SDL_DISKAUDIOFILE", (dir_ / "output.raw").c_str(), 1);
        platform::openAudioOutput();
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (platform::audioOutputState() == platform::AudioOutputState::Opening &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
    }
    ~DiskOutput()
    {
        platform::closeAudioOutput();
    }

    std::string click;

private:
    testfiles::ScratchDir scratch_{"talvero-latency-bench"};
    const fs::path& dir_ = scratch_.path();
};

const DiskOutput& output()
{
    static const DiskOutput instance;
    return instance;
}

std::optional<std::chrono::steady_clock::time_point> firstSoundOf(std::uint64_t request)
{
    for (const platform::EffectPlayback& e : platform::recentEffects())
        if (e.request == request)
            return e.firstSound;
    return std::nullopt;
}

// Asks for the click and waits for its first sample at the output; its latency in seconds, or none.
std::optional<double> clickLatency(const DiskOutput& out)
{
    const auto asked = std::chrono::steady_clock::now();
    platform::sndPlaySound(out.click);
    const std::uint64_t request = platform::effectRequests();
    std::optional<std::chrono::steady_clock::time_point> first;
    const auto deadline = asked + 2s;
    // The time is taken on the audio thread; polling slowly does not add to it.
    while (!(first = firstSoundOf(request)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(200us);
    if (!first)
        return std::nullopt;
    return std::chrono::duration<double>(*first - asked).count();
}

// Times one click per iteration, each after `before` has run; false from `before` skips the run.
template <class Before>
void timeClicks(benchmark::State& state, Before before)
{
    const DiskOutput& out = output();
    if (!platform::audioOutputReady()) {
        state.SkipWithError("the audio driver did not open");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        if (!before())
            return;
        const std::optional<double> seconds = clickLatency(out);
        if (!seconds) {
            state.SkipWithError("the effect never reached the output");
            return;
        }
        worst = std::max(worst, *seconds);
        state.SetIterationTime(*seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}

void BM_EffectToFirstSample(benchmark::State& state)
{
    // Clicks come at any moment of the device's period; without this the loop
    // would lock onto the period and always ask just after a buffer was taken.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> phase(0, 12000);
    timeClicks(state, [&] {
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        return true;
    });
}

BENCHMARK(BM_EffectToFirstSample)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// The first click after state.range(0) seconds of silence: the device has been closed for
// quiet and must open again before the click can sound.
void BM_EffectAfterSilence(benchmark::State& state)
{
    timeClicks(state, [&] {
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        if (platform::audioOutputSuspended())
            return true;
        state.SkipWithError("the device was still open after the silence");
        return false;
    });
}

BENCHMARK(BM_EffectAfterSilence)->Arg(10)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
