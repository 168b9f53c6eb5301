// The effect player on SDL's silent drivers, which consume samples in real
// time. Wave files are made here; what reaches the output is read back from
// the player's record of its recent effects. The worker's own time (the quiet
// before a device closes) is virtual and moved by the tests.
#include "platform/audio/AudioWorker.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"

#include "support/BoundedWait.h"
#include "support/OtherSounds.h"
#include "support/TestFiles.h"
#include "support/WaveFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace platform;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kRate = testfiles::kToneRate;
using testfiles::ScratchDir;
using wavefile::Bytes;

std::string writeTone(const std::string& path, double hertz, int frames)
{
    return testfiles::writeToneWav(path, hertz, frames);
}

// Asks for `path`; returns the number of the request.
std::uint64_t play(const std::string& path)
{
    sndPlaySound(path);
    return effectRequests();
}

std::optional<EffectPlayback> recordOf(std::uint64_t request)
{
    for (const EffectPlayback& e : recentEffects())
        if (e.request == request)
            return e;
    return std::nullopt;
}

bool heard(std::uint64_t request)
{
    const auto e = recordOf(request);
    return e && e->firstSound;
}

// Has finished or been cut off.
bool stopped(std::uint64_t request)
{
    const auto e = recordOf(request);
    return e && e->stopped;
}

EffectPlayback playToEnd(const std::string& path)
{
    const std::uint64_t request = play(path);
    EXPECT_TRUE(waitFor([&] { return stopped(request); })) << path;
    return recordOf(request).value_or(EffectPlayback{});
}

void useTestDriver()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

class SoundEffects : public ::testing::Test {
protected:
    static constexpr int kLongFrames = 3 * kRate;
    static constexpr int kShortFrames = kRate / 8;
    static constexpr int kDefaultFrames = kRate / 5;

    void SetUp() override
    {
        useTestDriver();
        long_ = writeTone(dir_.file("long.wav"), 440, kLongFrames);
        short_ = writeTone(dir_.file("short.wav"), 880, kShortFrames);
        default_ = writeTone(dir_.file("default.wav"), 660, kDefaultFrames);
        setDefaultSoundPath(default_);
        closeAudioOutput(); // a fresh output for every test
        useVirtualAudioClock(true);
        openAudioOutput();
        ASSERT_TRUE(waitFor([] { return audioOutputState() != AudioOutputState::Opening; }));
        ASSERT_EQ(audioOutputState(), AudioOutputState::Ready) << "SDL_AUDIODRIVER=" << std::getenv("SDL_AUDIODRIVER");
    }

    void TearDown() override
    {
        closeAudioOutput();
        useVirtualAudioClock(false);
        setDefaultSoundPath(kSystemDefaultSound);
        setEffectObserver(nullptr);
    }

    ScratchDir dir_;
    std::string long_;
    std::string short_;
    std::string default_;
};

TEST_F(SoundEffects, PlaysTheFileOnceToItsEnd)
{
    const EffectPlayback e = playToEnd(short_);
    EXPECT_EQ(e.played, short_);
    EXPECT_EQ(e.frames, std::uint64_t(kShortFrames));
    EXPECT_EQ(e.framesMixed, e.frames); // whole, and not looped
    EXPECT_TRUE(e.firstSound);
}

TEST_F(SoundEffects, OutputIsStereo16BitAt44kWithASmallBuffer)
{
    const AudioOutputFormat f = audioOutputFormat();
    EXPECT_EQ(f.sampleRate, 44100);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_GT(f.bufferFrames, 0);
    EXPECT_LE(f.bufferFrames, 512);
    EXPECT_TRUE(audioOutputReady());
}

TEST_F(SoundEffects, NewestEffectCutsOffTheSoundingOne)
{
    const std::uint64_t request = play(long_);
    ASSERT_TRUE(waitFor([&] { return heard(request); }));
    const EffectPlayback second = playToEnd(short_);

    const EffectPlayback first = recordOf(request).value();
    EXPECT_TRUE(first.stopped);
    EXPECT_LT(first.framesMixed, first.frames);
    EXPECT_EQ(second.framesMixed, second.frames);
    EXPECT_LT(*first.firstSound, *second.firstSound);
}

