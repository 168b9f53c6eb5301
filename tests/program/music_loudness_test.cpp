// The music's level against the effects', on the samples the synthesizer renders (offline, the
// output's music held): each tune's first minute 6 to 14 dB under the loudest 50 ms of the shipped
// "bleep.wav", the four within 4 dB of each other, none near full scale, and an effect over a tune
// with room to spare. The same figures at the sound server's output: bench/music_loudness_bench.
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/MixLimit.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"
#include "sound/Unit7.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace platform;

constexpr int kRate = 44100;
constexpr int kTuneSeconds = 60;
constexpr int kWindowFrames = kRate / 20;  // 50 ms

std::string shipped(const std::string& name) { return std::string(TALVERO_SOURCE_DIR "/data/sons/") + name; }

double dB(double ratio) { return 20 * std::log10(std::max(ratio, 1e-9)); }

struct Level {
    double rms = 0;   // dBFS
    double peak = 0;  // dBFS
};

Level levelOf(const std::vector<std::int16_t>& s)
{
    double sum = 0;
    int peak = 0;
    for (std::int16_t v : s) {
        sum += double(v) * v;
        peak = std::max(peak, std::abs(int(v)));
    }
    return {dB(std::sqrt(sum / double(std::max<std::size_t>(1, s.size()))) / 32768), dB(peak / 32768.0)};
}

// The samples of a 16-bit mono PCM wave file, read by its chunks.
std::vector<std::int16_t> monoSamples(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto u32 = [&](std::size_t at) { return std::uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24); };
    std::vector<std::int16_t> out;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = u32(at + 4);
        if (std::string(b.begin() + long(at), b.begin() + long(at) + 4) == "data") {
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2)
                out.push_back(std::int16_t(b[i] | b[i + 1] << 8));
            break;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

// The RMS of the loudest 50 ms, in dBFS.
double loudestWindow(const std::vector<std::int16_t>& mono)
{
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        sum += double(mono[i]) * mono[i];
        if (i >= std::size_t(kWindowFrames)) sum -= double(mono[i - kWindowFrames]) * mono[i - kWindowFrames];
        best = std::max(best, sum);
    }
    return dB(std::sqrt(best / kWindowFrames) / 32768);
}

class MusicLoudness : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        holdMusic(true);
        ASSERT_EQ(awaitAudioOutput(std::chrono::seconds(5)), AudioOutputState::Ready);
        ASSERT_EQ(audioOutputFormat().sampleRate, kRate);
        setSoundFontCandidates({MusicLevelsSoundFont});
        TMediaPlayer player("MediaPlayer1");
        for (const TMusicTrack& track : MusicTrackTable) {
            player.setFileName(std::string(TALVERO_SOURCE_DIR "/data/") + track.FileName);
            player.setLevelDb(track.LevelDb);
            player.Open();
            player.Play();
            // A second at a time, restarted at its end as the loop watcher does.
            std::vector<std::int16_t> tune;
            for (int second = 0; second < kTuneSeconds; ++second) {
                const std::vector<std::int16_t> part = renderMusic(kRate);
                tune.insert(tune.end(), part.begin(), part.end());
                if (player.Position() == player.Length()) player.Play();
            }
            tunes.push_back(std::move(tune));
        }
        player.Close();
        const std::string font = soundFontInUse();
        setSoundFontCandidates({});
        holdMusic(false);
        ASSERT_EQ(font, MusicLevelsSoundFont);
    }
    static void TearDownTestSuite() { tunes.clear(); }

    static std::vector<std::vector<std::int16_t>> tunes;  // the first minute of each, stereo
};

std::vector<std::vector<std::int16_t>> MusicLoudness::tunes;

} // namespace

