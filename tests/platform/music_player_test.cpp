// The media player with the system's sound font, rendered on this thread: the
// output (SDL's dummy driver) is open but the music is held, so time moves only
// with the frames a test renders or skips.
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"

#include "support/BoundedWait.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace platform;

constexpr int kRate = 44100;  // the output's rate
constexpr int kStep = 4096;

std::string shipped(int track) { return std::string(TALVERO_SOURCE_DIR "/data/sons/music") + std::to_string(track) + ".mid"; }
std::string fixture(const char* name) { return std::string(TALVERO_SOURCE_DIR "/tests/fixtures/midi/") + name; }

int peak(const std::vector<std::int16_t>& samples)
{
    int p = 0;
    for (std::int16_t s : samples) p = std::max(p, std::abs(int(s)));
    return p;
}

class MusicPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        holdMusic(true);
        ASSERT_EQ(awaitAudioOutput(std::chrono::seconds(5)), AudioOutputState::Ready);
        ASSERT_EQ(audioOutputFormat().sampleRate, kRate);
    }
    void TearDown() override
    {
        player.Close();
        holdMusic(false);
    }

    void open(const std::string& file)
    {
        player.setFileName(file);
        player.Open();
    }
    // Moves on until the track has played to its end; false if it has not within `seconds`.
    bool skipToEnd(int seconds = 600)
    {
        for (long frames = 0; frames < long(seconds) * kRate; frames += kStep) {
            if (player.Position() == player.Length()) return true;
            skipMusic(kStep);
        }
        return player.Position() == player.Length();
    }

    TMediaPlayer player{"MediaPlayer1"};
};

struct TrackEnd {
    const char* name;
    std::string file;
    int length;
};
void PrintTo(const TrackEnd& t, std::ostream* os) { *os << t.name; }

class MusicTrackEnds : public MusicPlayer, public ::testing::WithParamInterface<TrackEnd> {};

TEST_P(MusicTrackEnds, StopsExactlyAtItsLengthAndPlayStartsItAgain)
{
    open(GetParam().file);
    EXPECT_EQ(player.Position(), 0);
    EXPECT_EQ(player.Length(), GetParam().length);
    player.Play();
    skipMusic(kRate);
    EXPECT_GT(player.Position(), 0);
    EXPECT_LT(player.Position(), GetParam().length);

    ASSERT_TRUE(skipToEnd());
    skipMusic(10 * kRate);  // the sequencer's own clock would run on; the position stays
    EXPECT_EQ(player.Position(), GetParam().length);

    player.Back();
    player.Play();
    EXPECT_EQ(player.Position(), 0);
    skipMusic(kRate);
    EXPECT_GT(player.Position(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MusicTrackEnds,
    ::testing::Values(TrackEnd{"music1_ends_at_764", shipped(1), 764}, TrackEnd{"music2_ends_at_1977", shipped(2), 1977},
                      TrackEnd{"music3_ends_at_336", shipped(3), 336}, TrackEnd{"music4_ends_at_1056", shipped(4), 1056},
                      TrackEnd{"waltz_format1_ends_at_228", fixture("waltz_format1_tempo_change.mid"), 228},
                      TrackEnd{"waltz_format0_ends_at_228", fixture("waltz_format0.mid"), 228}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MusicPlayer, PositionsAreSixteenthNotesOfTheFilesOwnTempo)
{
    // The waltz starts at 120 beats a minute: eight sixteenths a second.
    open(fixture("waltz_format1_tempo_change.mid"));
    player.Play();
    skipMusic(kRate);
    EXPECT_EQ(player.Position(), 8);
    skipMusic(kRate / 2);
    EXPECT_EQ(player.Position(), 12);
}

TEST_F(MusicPlayer, SoundsWithTheSoundFontAndStopsCleanly)
{
    open(shipped(3));
    EXPECT_FALSE(soundFontInUse().empty());
    player.Play();
    const auto playing = renderMusic(2 * kRate);
    EXPECT_GT(peak(playing), 1000);
    const int at = player.Position();

    player.Stop();
    renderMusic(2 * kRate);                  // the notes' release and the reverb die away
    EXPECT_LE(peak(renderMusic(kRate)), 1);  // dither is left
    renderMusic(kRate);
    EXPECT_EQ(peak(renderMusic(kRate)), 0);  // a quiet second later the synthesizer is not even run
    EXPECT_EQ(player.Position(), at);

    player.Play();  // on from where it stopped
    EXPECT_GT(peak(renderMusic(kRate)), 1000);
    EXPECT_GT(player.Position(), at);
}

TEST_F(MusicPlayer, PositionZeroStopsAtTheStart)
{
    open(shipped(1));
    player.Play();
    skipMusic(3 * kRate);
    player.setPosition(0);
    EXPECT_EQ(player.Position(), 0);
    skipMusic(kRate);
    EXPECT_EQ(player.Position(), 0);
    player.Play();
    skipMusic(kRate);
    EXPECT_GT(player.Position(), 0);
}

TEST_F(MusicPlayer, OpenReplacesTheTrackAtItsStartStopped)
{
    open(shipped(3));
    player.Play();
    skipMusic(2 * kRate);
    open(shipped(1));
    EXPECT_EQ(player.Length(), 764);
    EXPECT_EQ(player.Position(), 0);
    skipMusic(kRate);
    EXPECT_EQ(player.Position(), 0);
}

TEST_F(MusicPlayer, AFailedOpenLeavesThePlayingTrackPlaying)
{
    testfiles::ScratchDir dir;
    open(shipped(3));
    player.Play();
    skipMusic(kRate);
    const int at = player.Position();
    player.setFileName(dir.file("missing.mid"));
    EXPECT_THROW(player.Open(), EMCIDeviceError);
    EXPECT_EQ(player.FileName(), dir.file("missing.mid"));
    EXPECT_EQ(player.Length(), 336);
    EXPECT_EQ(player.Position(), at);
    skipMusic(kRate);
    EXPECT_GT(player.Position(), at);
}

// Tune files that are not files are refused before anything is read: nothing waits for a pipe
// with no writer, a device without end or a sparse file of gigabytes, and the track playing plays on.
TEST_F(MusicPlayer, TuneFilesThatAreNoFilesAreRefusedAtOnce)
{
    testfiles::ScratchDir dir;
    open(shipped(3));
    player.Play();
    for (const testfiles::NotAFile& n : testfiles::NotFiles) {
        const std::string path = dir.file(std::string(n.what) + ".mid");
        n.place(path, {'M', 'T', 'h', 'd'}, {0});
        player.setFileName(path);
        std::string error;
        testfiles::ReleaseIfStuck guard(std::chrono::seconds(5), [&] { testfiles::NamedPipe::releaseAt(path); });
        try {
            player.Open();
        } catch (const EMCIDeviceError& e) {
            error = e.what();
        }
        EXPECT_FALSE(guard.fired()) << n.what << ": Open waited";
        EXPECT_EQ(error, n.sparse ? path + " is larger than any MIDI file the player plays" : "Cannot open file " + path)
            << n.what;
        EXPECT_EQ(player.Length(), 336) << n.what;
    }
}

TEST_F(MusicPlayer, EveryOperationButOpenNeedsAnOpenTrack)
{
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"Play", [&] { player.Play(); }},
        {"Stop", [&] { player.Stop(); }},
        {"Back", [&] { player.Back(); }},
        {"Position", [&] { (void)player.Position(); }},
        {"Position := 0", [&] { player.setPosition(0); }},
        {"Length", [&] { (void)player.Length(); }},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, operation] : operations) {
            try {
                operation();
                ADD_FAILURE() << name << " ran without a track";
            } catch (const EMCIDeviceError& e) {
                EXPECT_STREQ(e.what(), "No MCI device open") << name;
            }
        }
        open(shipped(3));  // and closed again: the same
        player.Close();
    }
}