TEST_F(SoundEffects, BurstOfRequestsEndsWithTheLastOneAlone)
{
    for (int i = 0; i < 40; ++i)
        sndPlaySound(i % 2 ? long_ : default_);
    const EffectPlayback last = playToEnd(short_);
    EXPECT_EQ(last.framesMixed, last.frames);
    for (const EffectPlayback& e : recentEffects())
        EXPECT_TRUE(e.stopped) << e.requested;
}

TEST_F(SoundEffects, UnplayableFileGivesTheDefaultSound)
{
    fs::create_directory(dir_.file("folder.wav"));
    std::ofstream(dir_.file("empty.wav"));
    std::ofstream(dir_.file("text.wav")) << "not a wave file at all\n";
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing file", dir_.file("bleep.wav")},
        {"missing folder", dir_.file("sons/bleep.wav")},
        {"relative path under no folder", "no-such-sons-folder/bleep.wav"},
        {"a directory", dir_.file("folder.wav")},
        {"empty file", dir_.file("empty.wav")},
        {"not a wave", dir_.file("text.wav")},
    };
    for (const auto& c : cases) {
        const EffectPlayback e = playToEnd(c.path);
        EXPECT_EQ(e.played, default_) << c.what;
        EXPECT_EQ(e.framesMixed, std::uint64_t(kDefaultFrames)) << c.what;
    }
}

TEST_F(SoundEffects, WithoutDefaultSoundUnplayableFileIsSilentButStillCutsOff)
{
    for (const std::string& none : {dir_.file("no-bell.oga"), std::string()}) {
        setDefaultSoundPath(none);
        const std::uint64_t request = play(long_);
        ASSERT_TRUE(waitFor([&] { return heard(request); }));
        const EffectPlayback e = playToEnd(dir_.file("missing.wav"));
        EXPECT_EQ(e.played, "");
        EXPECT_EQ(e.framesMixed, 0u);
        EXPECT_FALSE(e.firstSound);
        const EffectPlayback cut = recordOf(request).value();
        EXPECT_TRUE(cut.stopped);
        EXPECT_LT(cut.framesMixed, cut.frames);
    }
}

TEST_F(SoundEffects, SystemDefaultSoundIsTheDesktopBell)
{
    if (!fs::exists(kSystemDefaultSound))
        GTEST_SKIP() << kSystemDefaultSound << " is not installed";
    setDefaultSoundPath(kSystemDefaultSound);
    const EffectPlayback e = playToEnd(dir_.file("missing.wav"));
    EXPECT_EQ(e.played, kSystemDefaultSound);
    EXPECT_GT(e.frames, 0u);
    EXPECT_EQ(e.framesMixed, e.frames);
    EXPECT_TRUE(e.firstSound);
}

TEST_F(SoundEffects, FileIsDecodedAgainOnEveryPlay)
{
    const std::string path = writeTone(dir_.file("bleep.wav"), 990, kRate / 10);
    EXPECT_EQ(playToEnd(path).frames, std::uint64_t(kRate / 10));
    writeTone(path, 990, kRate / 20);
    EXPECT_EQ(playToEnd(path).frames, std::uint64_t(kRate / 20));
    fs::remove(path);
    EXPECT_EQ(playToEnd(path).played, default_);
}

TEST_F(SoundEffects, ObserverSeesEveryPathAtOnceOnTheCallersThread)
{
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;
    setEffectObserver([&](const std::string& path) {
        seen.push_back(path);
        threads.push_back(std::this_thread::get_id());
    });
    const std::vector<std::string> paths = {short_, "sons/missing.wav", short_, ""};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        sndPlaySound(paths[i]);
        ASSERT_EQ(seen.size(), i + 1); // before sndPlaySound returned
    }
    EXPECT_EQ(seen, paths);
    for (const auto& id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());

    setEffectObserver(nullptr);
    sndPlaySound(short_);
    EXPECT_EQ(seen.size(), paths.size());
}

TEST_F(SoundEffects, EffectAskedForBeforeTheOutputIsReadyPlaysOnceItIs)
{
    // Asked for on a closed output: the request opens it.
    closeAudioOutput();
    ASSERT_EQ(audioOutputState(), AudioOutputState::Closed);
    const std::uint64_t request = play(short_);
    EXPECT_NE(audioOutputState(), AudioOutputState::Closed);
    ASSERT_TRUE(waitFor([&] { return stopped(request); }));
    EffectPlayback e = recordOf(request).value();
    EXPECT_EQ(e.framesMixed, std::uint64_t(kShortFrames));

    // Asked for right after the open began, as the start jingle is.
    closeAudioOutput();
    closeAudioOutput(); // twice is harmless
    openAudioOutput();
    e = playToEnd(default_);
    EXPECT_EQ(e.framesMixed, std::uint64_t(kDefaultFrames));
}

