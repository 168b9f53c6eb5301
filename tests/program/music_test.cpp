// The music as the user meets it: the white squares, the dialog "Som", the
// lamp, the loop watcher and the device close, on the virtual clock. The
// output is open on SDL's dummy driver but the music is held: it moves only by
// the frames a test skips, so a whole tune passes in a moment.
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include "support/CostlyTunes.h"
#include "support/ProgramFixture.h"
#include "support/SoundFonts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QRadioButton>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>

namespace {

using namespace platform;

constexpr int kRate = 44100;
// Step for moving held music, about 93 ms of sound at 44100 frames a second.
constexpr int kStep = 4096;
constexpr double kWatcherPeriodMs = 1000;

// Two independent times drive these tests: advance() moves the virtual clock, and with it the
// timers, while skipMusic() and renderMusic() move the held music. A tune that has reached its end
// therefore stays there until the clock is advanced far enough for the watcher to tick.
class MusicTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        holdMusic(true);
        // Stands in for the user while the dialog is modal. The steps are taken out of inDialog_
        // before they run, so they run once, and an empty inDialog_ afterwards proves that the
        // dialog came up.
        setModalHook([this](TForm& form) {
            ASSERT_EQ(&form, Form7);
            if (auto steps = std::exchange(inDialog_, nullptr)) steps();
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is removed before the windows and the fixture go
        // away.
        setModalHook(nullptr);
        ProgramTest::TearDown();
        holdMusic(false);
    }

    TMediaPlayer& player() { return *Form2->MediaPlayer1; }

    // Clicks "Som - Ligar" and runs `steps` while the dialog is up; closing it is theirs.
    void inDialog(std::function<void()> steps)
    {
        inDialog_ = std::move(steps);
        click(*Form2->Shape19);
        // The hook empties the function when the dialog shows. If the click on the square opened
        // nothing, the steps are still stored here and would otherwise be skipped without a
        // failure.
        EXPECT_FALSE(inDialog_) << "the dialog did not open";
    }
    // Through the buttons' own widgets, as a click does it: a disabled one does nothing.
    void press(TButton& b) { static_cast<QAbstractButton*>(b.widget())->click(); }
    // Tracks count from 1 and the radio buttons from 0: choose(3) clicks the button at index 2,
    // which matches ItemIndex 2 and MusicTrackTable[2].
    void choose(int track) { Form7->RadioGroup1->widget()->findChildren<QRadioButton*>().at(track - 1)->click(); }
    void chooseAndConfirm(int track)
    {
        inDialog([&] {
            choose(track);
            press(*Form7->Button1);
        });
    }
    // Moves the music on until the open track has played to its end.
    void playToEnd()
    {
        // The bound of 600 seconds of sound, some 6460 steps, keeps a tune that never reaches its
        // end from hanging the test; the assertion after the loop then reports it.
        for (long frames = 0; frames < 600L * kRate && player().Position() != player().Length(); frames += kStep)
            skipMusic(kStep);
        ASSERT_EQ(player().Position(), player().Length());
    }

private:
    std::function<void()> inDialog_;
};

TEST_F(MusicTest, OkIsDisabledBeforeAChoiceAndCancelOrTheCloseBoxChangeNothing)
{
    openDevice();
    effects.clear();
    inDialog([&] {
        EXPECT_TRUE(Form7->isModal());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Form7->widget())->text(QAccessible::Name).toStdString(), "Som");
        EXPECT_EQ(Form7->RadioGroup1->ItemIndex(), -1);
        EXPECT_FALSE(Form7->Button1->Enabled());
        // A click on the disabled button must leave the dialog up, which is why a separate press
        // on the other button is needed to close it.
        press(*Form7->Button1);
        EXPECT_TRUE(Form7->Visible());
        press(*Form7->Button2);
    });
    inDialog([&] { Form7->closeRequested(); });

    EXPECT_FALSE(Form7->Visible());
    // One click sound for each of the two openings; the disabled button, the cancel and the close
    // box add none.
    EXPECT_EQ(effects, (std::vector<std::string>{"sons/bleep1.wav", "sons/bleep1.wav"}));
    EXPECT_TRUE(player().FileName().empty());
    EXPECT_FALSE(player().isOpen());
    EXPECT_FALSE(MusicActive);
    EXPECT_EQ(Form2->Shape12->brushColor(), clGreen);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MusicTest, AChoiceNamesTheFileAtOnceAndStaysChosen)
{
    openDevice();
    inDialog([&] {
        choose(3);
        EXPECT_EQ(player().FileName(), "sons/music3.mid");
        EXPECT_EQ(player().LevelDb(), MusicTrackTable[2].LevelDb) << "the track's level goes with its file";
        EXPECT_TRUE(Form7->Button1->Enabled());
        // Choosing sets only the player's file name and level. The track is opened by the
        // confirmation, so cancelling here leaves the player closed though it keeps the name.
        EXPECT_FALSE(player().isOpen());
        press(*Form7->Button2);
    });
    EXPECT_EQ(player().FileName(), "sons/music3.mid");
    inDialog([&] {
        EXPECT_EQ(Form7->RadioGroup1->ItemIndex(), 2);
        EXPECT_TRUE(Form7->Button1->Enabled());
        press(*Form7->Button2);
    });
    EXPECT_FALSE(MusicActive);
}

