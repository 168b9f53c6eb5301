// The desktop's sound server goes away while a tune plays, and comes back: the output notices,
// opens again on the new server, the tune plays on from where it was, and effects sound again.
// Or it is not up yet when the output opens, and the next effect or tune finds it once it is.
// Needs a server that the test can kill and start again: run under
// tests/support/pulse-restartable.sh (ctest's sound_server.restart); skipped elsewhere.
#include "platform/audio/AudioWorker.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"

#include "support/BoundedWait.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace {

using namespace platform;

constexpr int kRate = 44100;

class SoundServerRestart : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* ctl = std::getenv("PULSE_SERVER_CTL");
        if (!ctl) GTEST_SKIP() << "needs tests/support/pulse-restartable.sh";
        ctl_ = ctl;
        closeAudioOutput();
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        setQuietBeforeSuspend(std::chrono::milliseconds(100));
        ASSERT_EQ(awaitAudioOutput(std::chrono::seconds(10)), AudioOutputState::Ready);
    }
    void TearDown() override
    {
        if (ctl_.empty()) return;
        player.Close();
        closeAudioOutput();
        useVirtualAudioClock(false);
        setQuietBeforeSuspend(std::chrono::milliseconds(2000));
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        server("start");  // for the next test, if it was left down
    }

    void server(const char* verb)
    {
        if (std::string(verb) == "start" && serverUp()) return;
        ASSERT_EQ(std::system((ctl_ + " " + verb).c_str()), 0) << verb;
    }
    static bool serverUp() { return std::system("pactl info >/dev/null 2>&1") == 0; }
    // Whether the server has a stream of ours playing into its sink.
    static bool streamOnServer()
    {
        FILE* p = popen("pactl list short sink-inputs 2>/dev/null", "r");
        if (!p) return false;
        char line[256];
        const bool any = fgets(line, sizeof line, p) != nullptr;
        pclose(p);
        return any;
    }
    // The output and the server work in real time: a bounded wait, long enough for a reconnection.
    static bool waitFor(const std::function<bool()>& done) { return ::waitFor(done, std::chrono::seconds(15)); }
    // Asks for an effect and waits for its first sample at the output.
    bool effectSounds()
    {
        sndPlaySound(testfiles::writeToneWav(dir.file("tone.wav"), 880, kRate / 10));
        const std::uint64_t request = effectRequests();
        return waitFor([request] {
            for (const EffectPlayback& e : recentEffects())
                if (e.request == request) return e.firstSound.has_value();
            return false;
        });
    }

    std::string ctl_;
    testfiles::ScratchDir dir;
    TMediaPlayer player{"MediaPlayer1"};
};

TEST_F(SoundServerRestart, TheTunePlaysOnFromWhereItWasAndEffectsSoundAgain)
{
    player.setFileName(TALVERO_SOURCE_DIR "/data/sons/music2.mid");
    player.Open();
    player.Play();
    ASSERT_TRUE(waitFor([] { return musicFramesHeard() > kRate / 2; })) << "no music reached the output";
    ASSERT_TRUE(waitFor(streamOnServer));

    server("kill");
    EXPECT_TRUE(waitFor(audioOutputSuspended)) << "the lost device was not noticed";
    const int at = player.Position();
    EXPECT_GT(at, 0);

    server("start");
    EXPECT_TRUE(waitFor(streamOnServer)) << "the output did not open on the new server";
    const std::uint64_t heard = musicFramesHeard();
    EXPECT_TRUE(waitFor([&] { return musicFramesHeard() > heard + kRate / 2; })) << "the music did not go on";
    EXPECT_GE(player.Position(), at) << "the tune started again instead of playing on";
    EXPECT_LT(player.Position(), player.Length());
    EXPECT_TRUE(effectSounds()) << "effects stayed silent";
}

// Gone while nothing sounds (the device closed for quiet): the next effect connects again.
TEST_F(SoundServerRestart, TheNextEffectAfterARestartSounds)
{
    ASSERT_TRUE(effectSounds());
    ASSERT_TRUE(waitFor(audioOutputSuspended));
    server("kill");
    server("start");
    EXPECT_TRUE(effectSounds());
}

// Not up yet when the output opens (the program started at login before the sound server), and
// started afterwards: the next effect, or choosing a tune, finds it, once the pace of a
// reconnection has passed on the worker's clock.
TEST_F(SoundServerRestart, AbsentAtStartTheNextEffectOrTuneFindsItOnceItIsUp)
{
    const struct {
        const char* what;
        std::function<bool()> sounds;
    } cases[] = {
        {"the next effect", [&] { return effectSounds(); }},
        {"the next tune",
         [&] {
             player.setFileName(TALVERO_SOURCE_DIR "/data/sons/music2.mid");
             try {
                 player.Open();
             } catch (const EMCIDeviceError& e) {
                 ADD_FAILURE() << e.what();
                 return false;
             }
             player.Play();
             const std::uint64_t heard = musicFramesHeard();
             return waitFor(streamOnServer) && waitFor([&] { return musicFramesHeard() > heard + kRate / 2; });
         }},
    };
    for (const auto& c : cases) {
        player.Close();
        closeAudioOutput();
        useVirtualAudioClock(true);
        server("kill");
        ASSERT_EQ(awaitAudioOutput(std::chrono::seconds(10)), AudioOutputState::Unavailable) << c.what;
        server("start");
        ASSERT_TRUE(advanceAudioClock(audio::kReconnectPeriod));
        EXPECT_TRUE(c.sounds()) << c.what << " stayed silent with the server up";
        player.Close();
        closeAudioOutput();
        useVirtualAudioClock(false);
    }
}

} // namespace