// No usable device: everything goes on, silently.
class SoundWithoutDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        useTestDriver();
        driver_ = std::getenv("SDL_AUDIODRIVER");
        closeAudioOutput();
        useVirtualAudioClock(true);
        setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    }
    void TearDown() override
    {
        closeAudioOutput();
        useVirtualAudioClock(false);
        setenv("SDL_AUDIODRIVER", driver_.c_str(), 1);
        setEffectObserver(nullptr);
    }
    std::string driver_;
};

TEST_F(SoundWithoutDevice, EffectsAreSilentWithoutAnError)
{
    ScratchDir dir;
    const std::string tone = writeTone(dir.file("tone.wav"), 440, kRate / 10);
    int observed = 0;
    setEffectObserver([&](const std::string&) { ++observed; });
    const std::vector<EffectPlayback> before = recentEffects();

    EXPECT_NO_THROW(sndPlaySound(tone)); // asked for while the device is being looked for
    ASSERT_TRUE(waitFor([] { return audioOutputState() != AudioOutputState::Opening; }));
    EXPECT_EQ(audioOutputState(), AudioOutputState::Unavailable);
    EXPECT_FALSE(audioOutputReady());
    EXPECT_EQ(audioOutputFormat().sampleRate, 0);
    EXPECT_NO_THROW(sndPlaySound(tone));
    EXPECT_NO_THROW(sndPlaySound(dir.file("missing.wav")));
    openAudioOutput(); // no second attempt, no error
    EXPECT_EQ(audioOutputState(), AudioOutputState::Unavailable);

    EXPECT_EQ(observed, 3);
    const std::vector<EffectPlayback> after = recentEffects();
    ASSERT_EQ(after.size(), before.size());
    if (!after.empty()) {
        EXPECT_EQ(after.back().request, before.back().request);
    }
}

// A device not there at the start that comes later, as a sound server started after the program
// does: the next effect, or the next tune, tries the output again, at the pace of a reconnection
// (audio::kReconnectPeriod) counted from the last try that found none.
TEST_F(SoundWithoutDevice, ADeviceThatComesLaterIsTriedAgainAtTheReconnectionsPace)
{
    ScratchDir dir;
    const std::string tone = writeTone(dir.file("tone.wav"), 440, kRate / 10);
    TMediaPlayer player{"MediaPlayer1"};
    player.setFileName(TALVERO_SOURCE_DIR "/data/sons/music3.mid");
    const auto settled = [] {
        EXPECT_TRUE(waitFor([] { return audioOutputState() != AudioOutputState::Opening; }));
        return audioOutputState();
    };
    const struct {
        const char* what;
        std::function<AudioOutputState()> ask;  // the output's state once what was asked for settled
        std::function<bool()> sounds;           // then, with a device: what was asked for plays
    } askers[] = {
        {"an effect",
         [&] {
             sndPlaySound(tone);
             return settled();
         },
         [] {
             const std::uint64_t request = effectRequests();
             return waitFor([&] { return heard(request); });
         }},
        {"a tune",
         [&] {
             try {
                 player.Open();
             } catch (const EMCIDeviceError& e) {
                 EXPECT_STREQ(e.what(), "No audio device is available to play the music");
             }
             return settled();
         },
         [&] { return player.isOpen(); }},
    };
    const auto absent = [] { setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1); };
    const auto present = [&] { setenv("SDL_AUDIODRIVER", driver_.c_str(), 1); };
    constexpr auto kPace = audio::kReconnectPeriod;
    for (const auto& a : askers) {
        player.Close();
        closeAudioOutput();
        absent();
        ASSERT_EQ(awaitAudioOutput(5s), AudioOutputState::Unavailable) << a.what;
        present();
        EXPECT_EQ(a.ask(), AudioOutputState::Unavailable) << a.what << ": tried again at once";
        ASSERT_TRUE(advanceAudioClock(kPace - 1ms));
        EXPECT_EQ(a.ask(), AudioOutputState::Unavailable) << a.what << ": tried again within the pace";
        absent();
        ASSERT_TRUE(advanceAudioClock(1ms));
        EXPECT_EQ(a.ask(), AudioOutputState::Unavailable) << a.what << ": found a device that is not there";
        present();
        ASSERT_TRUE(advanceAudioClock(kPace - 1ms));
        EXPECT_EQ(a.ask(), AudioOutputState::Unavailable) << a.what << ": the pace did not count from the last try";
        ASSERT_TRUE(advanceAudioClock(1ms));
        ASSERT_EQ(a.ask(), AudioOutputState::Ready) << a.what << ": not tried again after the pace";
        EXPECT_TRUE(a.sounds()) << a.what << ": found the device but did not play";
    }
}

} // namespace

