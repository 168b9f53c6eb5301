/*
 * Checks how a chosen list entry reaches the device's screen, and what stays there when its
 * picture cannot be read. There are two ways in: a click, which shows the row at once and starts
 * the entry lamp, and setting the index and arming Timer8, which shows it on a later tick and
 * leaves the lamp alone. After a click, Timer7 copies the text of Edit1 into Label1 on its next
 * tick. Each showing reads the picture from the figuras folder again, so tests replace, damage or
 * remove those files between two choices.
 */
#include "catalogue/CreatureTable.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "viewer/Unit2.h"

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

class EntryDisplay : public ProgramTest {
protected:
    // In the order of the row's Lamps, so that all five are compared as one array.
    std::array<TColor, 5> lamps() const
    {
        return {Form2->Shape1->brushColor(), Form2->Shape2->brushColor(), Form2->Shape3->brushColor(),
                Form2->Shape4->brushColor(), Form2->Shape5->brushColor()};
    }
    // Takes the index from zero, so 24 is the entry numbered 025. Label1 is left out because after
    // a click it lags until a tick.
    void expectShowing(int index)
    {
        const TCreatureEntry& row = CreatureTable[std::size_t(index)];
        EXPECT_EQ(Form2->Edit1->Text(), row.ListLabel);
        EXPECT_EQ(Form2->Edit2->Text(), row.TypeText);
        EXPECT_EQ(Form2->Edit3->Text(), row.EvolutionText);
        EXPECT_EQ(lamps(), row.Lamps);
        EXPECT_EQ(Form2->Image1->Picture().Width(), 80);
    }
    // Arms the one-shot redisplay as navigation and search do.
    void redisplay(int index)
    {
        Form2->ListBox1->setItemIndex(index);
        Form2->Timer8->setEnabled(true);
        advance(16);
    }
    // Takes the entry's number, which is its index plus one, and pads it: 25 gives
    // data/figuras/025.jpg. It reads from the source tree, so the original stays at hand after a
    // test has changed the working copy.
    std::string jpegOf(int number)
    {
        char name[32];
        std::snprintf(name, sizeof name, "data/figuras/%03d.jpg", number);
        return readSourceFile(name);
    }
};

} // namespace