// Music and effects on one real output: SDL's disk driver, which takes its
// buffers at the pace of a device. The music is not held here; the worker's own
// time (the quiet before a device closes) is virtual and moved by the tests.
class MusicOnTheOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        closeAudioOutput();
        useVirtualAudioClock(true);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", dir.file("output.raw").c_str(), 1);
        ASSERT_EQ(awaitAudioOutput(std::chrono::seconds(5)), AudioOutputState::Ready);
    }
    void TearDown() override
    {
        player.Close();
        closeAudioOutput();
        useVirtualAudioClock(false);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }
    testfiles::ScratchDir dir;
    TMediaPlayer player{"MediaPlayer1"};
};

TEST_F(MusicOnTheOutput, KeepsSoundingUnderAnEffect)
{
    player.setFileName(shipped(3));
    player.Open();
    player.Play();
    ASSERT_TRUE(waitFor([] { return musicFramesHeard() > kRate / 5; })) << "no music reached the output";

    constexpr int kEffectFrames = kRate / 2;
    sndPlaySound(testfiles::writeToneWav(dir.file("tone.wav"), 440, kEffectFrames));
    const std::uint64_t request = effectRequests();
    auto effect = [request] {
        for (const EffectPlayback& e : recentEffects())
            if (e.request == request) return e;
        return EffectPlayback{};
    };
    ASSERT_TRUE(waitFor([&] { return effect().firstSound.has_value(); })) << "the effect never sounded";
    const std::uint64_t heardBefore = musicFramesHeard();
    const int positionBefore = player.Position();
    ASSERT_TRUE(waitFor([&] { return effect().stopped; }));
    EXPECT_EQ(effect().framesMixed, std::uint64_t(kEffectFrames));

    // All the while the music went into the same buffers, and it plays on after.
    EXPECT_GT(musicFramesHeard() - heardBefore, std::uint64_t(kEffectFrames) * 9 / 10);
    EXPECT_GT(player.Position(), positionBefore);
    EXPECT_GT(std::filesystem::file_size(dir.file("output.raw")), std::uintmax_t(kEffectFrames) * 4);
}

// A playing tune keeps the output's device open; stopped and quiet, it closes, and Play opens
// it again for the music to go on.
TEST_F(MusicOnTheOutput, KeepsTheDeviceOpenWhilePlayingAndWakesItToPlayAgain)
{
    setQuietBeforeSuspend(std::chrono::milliseconds(50));
    player.setFileName(shipped(3));
    player.Open();
    player.Play();
    ASSERT_TRUE(waitFor([] { return musicFramesHeard() > kRate / 5; })) << "no music reached the output";
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(advanceAudioClock(std::chrono::milliseconds(250)));
    EXPECT_FALSE(audioOutputSuspended()) << "the device closed under a playing tune";

    player.Stop();
    // The notes ring out on the device's thread, in real time, while the worker's clock moves on.
    EXPECT_TRUE(waitFor([] { return advanceAudioClock(std::chrono::milliseconds(250)) && audioOutputSuspended(); }))
        << "the device stayed open after the music stopped";
    const int stoppedAt = player.Position();

    player.Play();
    EXPECT_TRUE(waitFor([] { return !audioOutputSuspended(); }));
    const std::uint64_t heard = musicFramesHeard();
    EXPECT_TRUE(waitFor([&] { return musicFramesHeard() > heard + kRate / 5; })) << "the music did not go on";
    EXPECT_GT(player.Position(), stoppedAt);
    setQuietBeforeSuspend(std::chrono::milliseconds(2000));
}

} // namespace
