// The synthesizer's share of a core while a shipped tune plays: each iteration
// renders one output buffer (512 frames) of the tune, on this thread, as the
// output's callback does; the counter is the render time over the buffer's own
// length. The tune loops so that every part of it is measured. Goal (with the
// rest of the program): under 3 % of one core.
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

constexpr int kBufferFrames = 512;

void BM_RenderTune(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (platform::awaitAudioOutput(std::chrono::seconds(5)) != platform::AudioOutputState::Ready) {
        state.SkipWithError("no audio output");
        return;
    }
    platform::holdMusic(true);
    platform::TMediaPlayer player("MediaPlayer1");
    player.setFileName(std::string(TALVERO_SOURCE_DIR "/data/sons/music") + std::to_string(state.range(0)) + ".mid");
    player.Open();
    player.Play();
    const int rate = platform::audioOutputFormat().sampleRate;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::renderMusic(kBufferFrames));
        if (player.Position() == player.Length()) player.Play();
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double audioSeconds = double(state.iterations()) * kBufferFrames / rate;
    state.counters["core_percent"] = 100.0 * spent / audioSeconds;
    player.Close();
    platform::holdMusic(false);
    platform::closeAudioOutput();
}

BENCHMARK(BM_RenderTune)->DenseRange(1, 4)->Iterations(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
