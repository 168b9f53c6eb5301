// The costliest tunes we could build under the player's 2 MB limit (tests/support/CostlyTunes.h),
// played on a real output (SDL's disk driver, or SDL_AUDIODRIVER's) as the program plays them:
//   BM_OpenCostlyTune    the GUI thread's Open of the tune: reading, parsing, timing
//   BM_PlayCostlyTune    10 s of the tune looping under a 1 s watcher, while the GUI thread
//                        asks the position every millisecond as a click would: gui_blocked_ms is
//                        the longest such call, core_percent the process's CPU over the run
// Goal: every click answered within 50 ms, at most one core.
#include "platform/audio/MediaPlayer.h"
#include "platform/formats/MidiFile.h"
#include "platform/audio/Sound.h"

#include "support/CostlyTunes.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::vector<costlytunes::Tune>& tunes()
{
    static const auto all = costlytunes::costlyTunes(platform::kMaxMidiFileBytes - 1);
    return all;
}

struct Output {
    Output()
    {
        setenv("SDL_AUDIODRIVER", "disk", 0);
        setenv("SDL_DISKAUDIOFILE", dir.file("output.raw").c_str(), 1);
        ready = platform::awaitAudioOutput(10s) == platform::AudioOutputState::Ready;
        for (const auto& t : tunes()) dir.write(std::string(t.name) + ".mid", t.bytes);
    }
    ~Output() { platform::closeAudioOutput(); }
    std::string file(int i) const { return dir.file(std::string(tunes()[std::size_t(i)].name) + ".mid"); }
    testfiles::ScratchDir dir{"talvero-costly-bench"};
    bool ready = false;
};

const Output& output()
{
    static const Output instance;
    return instance;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_OpenCostlyTune(benchmark::State& state)
{
    const Output& out = output();
    if (!out.ready) return state.SkipWithError("no audio output");
    state.SetLabel(tunes()[std::size_t(state.range(0))].name);
    platform::TMediaPlayer player("MediaPlayer1");
    player.setFileName(out.file(int(state.range(0))));
    player.Open();  // the sound font, once
    for (auto _ : state) player.Open();
    player.Close();
}

BENCHMARK(BM_OpenCostlyTune)->DenseRange(0, 3)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PlayCostlyTune(benchmark::State& state)
{
    const Output& out = output();
    if (!out.ready) return state.SkipWithError("no audio output");
    state.SetLabel(tunes()[std::size_t(state.range(0))].name);
    platform::TMediaPlayer player("MediaPlayer1");
    player.setFileName(out.file(int(state.range(0))));
    double worst = 0;
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        player.Open();
        player.Play();
        const auto start = Clock::now();
        const double cpuStart = cpuSeconds();
        auto nextWatch = start + 1s;
        while (Clock::now() - start < 10s) {
            const auto asked = Clock::now();
            const bool atEnd = player.Position() == player.Length();
            if (asked >= nextWatch) {
                nextWatch += 1s;
                if (atEnd) player.Play();
            }
            worst = std::max(worst, std::chrono::duration<double>(Clock::now() - asked).count());
            std::this_thread::sleep_for(1ms);
        }
        cpu += cpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        player.Close();
    }
    state.counters["gui_blocked_ms"] = worst * 1000;
    state.counters["core_percent"] = 100 * cpu / wall;
}

BENCHMARK(BM_PlayCostlyTune)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