// Files in sons/ that are not wave files we play, whatever their names: SDL_mixer took the
// AIFF and 8SVX files at 1-2 Hz for sound and crashed, allocated 4 GB for the AIFF that claims
// it, and synthesized the MIDI file into memory without end; the pipe held the effect thread in
// open() for ever. Each is a file that cannot be played, and the default sound plays at once.
TEST_F(SoundEffects, FilesInDisguiseAndFilesThatAreNoFilesGiveTheDefaultSound)
{
    const Bytes noise(12000, 0x5A);
    std::vector<std::pair<std::string, std::string>> cases = {
        {"AIFF at 1 Hz", dir_.write("inicio.wav", othersounds::aiff(1, 1, noise))},
        {"AIFF in stereo at 2 Hz", dir_.write("bleep.wav", othersounds::aiff(2, 2, noise))},
        {"8SVX at 2 Hz", dir_.write("bleep1.wav", othersounds::svx8(2, noise))},
        {"AIFF claiming 4 GB", dir_.write("bleep2.wav", othersounds::aiff(44100, 1, Bytes(1000, 1), 0xFFFFFFF0u, 0xFFFFFFF0u))},
        {"MIDI of 44 bytes", dir_.write("pikachu.wav", othersounds::midi44())},
        {"wave at 1 Hz", dir_.write("slow.wav", wavefile::wave({.rate = 1}, Bytes(25600, 0x25)))},
    };
    for (const testfiles::NotAFile& n : testfiles::NotFiles) {
        cases.emplace_back(n.what, dir_.file(std::string(n.what) + ".wav"));
        n.place(cases.back().second, wavefile::wave({.rate = kRate}, Bytes(800, 0x25)), {0});
    }
    for (const auto& [what, path] : cases) {
        const std::uint64_t request = play(path);
        if (!waitFor([&] { return stopped(request); }, 5s)) {
            testfiles::NamedPipe::releaseAt(path);  // or the effect thread waits in open() for ever
            ADD_FAILURE() << what << ": not played within 5 s";
            continue;
        }
        const EffectPlayback e = *recordOf(request);
        EXPECT_EQ(e.played, default_) << what;
        EXPECT_EQ(e.framesMixed, std::uint64_t(kDefaultFrames)) << what;
    }
}

// Wave files of other origins (sox: a 0.6 s sweep) in the encodings desktop programs write, and
// made here in those sox has no seed for: each plays, about as long as it is.
TEST_F(SoundEffects, WaveFilesOfEveryEncodingWePlayPlay)
{
    const std::string corpus = TALVERO_SOURCE_DIR "/fuzz/corpus/wav/";
    const Bytes sweep(96000 * 6 / 4, 0x11);  // a quarter of a second of 24-bit stereo at 96 kHz
    const auto secondsOf = [&](double rate, int frameBytes) { return double(sweep.size()) / frameBytes / rate; };
    const struct {
        const char* what;
        std::string path;
        double seconds;
    } cases[] = {
        {"8-bit, 11 kHz", corpus + "chirp_u8_11k_mono.wav", 0.6},
        {"A-law, 8 kHz", corpus + "chirp_alaw_8k.wav", 0.6},
        {"mu-law, 8 kHz", corpus + "chirp_ulaw_8k.wav", 0.6},
        {"IMA ADPCM, 22 kHz", corpus + "chirp_ima_adpcm_22k.wav", 0.6},
        {"MS ADPCM, 22 kHz", corpus + "chirp_ms_adpcm_22k.wav", 0.6},
        {"24-bit, 96 kHz", dir_.write("s24.wav", wavefile::wave({.channels = 2, .rate = 96000, .bits = 24}, sweep)),
         secondsOf(96000, 6)},
        {"float, 48 kHz", dir_.write("f32.wav", wavefile::wave({.encoding = 3, .channels = 2, .rate = 48000, .bits = 32}, sweep)),
         secondsOf(48000, 8)},
        {"8 channels at 384 kHz", dir_.write("wide.wav", wavefile::wave({.channels = 8, .rate = 384000}, sweep)),
         secondsOf(384000, 16)},
    };
    for (const auto& c : cases) {
        const std::uint64_t request = play(c.path);
        ASSERT_TRUE(waitFor([&] { return recordOf(request).has_value(); })) << c.what;
        const EffectPlayback e = *recordOf(request);
        EXPECT_EQ(e.played, c.path) << c.what;
        EXPECT_NEAR(double(e.frames), c.seconds * kRate, 0.05 * kRate) << c.what;
    }
}