TEST_F(MusicTest, ConfirmingPlaysTheTrackLightsTheLampAndCloses)
{
    openDevice();
    chooseAndConfirm(3);
    EXPECT_FALSE(Form7->Visible());
    EXPECT_TRUE(MusicActive);
    EXPECT_EQ(Form2->Shape12->brushColor(), clLime);
    ASSERT_TRUE(player().isOpen());
    EXPECT_EQ(player().Length(), 336);
    // The music is held, so a track that has just been started stays at 0 until frames are
    // skipped; the position after the skip is what proves that it plays.
    EXPECT_EQ(player().Position(), 0);
    skipMusic(kRate);
    EXPECT_GT(player().Position(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MusicTest, ConfirmingAgainStartsTheChosenTrackFromItsBeginning)
{
    openDevice();
    chooseAndConfirm(3);
    skipMusic(5 * kRate);
    ASSERT_GT(player().Position(), 0);

    // No new choice is made, so this also checks that the dialog kept the earlier one and left its
    // button enabled. The position must fall back to 0 although the same file is already open.
    inDialog([&] { press(*Form7->Button1); });  // the same track, still chosen
    EXPECT_EQ(player().Position(), 0);
    skipMusic(kRate);
    EXPECT_GT(player().Position(), 0);

    chooseAndConfirm(1);  // another one
    EXPECT_EQ(player().Length(), 764);
    EXPECT_EQ(player().Position(), 0);
    skipMusic(kRate);
    EXPECT_GT(player().Position(), 0);
}

struct Loop {
    const char* name;
    int track;
};
// GoogleTest finds this by argument lookup and prints the name for a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const Loop& l, std::ostream* os) { *os << l.name; }

class MusicLoop : public MusicTest, public ::testing::WithParamInterface<Loop> {};

TEST_P(MusicLoop, TheWatcherStartsTheTrackAgainWithinOnePeriodOfItsEnd)
{
    openDevice();
    chooseAndConfirm(GetParam().track);
    EXPECT_EQ(player().Length(), MusicTrackTable[std::size_t(GetParam().track - 1)].EndPosition);
    playToEnd();
    // Reaching the end took no time on the virtual clock, so one full period is sure to contain
    // one watcher tick. The music does not move meanwhile, which makes the restart visible as
    // exactly 0.
    advance(kWatcherPeriodMs);
    EXPECT_EQ(player().Position(), 0);
    skipMusic(kRate);
    EXPECT_GT(player().Position(), 0);
    EXPECT_LT(player().Position(), player().Length());
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicLoop,
                         ::testing::Values(Loop{"music1_loops_at_764", 1}, Loop{"music2_loops_at_1977", 2},
                                           Loop{"music3_loops_at_336", 3}, Loop{"music4_loops_at_1056", 4}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MusicTest, TheWatcherSleepsUntilATrackOpensThenTicksOnItsOwnGrid)
{
    std::vector<double> ticks;
    // The real handler is moved out and called from the wrapper after the time is noted, so the
    // watcher behaves as before while its ticks are recorded.
    auto watch = std::move(Form2->Timer5->OnTimer);
    Form2->Timer5->OnTimer = [&](TObject* s) {
        ticks.push_back(clock.nowMs());
        watch(s);
    };
    // The windows were made at 0: its first tick finds nothing open, and it sleeps.
    openDevice();
    // The odd 350 ms puts the opening of the track off the whole seconds, so that a timer which
    // began a fresh interval on waking could be told from one that kept its grid.
    advance(3 * kWatcherPeriodMs + 350);
    // More than three periods have passed with a single tick, at 1000 ms. The timer remains
    // enabled while it sleeps, so Enabled() alone does not tell whether it will tick.
    EXPECT_EQ(ticks, std::vector<double>{kWatcherPeriodMs});
    EXPECT_TRUE(Form2->Timer5->sleeping());
    EXPECT_TRUE(Form2->Timer5->Enabled());

    // A failed open leaves it asleep; a track that opens wakes it, on the grid it started with.
    removeFile("sons/music2.mid");
    // The dialog stays open when the track cannot be opened, so the second button has to close it.
    inDialog([&] {
        choose(2);
        press(*Form7->Button1);
        press(*Form7->Button2);
    });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Form2->Timer5->sleeping());
    chooseAndConfirm(3);
    const double openedAt = clock.nowMs();
    EXPECT_FALSE(Form2->Timer5->sleeping());
    advance(3 * kWatcherPeriodMs);
    // The tick from before the sleep plus three after the opening. If the track opens at 3550 ms,
    // they come at 4000, 5000 and 6000.
    ASSERT_EQ(ticks.size(), 4u);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_EQ(std::fmod(ticks[i], kWatcherPeriodMs), 0) << ticks[i];
        EXPECT_GT(ticks[i], openedAt);
        // The i-th tick after the opening comes at most i periods later: with an opening at 3550,
        // the first is due by 4550 and comes at 4000.
        EXPECT_LE(ticks[i], openedAt + double(i) * kWatcherPeriodMs);
    }
    // It keeps watching the track while it loops.
    playToEnd();
    advance(kWatcherPeriodMs);
    EXPECT_EQ(player().Position(), 0);
}

struct ShortTune {
    const char* name;
    int notes;
};
void PrintTo(const ShortTune& t, std::ostream* os) { *os << t.name; }

class TuneWithinABuffer : public MusicTest, public ::testing::WithParamInterface<ShortTune> {};

// A tune one tick long ends within a buffer; the watcher starts it again at most once a period,
// and however many notes it holds, no buffer spends more than its budget on them.
TEST_P(TuneWithinABuffer, TheWatcherRestartsItOnceAPeriodAndEachBufferKeepsToItsBudget)
{
    const costlytunes::Bytes tune = costlytunes::noteFlood(GetParam().notes, 1);
    writeFile("sons/music1.mid", std::string(tune.begin(), tune.end()));
    openDevice();
    chooseAndConfirm(1);
    musicStats(true);  // the first start was the confirmation's
    constexpr int kSeconds = 3;
    // The clock time that one rendered buffer lasts. Rendering a buffer and then advancing by this
    // much keeps the music and the watcher in step, as they would be in real playing.
    constexpr double kBufferMs = 1000.0 * kMusicBudgetFrames / kRate;
    for (double ms = 0; ms < kSeconds * 1000; ms += kBufferMs) {
        renderMusic(kMusicBudgetFrames);
        // Checked after each buffer, so that the first one over the budget ends the test rather
        // than being lost in a total.
        ASSERT_LE(musicStats().peakWork, kMusicEventWorkPerBuffer);
        advance(kBufferMs);
    }
    // Shorter than a sixteenth, its length is 0: the watcher finds it at its end every period.
    EXPECT_EQ(player().Length(), 0);
    const MusicStats stats = musicStats();
    // Three seconds may give 2 to 4 starts: the margin of one each way allows for where the
    // watcher's grid falls against the loop's beginning and end.
    EXPECT_LE(stats.starts, std::uint64_t(kSeconds) + 1) << "peak work " << stats.peakWork;
    EXPECT_GE(stats.starts, std::uint64_t(kSeconds) - 1) << "peak work " << stats.peakWork;
}

INSTANTIATE_TEST_SUITE_P(Tunes, TuneWithinABuffer,
                         ::testing::Values(ShortTune{"a_hundred_note_ons", 100}, ShortTune{"500k_note_ons", 500000}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MusicTest, AChoiceThenCancelledKeepsThePlayingTrackLooping)
{
    openDevice();
    chooseAndConfirm(3);
    inDialog([&] {
        choose(1);
        press(*Form7->Button2);
    });
    EXPECT_EQ(player().FileName(), "sons/music1.mid");
    // The file name already belongs to track 1, but the open tune is still track 3 with its length
    // of 336; track 1 would give 764. Naming a file does not replace what is open.
    EXPECT_EQ(player().Length(), 336);
    playToEnd();
    advance(kWatcherPeriodMs);
    skipMusic(kRate);
    EXPECT_GT(player().Position(), 0);
    // After the restart the position lies inside track 3 again, so the watcher restarted the open
    // tune and not the newly named one.
    EXPECT_LT(player().Position(), 336);
}

TEST_F(MusicTest, TheLoopGoesOnUnderTheDialog)
{
    openDevice();
    chooseAndConfirm(3);
    playToEnd();
    inDialog([&] {
        // The watcher has to tick while the dialog is modal, so the period is advanced from within
        // the steps.
        advance(kWatcherPeriodMs);
        EXPECT_EQ(player().Position(), 0);
        press(*Form7->Button2);
    });
    skipMusic(kRate);
    EXPECT_GT(player().Position(), 0);
}

TEST_F(MusicTest, TheStopSquareStopsAtTheStartAndTurnsTheLampGreen)
{
    openDevice();
    chooseAndConfirm(3);
    skipMusic(3 * kRate);
    // Drops the sounds of opening and confirming, so that the exact comparison below covers the
    // stop square alone.
    effects.clear();
    click(*Form2->Shape20);
    EXPECT_EQ(effects, std::vector<std::string>{"sons/bleep1.wav"});
    EXPECT_EQ(player().Position(), 0);
    EXPECT_EQ(Form2->Shape12->brushColor(), clGreen);
    // MusicActive stays true after a stop, so it does not mean that a tune is sounding; the lamp's
    // colour is what changes.
    EXPECT_TRUE(MusicActive);
    skipMusic(kRate);
    // Stopping puts the position at 0 and not at the end, so the watcher, which looks for a tune
    // at its end, must leave it stopped through five periods.
    advance(5 * kWatcherPeriodMs);
    EXPECT_EQ(player().Position(), 0);

    click(*Form2->Shape20);  // again: only the click
    EXPECT_EQ(player().Position(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MusicTest, TheStopSquareBeforeAnyMusicOnlyClicks)
{
    openDevice();
    // The lamp is green at this point, so turning it green by mistake would go unnoticed; lime
    // makes such a change visible.
    Form2->Shape12->setBrushColor(clLime);  // whatever colour the lamp has, it keeps
    click(*Form2->Shape20);
    EXPECT_EQ(effects.back(), "sons/bleep1.wav");
    EXPECT_EQ(Form2->Shape12->brushColor(), clLime);
    EXPECT_FALSE(player().isOpen());
    EXPECT_TRUE(errors.empty());
}

TEST_F(MusicTest, ClosingTheDeviceStopsTheMusicAndOpeningItAgainLeavesItOff)
{
    openDevice();
    chooseAndConfirm(3);
    skipMusic(3 * kRate);
    // Closing must do the stop square's work as well: rewind the tune and turn the lamp green,
    // while MusicActive stays true. Reopening must not bring the tune back.
    doubleClick(*Form2->Image2);
    EXPECT_FALSE(Form2->DeviceOpen);
    EXPECT_EQ(player().Position(), 0);
    EXPECT_EQ(Form2->Shape12->brushColor(), clGreen);
    EXPECT_TRUE(MusicActive);

    skipMusic(kRate);
    advance(3 * kWatcherPeriodMs);
    doubleClick(*Form2->Image2);
    advance(200);
    EXPECT_TRUE(Form2->DeviceOpen);
    EXPECT_TRUE(Form2->Shape12->Visible());
    EXPECT_EQ(Form2->Shape12->brushColor(), clGreen);
    skipMusic(kRate);
    EXPECT_EQ(player().Position(), 0);
    EXPECT_TRUE(errors.empty());
}

// Once the worker has done what it was last asked for: whether a synthesizer is loaded.
bool synthLoaded()
{
    // Loading and freeing happen on a worker, so the figure is read only after the worker has
    // caught up; otherwise the answer would depend on timing.
    awaitMusicSynth();
    return musicStats().synthLoaded;
}

// Declared ahead because the parameter struct names the fixture in its function pointer, while the
// fixture's own base class needs the parameter struct.
class MusicOffFreesTheSynth;
struct MusicOff {
    const char* name;
    void (*turnOff)(MusicOffFreesTheSynth&);
};
void PrintTo(const MusicOff& m, std::ostream* os) { *os << m.name; }

// The using-declarations make protected helpers public, since the parameter lambdas are not
// members and could not call them otherwise.
class MusicOffFreesTheSynth : public MusicTest, public ::testing::WithParamInterface<MusicOff> {
public:
    using MusicTest::click;
    using MusicTest::doubleClick;
    using MusicTest::player;
};

TEST_P(MusicOffFreesTheSynth, AndTheNextTuneLoadsItAgain)
{
    openDevice();
    chooseAndConfirm(3);
    skipMusic(kRate);
    ASSERT_TRUE(synthLoaded());
    GetParam().turnOff(*this);
    EXPECT_FALSE(synthLoaded());
    EXPECT_TRUE(errors.empty());

    // One of the ways closes the device, and the square that opens the dialog is needed again. The
    // load count is taken afterwards, so the difference of one belongs to the new confirmation.
    if (!Form2->DeviceOpen) openDevice();
    const std::uint64_t loads = musicStats().synthLoads;
    chooseAndConfirm(2);
    EXPECT_EQ(musicStats().synthLoads, loads + 1);
    skipMusic(kRate);
    EXPECT_GT(player().Position(), 0);
    EXPECT_TRUE(errors.empty());
}

// The lambdas capture nothing and so convert to the plain function pointer in MusicOff. The third
// way closes the player directly, with no window involved.
INSTANTIATE_TEST_SUITE_P(
    Ways, MusicOffFreesTheSynth,
    ::testing::Values(MusicOff{"stop_square", [](MusicOffFreesTheSynth& fixture) { fixture.click(*Form2->Shape20); }},
                      MusicOff{"device_close", [](MusicOffFreesTheSynth& fixture) { fixture.doubleClick(*Form2->Image2); }},
                      MusicOff{"track_closed", [](MusicOffFreesTheSynth& fixture) { fixture.player().Close(); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MusicTest, TheDialogLoadsTheSoundFontAsItOpensAndOpenFindsItReady)
{
    openDevice();
    const std::uint64_t before = musicStats().synthLoads;
    inDialog([&] {
        EXPECT_TRUE(synthLoaded()) << "the load is asked for as the dialog shows";
        EXPECT_EQ(musicStats().synthLoads, before + 1);
        choose(1);
        press(*Form7->Button1);
    });
    // The count is the same as inside the dialog, so the confirmation used the synthesizer that
    // the dialog had asked for.
    EXPECT_EQ(musicStats().synthLoads, before + 1) << "Open loads nothing again";
    skipMusic(kRate);
    EXPECT_GT(player().Position(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MusicTest, CancellingTheDialogFreesTheSoundFontUnlessATunePlays)
{
    openDevice();
    inDialog([&] { press(*Form7->Button2); });
    EXPECT_FALSE(synthLoaded());

    chooseAndConfirm(3);
    // With a tune playing, leaving the dialog must not free the synthesizer the tune depends on;
    // the close box is used here and the button in the other two cases.
    inDialog([&] { Form7->closeRequested(); });
    EXPECT_TRUE(synthLoaded());
    skipMusic(kRate);
    EXPECT_GT(player().Position(), 0) << "the tune plays on";

    click(*Form2->Shape20);
    // Opening the dialog asks for a load even though the tune is stopped, so this checks that
    // leaving it frees the synthesizer again. The track is still open, which alone must not keep
    // it.
    inDialog([&] { press(*Form7->Button2); });
    EXPECT_FALSE(synthLoaded()) << "a stopped tune needs no synthesizer";
    EXPECT_TRUE(errors.empty());
}

TEST_F(MusicTest, ClosingTheDeviceWithoutMusicOnlyTurnsTheLampGreen)
{
    openDevice();
    // Set by hand so that the change is visible. Unlike the stop square, which leaves the lamp
    // alone when no track is open, closing the device turns it green in that case too.
    Form2->Shape12->setBrushColor(clLime);
    doubleClick(*Form2->Image2);
    EXPECT_FALSE(Form2->DeviceOpen);
    EXPECT_EQ(Form2->Shape12->brushColor(), clGreen);
    EXPECT_TRUE(errors.empty());
}

// A confirmation whose track cannot be opened reports the error once and changes nothing else.
class MusicFailure;
// One way for a confirmation to fail. The arrange step runs after any earlier music has started,
// so it spoils the new opening and not the tune that plays.
struct Failure {
    const char* name;
    std::function<void(MusicFailure&)> arrange;
    const char* text;    // part of the error text
    bool musicBefore;    // music 1 plays when it happens
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class MusicFailure : public MusicTest, public ::testing::WithParamInterface<Failure> {
public:
    // These helpers are public because the arrange lambdas live outside the class. They replace
    // track 3, the one the test chooses, and leave track 1 for the music that may be playing.
    void writeTrack3(const std::string& bytes) { writeFile("sons/music3.mid", bytes); }
    void removeTrack3() { removeFile("sons/music3.mid"); }
    void copyFixtureToTrack3(const char* name) { writeTrack3(readSourceFile(std::string("tests/fixtures/midi/") + name)); }
    std::string scratchFile(const char* name) { return scratch + "/" + name; }

protected:
    void TearDown() override
    {
        MusicTest::TearDown();
        setSoundFontCandidates({});
        // Sound font and audio driver are settings of the whole process and would carry over into
        // later tests. The output is closed before the variable is restored, so that the next
        // opening uses the dummy driver.
        if (std::getenv("SDL_AUDIODRIVER") != std::string("dummy")) {
            closeAudioOutput();
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
    }
};

TEST_P(MusicFailure, IsReportedOnceAndChangesNothingElse)
{
    const Failure& f = GetParam();
    openDevice();
    if (f.musicBefore) {
        chooseAndConfirm(1);
        skipMusic(2 * kRate);
    }
    // State is noted before the failure is arranged, because the cases differ in it: with music
    // playing the flag is set and the lamp lime, without it the flag and lamp may be otherwise.
    const bool activeBefore = MusicActive;
    const TColor lampBefore = Form2->Shape12->brushColor();
    const int positionBefore = f.musicBefore ? player().Position() : 0;
    f.arrange(*this);

    inDialog([&] {
        choose(3);
        press(*Form7->Button1);
        EXPECT_TRUE(Form7->Visible()) << "the dialog stays open";
        press(*Form7->Button2);
    });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(f.text), std::string::npos) << errors[0];
    // The expected texts are fragments without the closing full stop, so the end of the sentence
    // is checked separately.
    EXPECT_EQ(errors[0].back(), '.');
    EXPECT_EQ(MusicActive, activeBefore);
    EXPECT_EQ(Form2->Shape12->brushColor(), lampBefore);
    if (f.musicBefore) {
        // 764 is the length of track 1: the failed opening of track 3 must leave the earlier tune
        // open, and the position must go on from where it was.
        EXPECT_EQ(player().Length(), 764);
        skipMusic(kRate);
        EXPECT_GT(player().Position(), positionBefore);  // plays on
    } else {
        EXPECT_FALSE(player().isOpen());
    }

    // Neither the stop square nor the device close meets a player without a track.
    click(*Form2->Shape20);
    doubleClick(*Form2->Image2);
    EXPECT_FALSE(Form2->DeviceOpen);
    EXPECT_EQ(Form2->Shape12->brushColor(), clGreen);
    // Still the one error from the confirmation, so neither the square nor the closing reported
    // another for a player that may have no track.
    EXPECT_EQ(errors.size(), 1u);
}

// The damaged-file cases run with music 1 playing, to show that it survives. The cases that take
// away the sound font or the audio device start without music, as a playing tune would already be
// using both.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicFailure,
    ::testing::Values(
        Failure{"missing_track_file", [](MusicFailure& fixture) { fixture.removeTrack3(); }, "Cannot open file sons/music3.mid", true},
        Failure{"empty_file", [](MusicFailure& fixture) { fixture.writeTrack3(""); }, "sons/music3.mid is not a MIDI file", true},
        Failure{"not_a_midi_file", [](MusicFailure& fixture) { fixture.copyFixtureToTrack3("damaged_not_midi.mid"); },
                "sons/music3.mid is not a MIDI file", true},
        Failure{"header_lies_about_its_length", [](MusicFailure& fixture) { fixture.copyFixtureToTrack3("damaged_track_length_lies.mid"); },
                "sons/music3.mid is a damaged MIDI file", true},
        Failure{"cut_in_half", [](MusicFailure& fixture) { fixture.copyFixtureToTrack3("damaged_cut_in_half.mid"); },
                "sons/music3.mid is a damaged MIDI file", true},
        Failure{"no_sound_font", [](MusicFailure& fixture) { setSoundFontCandidates({fixture.scratchFile("none.sf2")}); },
                "No General MIDI sound font", false},
        Failure{"damaged_sound_font",
                [](MusicFailure& fixture) {
                    soundfonts::Bytes cut = soundfonts::toneFont();
                    cut.resize(cut.size() / 2);
                    // The stream is a temporary that closes at the end of this statement, so the
                    // halved font is fully on disk before it is named as a candidate.
                    std::ofstream(fixture.scratchFile("cut.sf2"), std::ios::binary)
                        .write(reinterpret_cast<const char*>(cut.data()), std::streamsize(cut.size()));
                    setSoundFontCandidates({fixture.scratchFile("cut.sf2")});
                },
                "cut.sf2 is damaged", false},
        Failure{"no_audio_device",
                [](MusicFailure&) {
                    // SDL reads the driver variable when its audio is initialised, so the open
                    // output is closed first; the next opening then meets a driver that does not
                    // exist.
                    closeAudioOutput();
                    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
                },
                "No audio device", false}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