TEST_F(MusicLoudness, EachTuneLiesUnderTheClickAndTheFourTogether)
{
    const double click = loudestWindow(monoSamples(shipped("bleep.wav")));
    ASSERT_LT(click, -3.0) << "bleep.wav is missing or not what it was";
    double quietest = 0, loudest = -200;
    for (std::size_t i = 0; i < tunes.size(); ++i) {
        const Level tune = levelOf(tunes[i]);
        std::printf("music%zu: RMS %.1f dBFS, peak %.1f dBFS; the click's loudest 50 ms %.1f dBFS\n", i + 1, tune.rms,
                    tune.peak, click);
        EXPECT_GE(tune.rms, click - 14) << "music" << i + 1 << " under the click's loudest 50 ms (" << click << " dBFS)";
        EXPECT_LE(tune.rms, click - 6) << "music" << i + 1 << " under the click's loudest 50 ms (" << click << " dBFS)";
        EXPECT_LT(tune.peak, -1.0) << "music" << i + 1;
        quietest = std::min(quietest, tune.rms);
        loudest = std::max(loudest, tune.rms);
    }
    EXPECT_LE(loudest - quietest, 4.0);
}

// The server adds an effect's samples to the music's and clips the sum; the limiter keeps the sum
// under its ceiling wherever in the first minute an effect starts, buffer by buffer as the output
// plays it, knowing only the music's loudest sample over its last buffers, as the output does;
// where even that worst case stays under the ceiling, the effect is left as it is.
TEST_F(MusicLoudness, AnEffectOverATuneIsNotClipped)
{
    constexpr int kBuffer = 512;
    // What the output's watch of the music spans: four of its buffers, around the effect's own.
    constexpr std::size_t kMusicBefore = 3 * 4096, kMusicAfter = 4096;
    constexpr std::size_t kEvery = kRate / 10;
    for (const char* name : {"bleep.wav", "bleep1.wav", "bleep2.wav", "inicio.wav", "pikachu.wav"}) {
        std::vector<std::int16_t> effect;
        for (std::int16_t v : monoSamples(shipped(name))) effect.insert(effect.end(), 2, v);
        const std::size_t frames = effect.size() / 2;
        ASSERT_GT(frames, std::size_t(kBuffer)) << name;
        for (std::size_t t = 0; t < tunes.size(); ++t) {
            const std::vector<std::int16_t>& tune = tunes[t];
            const auto peakAround = [&](std::size_t frame) {
                const std::size_t from = 2 * (frame > kMusicBefore ? frame - kMusicBefore : 0);
                const std::size_t to = std::min(tune.size(), 2 * (frame + kMusicAfter));
                int peak = 0;
                for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int(tune[i])));
                return peak;
            };
            int wouldClip = 0, loudest = 0;
            double deepest = 1;
            for (std::size_t at = 0; 2 * (at + frames) <= tune.size(); at += kEvery) {
                const std::int16_t* music = tune.data() + 2 * at;
                std::vector<std::int16_t> mixed = effect;
                MixLimiter limiter;
                bool worstCaseOver = false;
                for (std::size_t f = 0; f < frames; f += kBuffer) {
                    const int n = int(std::min<std::size_t>(kBuffer, frames - f));
                    const int musicPeak = peakAround(at + f);
                    for (int i = 0; i < 2 * n; ++i)
                        worstCaseOver |= musicPeak + std::abs(int(effect[2 * f + std::size_t(i)])) > MixLimiter::kCeiling;
                    limiter.limitUnder(musicPeak, mixed.data() + 2 * f, n, 2);
                }
                bool clips = false;
                for (std::size_t i = 0; i < mixed.size(); ++i) {
                    const int before = music[i] + effect[i], after = music[i] + mixed[i];
                    clips |= std::abs(before) > 32767;
                    loudest = std::max(loudest, std::abs(after));
                    if (std::abs(before) > MixLimiter::kCeiling) deepest = std::min(deepest, double(after) / before);
                }
                wouldClip += clips;
                if (!worstCaseOver) {
                    EXPECT_EQ(mixed, effect) << name << " at frame " << at << " of music" << t + 1;
                }
            }
            std::printf("%s over music%zu: %d starts would clip; with the limiter the sum peaks at %.1f dBFS, "
                        "turned down %.1f dB at most\n", name, t + 1, wouldClip, dB(loudest / 32768.0), -dB(deepest));
            EXPECT_LE(loudest, MixLimiter::kCeiling) << name << " over music" << t + 1;
            EXPECT_GT(deepest, 0.5) << name << " over music" << t + 1 << ": turned down by half or more";
        }
    }
}
