// The music's module is loaded with the first tune, apart from the output's: when it is missing or
// refused, only the music says so; the effects play on, and the next tune tries the module again.
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"

#include "support/BoundedWait.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using namespace platform;
using namespace std::chrono_literals;

const std::string kTune = TALVERO_SOURCE_DIR "/data/sons/music1.mid";
const std::string kEffect = TALVERO_SOURCE_DIR "/data/sons/bleep.wav";

// False both while the request is not yet listed and when something other than kEffect was played
// for it, so callers poll it until it turns true.
bool effectPlayed(std::uint64_t request)
{
    for (const EffectPlayback& e : recentEffects())
        if (e.request == request) return e.played == kEffect;
    return false;
}

struct Unusable {
    const char* name;
    const char* file;  // from the tests' modules' folder unless absolute
    // A part of the error text that tells this cause from the others.
    const char* said;
};

class UnusableMusicModule : public ::testing::TestWithParam<Unusable> {
protected:
    // Runs even when an assertion has ended the test early, so the module file set for one case
    // does not carry over to the next.
    void TearDown() override
    {
        player.Close();
        useMusicModuleFile("");
    }
    TMediaPlayer player{"MediaPlayer1"};
};

TEST_P(UnusableMusicModule, IsAnErrorOfTheMusicAlone)
{
    // The output has to be ready first, so that an error from Open comes from the music's module
    // and not from an output still starting.
    ASSERT_EQ(awaitAudioOutput(5s), AudioOutputState::Ready);
    useMusicModuleFile(GetParam().file);
    player.setFileName(kTune);
    try {
        player.Open();
        FAIL() << "the tune opened without its module";
    } catch (const EMCIDeviceError& e) {
        EXPECT_NE(std::string(e.what()).find("The music cannot be played: "), std::string::npos) << std::string(e.what());
        EXPECT_NE(std::string(e.what()).find(GetParam().said), std::string::npos) << std::string(e.what());
    }
    // The failed Open must not leave the player half open.
    EXPECT_FALSE(player.isOpen());

    sndPlaySound(kEffect);
    // Read straight after the call, so the number is that of the effect just requested; another
    // sound requested in between would make the wait look for the wrong one.
    const std::uint64_t request = effectRequests();
    EXPECT_TRUE(waitFor([&] { return effectPlayed(request); })) << "the effect did not play";

    useMusicModuleFile("");
    // The same player opens the tune without its file name being set again, which shows that the
    // earlier failure is not remembered.
    player.Open();
    EXPECT_TRUE(player.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    MusicModule, UnusableMusicModule,
    ::testing::Values(Unusable{"Missing", "libtalvero_no_such_music.so", "(libtalvero_no_such_music.so) or a library it needs"},
                      Unusable{"OfAnotherBuild", TALVERO_BINARY_DIR "/tests/mismatched/libtalvero_mismatched_audio_2.so",
                               "is not an audio module of ours"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