// Found by the fuzzer: a 26 KB file at 1 Hz decoded to 55 million frames (220 MB, 3 s of the
// audio thread's time) before the effect could start. At the lowest rate played, a long file
// plays half a minute.
TEST_F(SoundEffects, ALongFilePlaysAtMostHalfAMinute)
{
    const std::string path = dir_.write("long.wav", wavefile::wave({.rate = 1000, .bits = 8}, Bytes(40000, 0x90)));
    const std::uint64_t request = play(path);
    ASSERT_TRUE(waitFor([&] { return recordOf(request).has_value(); }));
    const EffectPlayback e = *recordOf(request);
    EXPECT_EQ(e.played, path);
    EXPECT_LE(e.frames, std::uint64_t(kMaxEffectSeconds) * kRate);
    EXPECT_GE(e.frames, std::uint64_t(kMaxEffectSeconds) * kRate - kRate / 100);
}

// An output that plays nothing closes its device, so that no thread wakes for buffers of
// silence, and the next sound opens it again and is heard whole.
class QuietOutput : public SoundEffects {
protected:
    static constexpr auto kQuiet = 50ms;
    void SetUp() override
    {
        SoundEffects::SetUp();
        setQuietBeforeSuspend(kQuiet);
    }
    void TearDown() override
    {
        setQuietBeforeSuspend(2000ms);
        SoundEffects::TearDown();
    }
    // Whether the device is closed once the worker's clock has moved on by `time` with nothing
    // asked for, a quarter of a second at a time, as the worker looks.
    static bool suspendedAfter(std::chrono::milliseconds time)
    {
        for (auto moved = 0ms; moved < time; moved += 250ms)
            EXPECT_TRUE(advanceAudioClock(250ms)) << "the worker did not look at the time";
        return audioOutputSuspended();
    }
};

TEST_F(QuietOutput, ClosesTheDeviceOnceQuietAndTheNextEffectPlaysWhole)
{
    const EffectPlayback first = playToEnd(short_);
    EXPECT_EQ(first.framesMixed, first.frames);
    EXPECT_FALSE(audioOutputSuspended()) << "closed before the worker's clock moved";
    EXPECT_TRUE(suspendedAfter(kQuiet));
    EXPECT_EQ(audioOutputState(), AudioOutputState::Ready);  // still there for the program

    const EffectPlayback second = playToEnd(short_);
    EXPECT_EQ(second.played, short_);
    EXPECT_EQ(second.framesMixed, second.frames);
    EXPECT_TRUE(second.firstSound);
    EXPECT_TRUE(suspendedAfter(kQuiet));
}

TEST_F(QuietOutput, ASoundingEffectKeepsTheDeviceOpen)
{
    const std::uint64_t request = play(long_);
    ASSERT_TRUE(waitFor([&] { return heard(request); }));
    EXPECT_FALSE(suspendedAfter(2000ms));  // forty times the quiet the test allows, within the tone
    EXPECT_FALSE(stopped(request));
}

TEST_F(QuietOutput, NewestWinsAcrossAClosedDevice)
{
    playToEnd(short_);
    ASSERT_TRUE(suspendedAfter(kQuiet));
    for (int i = 0; i < 10; ++i)
        sndPlaySound(long_);
    const EffectPlayback last = playToEnd(short_);
    EXPECT_EQ(last.played, short_);
    EXPECT_EQ(last.framesMixed, last.frames);
}
