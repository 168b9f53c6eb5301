// The sound font's samples load as a track opens, not while it renders: once Open has returned,
// the font file can go and every tune still renders sample for sample as it did with the file
// there, from its start, through program and bank changes, resets and fallbacks to other presets.
// And a sample loaded on its own ends in silence, also in a font that keeps fewer silent points
// after it than the format asks for (as the General MIDI font does).
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"

#include "support/CostlyTunes.h"
#include "support/SoundFonts.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace platform;
using costlytunes::Bytes;

constexpr int kRate = 44100;
constexpr int kBuffer = 4096;
constexpr int kSeconds = 6;
constexpr std::uint8_t kSecond = 2 * costlytunes::kDivision;  // ticks a second at 120 beats a minute

// Each line: the ticks since the last, then a message.
Bytes tune(const std::vector<Bytes>& lines, std::uint32_t lengthTicks)
{
    Bytes body;
    for (const Bytes& line : lines) body.insert(body.end(), line.begin(), line.end());
    Bytes file = costlytunes::header(0, 1);
    costlytunes::appendTrack(file, costlytunes::endAfter(std::move(body), lengthTicks));
    return file;
}

// A preset on each of channels 0 and 1 and the drums, changed every second: a bank the font lacks
// (FluidSynth falls back to bank 0), a GM System On (back to the piano), a kit the font has and
// one it lacks (back to the standard kit).
Bytes presetChanges()
{
    const auto notes = [](std::uint8_t delay) {
        return std::vector<Bytes>{{delay, 0x90, 60, 100}, {0, 0x91, 67, 100}, {0, 0x99, 36, 110}, {0, 0x99, 42, 110},
                                  {kSecond / 2, 0x80, 60, 0}, {0, 0x81, 67, 0}};
    };
    std::vector<Bytes> lines = {{0, 0xC0, 40}, {0, 0xC1, 73}};
    const std::vector<std::vector<Bytes>> changes = {
        {{0, 0xB0, 0, 1}, {0, 0xC0, 19}, {0, 0xC1, 56}},
        {{0, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {{0, 0xC9, 25}, {0, 0xC0, 11}},
        {{0, 0xC9, 99}, {0, 0xB1, 0, 0}, {0, 0xC1, 24}},
    };
    const auto more = notes(0);
    lines.insert(lines.end(), more.begin(), more.end());
    for (const auto& change : changes) {
        Bytes first = change.front();
        first[0] = kSecond / 2;
        lines.push_back(first);
        lines.insert(lines.end(), change.begin() + 1, change.end());
        const auto played = notes(0);
        lines.insert(lines.end(), played.begin(), played.end());
    }
    return tune(lines, kSecond);
}

struct Case {
    const char* name;
    std::string file;  // empty: the crafted tune
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

int peak(const std::vector<std::int16_t>& samples)
{
    int p = 0;
    for (std::int16_t s : samples) p = std::max(p, std::abs(int(s)));
    return p;
}

class SamplesAtOpen : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        holdMusic(true);
        ASSERT_EQ(awaitAudioOutput(std::chrono::seconds(5)), AudioOutputState::Ready);
        ASSERT_EQ(audioOutputFormat().sampleRate, kRate);
        std::filesystem::copy_file(kLevelsSoundFont, font);
        setSoundFontCandidates({font});
        player.setFileName(GetParam().file.empty() ? dir.write("changes.mid", presetChanges()) : GetParam().file);
    }
    void TearDown() override
    {
        player.Close();
        setSoundFontCandidates({});
        holdMusic(false);
    }

    // Opens the track on a synthesizer loaded afresh, then renders it from its start, looped.
    std::vector<std::int16_t> openAndRender(bool removeFontAfterOpen)
    {
        player.Close();
        awaitMusicSynth();
        player.Open();
        if (removeFontAfterOpen) std::filesystem::remove(font);
        player.Play();
        std::vector<std::int16_t> out;
        for (int i = 0; i < kSeconds * kRate / kBuffer; ++i) {
            const auto part = renderMusic(kBuffer);
            out.insert(out.end(), part.begin(), part.end());
            if (player.Position() == player.Length()) player.Play();
        }
        return out;
    }

    testfiles::ScratchDir dir;
    const std::string font = dir.file("font.sf2");
    TMediaPlayer player{"MediaPlayer1"};
};

TEST_P(SamplesAtOpen, RendersTheSameWithTheFontFileGone)
{
    const std::vector<std::int16_t> withFile = openAndRender(false);
    ASSERT_GT(peak(withFile), 1000) << "the tune did not sound";
    const std::vector<std::int16_t> without = openAndRender(true);
    ASSERT_FALSE(std::filesystem::exists(font));
    const auto [a, b] = std::mismatch(withFile.begin(), withFile.end(), without.begin());
    EXPECT_TRUE(a == withFile.end()) << "differs from frame " << (a - withFile.begin()) / 2 << ": a sample was loaded while rendering";
}

std::string shipped(int track) { return std::string(TALVERO_SOURCE_DIR "/data/sons/music") + std::to_string(track) + ".mid"; }

INSTANTIATE_TEST_SUITE_P(Tunes, SamplesAtOpen,
                         ::testing::Values(Case{"music1", shipped(1)}, Case{"music2", shipped(2)}, Case{"music3", shipped(3)},
                                           Case{"music4", shipped(4)}, Case{"preset_changes_resets_and_fallbacks", ""}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- A font that keeps fewer silent points after its samples than the format asks for ---

constexpr std::uint32_t kQuietPoints = 2000;  // the one preset's sample, soft, not looped
constexpr std::int16_t kQuietLevel = 300;
constexpr std::uint32_t kGap = 8;             // silent points after it, of the format's 46
constexpr std::uint32_t kLoudPoints = 400;    // the next sample, at full scale

// One preset (bank 0, program 0) of one instrument playing the soft sample at its own pitch (60);
// the loud sample follows it after only kGap silent points.
Bytes shortPaddedFont()
{
    return soundfonts::join(soundfonts::parts({kQuietPoints, kLoudPoints}, {kQuietLevel, 32767}, {kGap, 46}));
}

// The soft sample's end is followed by silence, not by the first points of the loud one.
TEST(FontSamples, ASampleEndsInSilenceWhereTheFontLeavesOutItsSilentPoints)
{
    holdMusic(true);
    ASSERT_EQ(awaitAudioOutput(std::chrono::seconds(5)), AudioOutputState::Ready);
    testfiles::ScratchDir dir;
    setSoundFontCandidates({dir.write("short.sf2", shortPaddedFont())});
    {
        TMediaPlayer player("MediaPlayer1");
        player.setFileName(dir.write("note.mid", tune({{0, 0x90, 60, 127}, {kSecond / 2, 0x80, 60, 0}}, kSecond)));
        player.Open();
        player.Play();
        const std::vector<std::int16_t> out = renderMusic(kRate / 2);
        player.Close();
        int sounding = 0, after = 0;
        for (std::size_t frame = 0; frame < out.size() / 2; ++frame) {
            const int level = std::max(std::abs(int(out[2 * frame])), std::abs(int(out[2 * frame + 1])));
            if (frame < kQuietPoints) sounding = std::max(sounding, level);
            else after = std::max(after, level);
        }
        EXPECT_GT(sounding, kQuietLevel / 4) << "the soft sample did not sound";
        EXPECT_LT(after, 2 * sounding) << "something louder than the sample followed it";
    }
    setSoundFontCandidates({});
    holdMusic(false);
}

} // namespace