TEST_F(EntryDisplay, EveryEntryShowsItsRow)
{
    openDevice();
    for (int i = 0; i < int(CreatureCount); ++i) {
        chooseEntry(i);
        expectShowing(i);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(EntryDisplay, AClickShowsAtOnceAndTheLabelFollowsAtTheNextTick)
{
    openDevice();
    chooseEntry(25);
    EXPECT_EQ(Form2->Edit1->Text(), "026 - Raichu ");
    EXPECT_EQ(Form2->Label1->Caption(), "");
    EXPECT_TRUE(Form2->Timer6->Enabled());
    // The system tick is 15.625 ms, so 16 ms holds at least one tick whatever the clock's
    // position.
    advance(16);
    EXPECT_EQ(Form2->Label1->Caption(), "026 - Raichu ") << "the trailing blank is kept";
}

TEST_F(EntryDisplay, ARedisplayShowsTheLabelWhenItEnds)
{
    openDevice();
    Form2->ListBox1->setItemIndex(24);
    EXPECT_EQ(Form2->Edit1->Text(), "") << "writing the index alone shows nothing";
    Form2->Timer8->setEnabled(true);
    // The handler is called directly and the clock stands still, so the label can only come from
    // the redisplay itself, not from a tick of Timer7.
    Form2->Timer8Timer(Form2->Timer8);
    EXPECT_EQ(Form2->Label1->Caption(), "025 - Pikachu");
    EXPECT_FALSE(Form2->Timer8->Enabled());
    EXPECT_FALSE(Form2->Timer6->Enabled()) << "the redisplay leaves the entry lamp alone";
    expectShowing(24);
}

TEST_F(EntryDisplay, ArmingTwiceBeforeTheTickGivesOneRedisplay)
{
    openDevice();
    int reads = 0;
    // The picture's change event counts how often one is loaded.
    Form2->Image1->Picture().OnChange = [&] { ++reads; };
    Form2->ListBox1->setItemIndex(3);
    Form2->Timer8->setEnabled(true);
    Form2->Timer8->setEnabled(true);
    // 100 ms spans six ticks, so a timer that stayed armed would load the picture again and raise
    // the count.
    advance(100);
    EXPECT_EQ(reads, 1);
}

TEST_F(EntryDisplay, WithNothingSelectedNothingChanges)
{
    openDevice();
    // With no selection both ways in leave the fields, picture and lamps alone, yet the click
    // handler still starts the entry lamp.
    Form2->ListBox1Click(Form2->ListBox1);
    Form2->Timer8->setEnabled(true);
    advance(50);
    EXPECT_EQ(Form2->Edit1->Text(), "");
    EXPECT_TRUE(Form2->Image1->Picture().Empty());
    EXPECT_EQ(lamps(), (std::array<TColor, 5>{clBlue, clBlue, clBlue, clBlue, clBlue}));
    EXPECT_TRUE(Form2->Timer6->Enabled());
}

TEST_F(EntryDisplay, TheSameEntryAgainReadsItsPictureAgain)
{
    openDevice();
    chooseEntry(6);
    // Both pictures are 80 px wide, so the width shows only that loading worked. The error after
    // the file's removal is what proves that the same entry is read again.
    writeFile("figuras/007.jpg", jpegOf(150));
    chooseEntry(6);
    EXPECT_EQ(Form2->Image1->Picture().Width(), 80);
    EXPECT_TRUE(errors.empty());
    removeFile("figuras/007.jpg");
    chooseEntry(6);
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file figuras/007.jpg."});
}

namespace {

struct Damage {
    const char* name;
    // Makes the damaged file from the good one; null means that the file is removed instead.
    std::string (*bytes)(const std::string& good);
    const char* errorPrefix;  // "" : shown without an error
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

// The picture with other dimensions written into its frame header.
std::string withFrameSize(const std::string& jpeg, int height, int width)
{
    std::string b = jpeg;
    // Looks for the first baseline (C0) or progressive (C2) frame marker. After its two bytes come
    // two of length and one of precision, so height starts at offset 5 and width at 7, high byte
    // first: 60000 is written as EA 60. The bound i + 8 keeps the last write inside the string,
    // and without a marker the bytes come back unchanged.
    for (std::size_t i = 0; i + 8 < b.size(); ++i)
        if (uint8_t(b[i]) == 0xFF && (uint8_t(b[i + 1]) == 0xC0 || uint8_t(b[i + 1]) == 0xC2)) {
            b[i + 5] = char(height >> 8), b[i + 6] = char(height & 0xFF);
            b[i + 7] = char(width >> 8), b[i + 8] = char(width & 0xFF);
            break;
        }
    return b;
}

const Damage damages[] = {
    {"missing", nullptr, "Cannot open file figuras/025.jpg."},
    {"empty", [](const std::string&) { return std::string(); }, "JPEG error #"},
    {"not_a_jpeg", [](const std::string&) { return std::string("GIF89a this is no picture at all"); }, "JPEG error #"},
    {"cut_in_its_header", [](const std::string& g) { return g.substr(0, 40); }, "JPEG error #"},
    {"zero_height_in_its_frame", [](const std::string& g) { return withFrameSize(g, 0, 80); }, "JPEG error #"},
    {"huge_dimensions", [](const std::string& g) { return withFrameSize(g, 60000, 60000); }, "JPEG error #"},
};

} // namespace

class EntryDisplayFailures : public EntryDisplay, public ::testing::WithParamInterface<Damage> {};

TEST_P(EntryDisplayFailures, OneReportAndTheDeviceKeepsThePreviousEntry)
{
    const Damage& d = GetParam();
    // The file is damaged before the device opens, but this shows only when entry 24 is chosen, as
    // pictures are read on display.
    if (d.bytes) writeFile("figuras/025.jpg", d.bytes(jpegOf(25)));
    else removeFile("figuras/025.jpg");
    openDevice();
    // Puts a good entry on the screen first, so that there is a previous one to keep.
    chooseEntry(6);
    ASSERT_TRUE(errors.empty());
    chooseEntry(24);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start, which makes it a prefix test; the error
    // number that follows may vary.
    EXPECT_EQ(errors[0].rfind(d.errorPrefix, 0), 0u) << errors[0];
    EXPECT_EQ(errors[0].back(), '.');
    EXPECT_EQ(errorCaption, Application->Title());
    expectShowing(6);
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), 24) << "the list already shows the new choice";
    EXPECT_TRUE(Form2->Timer6->Enabled());

    // Through the redisplay: one report, not one per tick while the report is up.
    errors.clear();
    // Writing the index shows nothing by itself, so the only report can come from the redisplay
    // armed below.
    Form2->ListBox1->setItemIndex(6);
    Form2->ListBox1->setItemIndex(24);
    Form2->Timer8->setEnabled(true);
    // A second holds 64 ticks, enough to reveal a timer that stays enabled after a failure.
    advance(1000);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(Form2->Timer8->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Files, EntryDisplayFailures, ::testing::ValuesIn(damages),
                         [](const auto& test) { return std::string(test.param.name); });

// A picture that is no file (a pipe nobody writes, a folder) or a sparse file of 4 GB (the start
// marker, a hole, a real picture at its end): the pipe held the device for ever and the sparse
// file froze it for 19 s; each is a file that cannot be opened, reported at once.
TEST_F(EntryDisplay, PictureFilesThatAreNoFilesAreReportedAtOnce)
{
    using namespace std::chrono_literals;
    const std::string good = jpegOf(25);
    const std::string path = "figuras/025.jpg";
    openDevice();
    for (const testfiles::NotAFile& n : testfiles::NotFiles) {
        const char* what = n.what;
        // Each round starts from entry 6 shown without trouble, so the check at the end concerns
        // this round's failure alone.
        chooseEntry(6);
        removeFile(path);
        // The first two bytes, the start marker, are handed over separately, so the rest of the
        // picture begins at offset 2.
        n.place(path, {0xFF, 0xD8}, std::vector<unsigned char>(good.begin() + 2, good.end()));
        errors.clear();
        {
            // If the device waits on the pipe for more than five seconds, the guard releases it,
            // so the test fails with a message instead of hanging.
            testfiles::ReleaseIfStuck guard(5s, [&] { testfiles::NamedPipe::releaseAt(path); });
            chooseEntry(24);
            EXPECT_FALSE(guard.fired()) << what << ": the device waited";
        }
        EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file figuras/025.jpg."}) << what;
        expectShowing(6);
    }
}

TEST_F(EntryDisplay, BeforeAnyEntryAFailureLeavesTheScreenEmpty)
{
    // The whole folder goes, so even the first entry has no picture and there is no earlier one to
    // fall back on.
    removeFile("figuras");
    openDevice();
    chooseEntry(0);
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file figuras/001.jpg."});
    EXPECT_TRUE(Form2->Image1->Picture().Empty());
    EXPECT_EQ(Form2->Edit1->Text(), "");
    EXPECT_EQ(lamps(), (std::array<TColor, 5>{clBlue, clBlue, clBlue, clBlue, clBlue}));
}

TEST_F(EntryDisplay, PicturesOfOtherOriginAndSizeAreShownAtTheirOwnSize)
{
    struct Row {
        const char* fixture;
        int width, height;
        bool error;
    };
    const Row rows[] = {
        {"testorig.jpg", 227, 149, false}, {"testprog.jpg", 227, 149, false}, {"testimgint.jpg", 227, 149, false},
        {"testimgari.jpg", 227, 149, false}, {"monkey12.jpg", 0, 0, true},
    };
    openDevice();
    for (const Row& r : rows) {
        errors.clear();
        writeFile("figuras/010.jpg", readSourceFile(std::string("tests/fixtures/jpeg/") + r.fixture));
        // Brings back an 80 px picture before each fixture. The failing row relies on it: its
        // expected width is 80, not the 227 of the fixture before.
        chooseEntry(0);
        chooseEntry(9);
        EXPECT_EQ(errors.size(), r.error ? 1u : 0u) << r.fixture;
        if (r.error) {
            EXPECT_EQ(errors[0].rfind("JPEG error #", 0), 0u);
            EXPECT_EQ(Form2->Image1->Width(), 80) << "the previous picture stays";
        } else {
            EXPECT_EQ(Form2->Image1->Width(), r.width) << r.fixture;
            EXPECT_EQ(Form2->Image1->Height(), r.height) << r.fixture;
            // The top left corner stays put, so a larger picture grows to the right and downwards.
            EXPECT_EQ(Form2->Image1->Left(), 46);
            EXPECT_EQ(Form2->Image1->Top(), 96);
        }
    }
}

TEST_F(EntryDisplay, AnUnchangedLabelCostsNoRepaint)
{
    openDevice();
    chooseEntry(3);
    advance(16);
    // Taken after the tick that copied the new label, so the repaint for that change is already
    // counted.
    const int before = Form2->Label1->repaintCount();
    advance(1000);
    EXPECT_EQ(Form2->Label1->repaintCount(), before);
}

// Timer7 costs no wake-up while there is nothing to copy, and still follows every change within
// one system tick, on the grid it has ticked on since the window was created at 0 ms.
TEST_F(EntryDisplay, TheMirrorSleepsWhileTheLabelIsCurrentAndFollowsWithinATick)
{
    std::vector<double> ticks;
    // The original handler is kept and called from the new one, so the mirror goes on working
    // while the times of its ticks are noted.
    const auto handler = Form2->Timer7->OnTimer;
    Form2->Timer7->OnTimer = [&](platform::TObject* s) {
        ticks.push_back(clock.nowMs());
        handler(s);
    };
    openDevice();
    chooseEntry(3);
    advance(16);
    EXPECT_TRUE(Form2->Timer7->sleeping());
    EXPECT_TRUE(Form2->Timer7->Enabled());
    // The different waits put the change at different places between two ticks, and the long one
    // shows that the timer stays asleep.
    for (const double idle : {0.0, 3.0, 5000.0}) {
        ticks.clear();
        advance(idle);
        EXPECT_TRUE(ticks.empty()) << "asleep for " << idle << " ms";
        const double changed = clock.nowMs();
        // Moving on by one entry gives a text that differs from the label each time; an equal text
        // would leave nothing to copy.
        chooseEntry(Form2->ListBox1->ItemIndex() + 1);
        EXPECT_NE(Form2->Label1->Caption(), Form2->Edit1->Text()) << "not before Timer7's tick";
        // Exactly one tick period, which holds exactly one point of the grid from wherever it
        // starts.
        advance(15.625);
        EXPECT_EQ(Form2->Label1->Caption(), Form2->Edit1->Text());
        ASSERT_EQ(ticks.size(), 1u) << "changed at " << changed << " ms";
        EXPECT_GT(ticks[0], changed);
        // Times 1000 turns milliseconds into microseconds, where the period is the whole number
        // 15625. A tick at 31.25 ms gives 31250, which leaves no remainder.
        EXPECT_DOUBLE_EQ(std::fmod(ticks[0] * 1000, 15625), 0) << "on the system tick grid: " << ticks[0];
        EXPECT_TRUE(Form2->Timer7->sleeping());
    }
}

TEST_F(EntryDisplay, TheDeviceGoesOnUnderTheErrorReport)
{
    openDevice();
    removeFile("figuras/003.jpg");
    std::vector<TColor> lensUnderTheBox;
    // While the report is up, a second passes; the lights keep blinking and nothing is reported twice.
    platform::setErrorReportHook([&](const std::string&, const std::string& text) {
        errors.push_back(text);
        // The clock is moved on from inside the hook, so these five steps of 200 ms pass while the
        // failed redisplay has not yet returned.
        for (int i = 0; i < 5; ++i) {
            advance(200);
            lensUnderTheBox.push_back(Form2->Shape11->brushColor());
        }
    });
    Form2->ListBox1->setItemIndex(2);
    Form2->Timer8->setEnabled(true);
    // The report comes up within this call, so the hook's own steps run nested in it.
    advance(16);
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file figuras/003.jpg."});
    // One sample after each step: the change from lit to dim shows that the lens timer ran on
    // during the report.
    EXPECT_EQ(lensUnderTheBox, (std::vector<TColor>{LensLight.Lit, LensLight.Lit, LensLight.Lit, LensLight.Dim, LensLight.Dim}));
}
