// Tunes under the player's limits that cost the synthesizer all we could make them cost
// (support/CostlyTunes.h): each buffer keeps to its budget of event work, what is left waits for
// the next buffer (the tune sounds late, nothing is dropped), and a run of resets is sent once.
// Rendered on this thread with the music held, as in music_player_test.cpp.
#include "platform/audio/MediaPlayer.h"
#include "platform/formats/MidiFile.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"

#include "support/CostlyTunes.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>

namespace {

using namespace platform;

constexpr int kBuffer = kMusicBudgetFrames;
constexpr int kNotes = 500000;

bool sounds(const std::vector<std::int16_t>& samples)
{
    return std::any_of(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
}

class CostlyTune : public ::testing::Test {
protected:
    void SetUp() override
    {
        holdMusic(true);
        ASSERT_EQ(awaitAudioOutput(std::chrono::seconds(5)), AudioOutputState::Ready);
    }
    void TearDown() override
    {
        player.Close();
        holdMusic(false);
    }
    void openAndPlay(const costlytunes::Bytes& bytes)
    {
        ASSERT_LE(bytes.size(), kMaxMidiFileBytes);
        player.setFileName(dir.write("tune.mid", bytes));
        player.Open();
        player.Play();
        musicStats(true);
    }
    // Renders buffer after buffer, each within its budget.
    void renderWithinBudget(int buffers)
    {
        for (int i = 0; i < buffers; ++i) {
            renderMusic(kBuffer);
            ASSERT_LE(musicStats().peakWork, kMusicEventWorkPerBuffer) << "buffer " << i;
        }
    }

    testfiles::ScratchDir dir;
    TMediaPlayer player{"MediaPlayer1"};
};

struct Flood {
    const char* name;
    costlytunes::Bytes bytes;
};
void PrintTo(const Flood& f, std::ostream* os) { *os << f.name; }

class NoteFlood : public CostlyTune, public ::testing::WithParamInterface<Flood> {};

// Every note at tick 0 is due at once: a budget's worth goes out per buffer, the song waits at 0
// until the last has gone, and the GUI's calls meanwhile are answered from what was published.
TEST_P(NoteFlood, GoesOutABudgetPerBufferAndTheSongWaits)
{
    openAndPlay(GetParam().bytes);
    constexpr int kBuffers = 8;
    bool heard = false;
    for (int i = 0; i < kBuffers; ++i) {
        heard |= sounds(renderMusic(kBuffer));
        EXPECT_EQ(player.Position(), 0) << "buffer " << i;
    }
    const MusicStats stats = musicStats();
    // The reset before the song first plays comes out of the first buffer.
    EXPECT_EQ(stats.eventsSent, std::uint64_t(kBuffers) * kMusicEventWorkPerBuffer - kMusicSysexWork);
    EXPECT_EQ(stats.lateRenders, std::uint64_t(kBuffers));
    EXPECT_EQ(stats.peakWork, kMusicEventWorkPerBuffer);
    EXPECT_TRUE(heard);

    player.Stop();  // the notes carried over are not sent once stopped
    musicStats(true);
    renderMusic(kBuffer);
    EXPECT_EQ(musicStats().eventsSent, 0u);
    EXPECT_EQ(player.Position(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tunes, NoteFlood,
    ::testing::Values(Flood{"note_ons_500k_at_tick_0", costlytunes::noteFlood(kNotes, costlytunes::kDivision * 4)},
                      Flood{"one_tick_of_500k_note_ons", costlytunes::noteFlood(kNotes, 1)},
                      Flood{"one_note_tracks_up_to_the_limit",
                            costlytunes::manyTracks(costlytunes::tracksThatFit(kMaxMidiFileBytes))}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CostlyTune, AFloodOfResetsIsSentAsOneOfEachAndTheTunePlaysOn)
{
    const costlytunes::Bytes bytes = costlytunes::resetFlood(kMaxMidiFileBytes);
    openAndPlay(bytes);
    int buffers = 0;
    bool heard = false;
    while (player.Position() == 0 && buffers < 64) {
        heard |= sounds(renderMusic(kBuffer));
        ASSERT_LE(musicStats().peakWork, kMusicEventWorkPerBuffer);
        ++buffers;
    }
    EXPECT_GT(player.Position(), 0) << "the resets held the tune";
    const MusicStats stats = musicStats();
    EXPECT_GT(stats.eventsCoalesced, 190000u);
    EXPECT_LE(stats.eventsSent, 3u);  // the last GM System On, the last GS Reset, the note
    renderWithinBudget(4);
    EXPECT_TRUE(heard || sounds(renderMusic(kBuffer))) << "the note after the resets never sounded";
}

// Settings replayed before playing on from a position in the middle keep to the budget too.
TEST_F(CostlyTune, PlayingOnFromTheMiddleReplaysTheSettingsWithinTheBudget)
{
    // 150k controller changes over the first second, then a note.
    costlytunes::Bytes body;
    for (int i = 0; i < 150000; ++i)
        body.insert(body.end(), {std::uint8_t(i % 1000 == 0), std::uint8_t(0xB0 | (i % 16)), 7, std::uint8_t(i % 128)});
    body.insert(body.end(), {0x00, 0x90, 60, 100});
    costlytunes::Bytes file = costlytunes::header(0, 1);
    costlytunes::appendTrack(file, costlytunes::endAfter(std::move(body), costlytunes::kDivision * 8));
    openAndPlay(file);
    renderWithinBudget(400);
    const int at = player.Position();
    ASSERT_GT(at, 0);
    player.setPosition(at);
    player.Play();
    musicStats(true);
    renderWithinBudget(8);
    EXPECT_EQ(player.Position(), at) << "played on before the settings were replayed";
    EXPECT_EQ(musicStats().eventsSent, 8u * kMusicEventWorkPerBuffer - kMusicSysexWork);  // the reset first
}

} // namespace
