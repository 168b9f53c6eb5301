// The music's level against the effects' at the sound server's output: under
// tests/support/pulse-null.sh, with SDL_AUDIODRIVER=pulseaudio, each run records the null sink's
// monitor with parec while the program's own player plays, and reads the recording:
//   BM_Click          the loudest 50 ms of sons/bleep.wav (RMS, dBFS) and its peak
//   BM_Tune/N         music N's RMS over its first MUSIC_SECONDS (60) and its peak; the click's
//                     loudest 50 ms less that RMS (goal: 6 to 14 dB)
//   BM_EffectOverTune music 4, the tune with the highest peaks, with a click every 250 ms over
//                     it: the peak of the sum and the samples at full scale (goal: none)
// Without a sound server every run is skipped.
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"
#include "sound/Unit7.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr const char* kMonitor = "talvero_null.monitor";  // tests/support/pulse-null.sh's sink

std::string data(const std::string& relative) { return std::string(TALVERO_SOURCE_DIR "/data/") + relative; }
double dB(double ratio) { return 20 * std::log10(std::max(ratio, 1e-9)); }

int musicSeconds()
{
    const char* v = std::getenv("MUSIC_SECONDS");
    return v && std::atoi(v) > 0 ? std::atoi(v) : 60;
}

// parec on the sink's monitor, raw 16-bit stereo at the output's rate, into a scratch file.
class Recording {
public:
    Recording()
    {
        file_ = (fs::temp_directory_path() / ("talvero-loudness-" + std::to_string(getpid()) + ".raw")).string();
        const std::string device = std::string("--device=") + kMonitor;
        const std::string out = file_;
        std::vector<std::string> args = {"parec", device, "--format=s16le", "--rate=44100", "--channels=2",
                                         "--raw", "--latency-msec=20", out};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "parec", nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
        std::this_thread::sleep_for(500ms);  // connected and recording
    }
    ~Recording()
    {
        finish();
        std::error_code ec;
        fs::remove(file_, ec);
    }
    bool running() const { return pid_ > 0; }
    // Ends the recording; its samples, interleaved stereo.
    std::vector<std::int16_t> finish()
    {
        if (pid_ > 0) {
            std::this_thread::sleep_for(300ms);  // the server's last buffers
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        std::ifstream in(file_, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> s(bytes.size() / 2);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = std::int16_t(std::uint8_t(bytes[2 * i]) | std::uint8_t(bytes[2 * i + 1]) << 8);
        return s;
    }

private:
    std::string file_;
    pid_t pid_ = -1;
};

// The part from the first sound on, `seconds` long at most.
std::vector<std::int16_t> heard(const std::vector<std::int16_t>& s, int seconds)
{
    const auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return std::abs(int(v)) > 8; });
    const std::size_t from = std::size_t((first - s.begin()) & ~std::ptrdiff_t(1));
    const std::size_t count = std::min(s.size() - from, std::size_t(seconds) * kRate * 2);
    return {s.begin() + std::ptrdiff_t(from), s.begin() + std::ptrdiff_t(from + count)};
}

double rmsOf(const std::vector<std::int16_t>& s)
{
    double sum = 0;
    for (std::int16_t v : s) sum += double(v) * v;
    return dB(std::sqrt(sum / double(std::max<std::size_t>(1, s.size()))) / 32768);
}

double peakOf(const std::vector<std::int16_t>& s)
{
    int p = 0;
    for (std::int16_t v : s) p = std::max(p, std::abs(int(v)));
    return dB(p / 32768.0);
}

double loudest50ms(const std::vector<std::int16_t>& s)
{
    const std::size_t window = kRate / 20 * 2;
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= window) sum -= double(s[i - window]) * s[i - window];
        best = std::max(best, sum);
    }
    return dB(std::sqrt(best / double(window)) / 32768);
}

bool ready(benchmark::State& state)
{
    if (!std::getenv("PULSE_SERVER")) {
        state.SkipWithError("needs the sound server: tests/support/pulse-null.sh, SDL_AUDIODRIVER=pulseaudio");
        return false;
    }
    setenv("SDL_AUDIODRIVER", "pulseaudio", 0);
    if (platform::awaitAudioOutput(10s) != platform::AudioOutputState::Ready) {
        state.SkipWithError("the audio output did not open");
        return false;
    }
    static bool warm = false;
    if (!warm) {
        platform::setSoundFontCandidates({MusicLevelsSoundFont});
        // SDL's first connection to the server delays the first sound by about 2 s.
        platform::sndPlaySound(data("sons/bleep.wav"));
        std::this_thread::sleep_for(3s);
        warm = true;
    }
    return true;
}

// As the music dialog starts a track: its file at its level, from its start.
void startTrack(platform::TMediaPlayer& player, const TMusicTrack& track)
{
    player.setFileName(data(track.FileName));
    player.setLevelDb(track.LevelDb);
    player.Open();
    player.Play();
}

// Plays on for `seconds`, restarting the tune at its end within a second, as the loop watcher does.
void playFor(platform::TMediaPlayer& player, int seconds)
{
    for (int i = 0; i < seconds; ++i) {
        std::this_thread::sleep_for(1s);
        if (player.Position() == player.Length()) player.Play();
    }
    std::this_thread::sleep_for(500ms);
}

std::optional<double> clickLevel;

void BM_Click(benchmark::State& state)
{
    if (!ready(state)) return;
    for (auto _ : state) {
        Recording rec;
        if (!rec.running()) {
            state.SkipWithError("parec did not start");
            return;
        }
        platform::sndPlaySound(data("sons/bleep.wav"));
        std::this_thread::sleep_for(1s);
        const std::vector<std::int16_t> s = rec.finish();
        clickLevel = loudest50ms(s);
        state.counters["loudest_50ms_dBFS"] = *clickLevel;
        state.counters["peak_dBFS"] = peakOf(s);
    }
}

BENCHMARK(BM_Click)->Iterations(1)->Unit(benchmark::kSecond);

void BM_Tune(benchmark::State& state)
{
    if (!ready(state)) return;
    const TMusicTrack& track = MusicTrackTable[std::size_t(state.range(0) - 1)];
    platform::TMediaPlayer player("MediaPlayer1");
    for (auto _ : state) {
        Recording rec;
        startTrack(player, track);
        playFor(player, musicSeconds());
        player.Stop();
        const std::vector<std::int16_t> s = heard(rec.finish(), musicSeconds());
        const double rms = rmsOf(s);
        state.counters["rms_dBFS"] = rms;
        state.counters["peak_dBFS"] = peakOf(s);
        if (clickLevel) state.counters["under_click_dB"] = *clickLevel - rms;
    }
    player.Close();
}

BENCHMARK(BM_Tune)->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kSecond);

void BM_EffectOverTune(benchmark::State& state)
{
    if (!ready(state)) return;
    const TMusicTrack& track = MusicTrackTable[3];
    platform::TMediaPlayer player("MediaPlayer1");
    for (auto _ : state) {
        Recording rec;
        startTrack(player, track);
        for (int i = 0; i < 4 * musicSeconds(); ++i) {
            platform::sndPlaySound(data("sons/bleep.wav"));
            std::this_thread::sleep_for(250ms);
        }
        player.Stop();
        const std::vector<std::int16_t> s = rec.finish();
        state.counters["peak_dBFS"] = peakOf(s);
        state.counters["full_scale_samples"] =
            double(std::count_if(s.begin(), s.end(), [](std::int16_t v) { return std::abs(int(v)) >= 32767; }));
    }
    player.Close();
}

BENCHMARK(BM_EffectOverTune)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
