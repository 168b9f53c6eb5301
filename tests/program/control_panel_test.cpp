// The panel squares on the open device: effect first, colour toggle, modal dialogs, exit, read-me.
#include "app/Unit1.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "support/FakeOpener.h"
#include "support/PanelFixture.h"
#include "viewer/Unit2.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <tuple>

#include <unistd.h>

using namespace platform;

namespace {

// The table below holds these values rather than pointers to controls, because it is built before
// a test runs; squareOf and dialogOf look up the live forms when called.
enum class Square { Search, Gallery, About };

struct Opening {
    const char* name;
    Square square;
    TMouseButton button;
    // The effects in order from the release of the button until the dialog has closed, not just
    // those heard while it is open.
    std::vector<std::string> effectsAfter;
    // GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const Opening& o, std::ostream* os) { *os << o.name; }
};

const Opening openings[] = {
    {"search_by_the_left_button", Square::Search, TMouseButton::mbLeft, {"sons/bleep2.wav"}},
    {"search_by_the_right_button", Square::Search, TMouseButton::mbRight, {"sons/bleep2.wav"}},
    {"gallery_by_the_left_button", Square::Gallery, TMouseButton::mbLeft, {"sons/bleep2.wav"}},
    {"gallery_by_the_middle_button", Square::Gallery, TMouseButton::mbMiddle, {"sons/bleep2.wav"}},
    {"about_by_the_left_button", Square::About, TMouseButton::mbLeft, {"sons/bleep2.wav", "sons/pikachu.wav"}},
    {"about_by_the_right_button", Square::About, TMouseButton::mbRight, {"sons/bleep2.wav", "sons/pikachu.wav"}},
};

TShape& squareOf(Square s)
{
    return s == Square::Search ? *Form2->Shape13 : s == Square::Gallery ? *Form2->Shape14 : *Form2->Shape16;
}

TForm* dialogOf(Square s)
{
    // The branches of a conditional need one common type, so two of the forms are cast to the base
    // and the third converts by itself.
    return s == Square::Search ? static_cast<TForm*>(Form4) : s == Square::Gallery ? static_cast<TForm*>(Form6) : Form3;
}

class PanelOpening : public PanelTest, public ::testing::WithParamInterface<Opening> {};

using Panel = PanelTest;

// The light chain's three lamps, as one state.
std::tuple<TColor, TColor, TColor> lights()
{
    // Returned as a tuple so that a std::set can order and count the distinct states of the chain.
    return {Form2->Shape7->brushColor(), Form2->Shape8->brushColor(), Form2->Shape9->brushColor()};
}

} // namespace

TEST_P(PanelOpening, EffectFirstThenAquaWhileItsDialogIsOpenAndBlueOnceClosed)
{
    const Opening& o = GetParam();
    openDevice();
    // Opening the device may leave effects in the list, and the comparisons below want only those
    // of the square.
    effects.clear();
    std::vector<TColor> squareAtEffects;
    // The observer still fills effects, which the later checks read, and also notes the square's
    // colour at the moment of each effect. That pairing is what proves the order of sound and
    // colour.
    platform::setEffectObserver([&](const std::string& path) {
        effects.push_back(path);
        squareAtEffects.push_back(squareOf(o.square).brushColor());
    });
    std::vector<std::string> effectsWhileOpen;
    TColor whileOpen = clBlack;
    bool viewerStillVisible = false;
    // The callback runs while the dialog is up, so it copies what it sees into locals for the
    // checks after the release. It has to ask the dialog to close, or the modal loop would not
    // end.
    release(squareOf(o.square), [&](TForm& f) {
        effectsWhileOpen = effects;
        whileOpen = squareOf(o.square).brushColor();
        viewerStillVisible = Form2->Visible();
        f.closeRequested();
    }, o.button);
    EXPECT_EQ(opened, std::vector<TForm*>{dialogOf(o.square)});
    // Holds for the About square too: its second sound, pikachu.wav, is absent while the dialog is
    // open and appears only in effectsAfter.
    EXPECT_EQ(effectsWhileOpen, std::vector<std::string>{"sons/bleep2.wav"});
    EXPECT_EQ(whileOpen, clAqua);
    EXPECT_TRUE(viewerStillVisible);
    EXPECT_FALSE(dialogOf(o.square)->Visible());
    EXPECT_EQ(squareOf(o.square).brushColor(), clBlue);
    EXPECT_EQ(effects, o.effectsAfter);
    // An assertion, since front() and back() below need at least one element.
    ASSERT_FALSE(squareAtEffects.empty());
    EXPECT_EQ(squareAtEffects.front(), clBlue) << "the effect comes before the colour toggle";
    if (o.square == Square::About) {
        EXPECT_EQ(squareAtEffects.back(), clBlue) << "the second effect after the closing";
    }
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Squares, PanelOpening, ::testing::ValuesIn(openings),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Panel, ColourToggleTurnsAnyOtherColourBlue)
{
    openDevice();
    // From red the opening toggle gives blue, not aqua. A second toggle on closing would turn that
    // blue into aqua, so the final blue shows that closing sets blue whatever the colour was.
    Form2->Shape13->setBrushColor(clRed);
    TColor whileOpen = clBlack;
    release(*Form2->Shape13, [&](TForm& f) {
        whileOpen = Form2->Shape13->brushColor();
        f.closeRequested();
    });
    EXPECT_EQ(whileOpen, clBlue);
    EXPECT_EQ(Form2->Shape13->brushColor(), clBlue);
}

TEST_F(Panel, LeftButtonCountsWhereverItIsReleasedOtherButtonsOnlyOverTheSquare)
{
    openDevice();
    // The last argument false releases the button outside the square. The left button still opens
    // the dialog; the right and middle ones below do nothing there.
    release(*Form2->Shape13, [](TForm& f) { f.closeRequested(); }, TMouseButton::mbLeft, false);
    EXPECT_EQ(opened, std::vector<TForm*>{Form4});
    // Cleared so that the two releases that follow are judged on their own.
    opened.clear();
    effects.clear();
    release(*Form2->Shape13, [](TForm& f) { f.closeRequested(); }, TMouseButton::mbRight, false);
    release(*Form2->Shape14, [](TForm& f) { f.closeRequested(); }, TMouseButton::mbMiddle, false);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(effects.empty());
}

TEST_F(Panel, LightsAndTheEntryLampGoOnUnderADialog)
{
    openDevice();
    // Choosing an entry is what starts the entry lamp blinking, so it must come before the dialog
    // opens.
    chooseEntry(24);
    std::set<std::tuple<TColor, TColor, TColor>> chainStates;
    std::set<TColor> entryLamp;
    release(*Form2->Shape16, [&](TForm& f) {
        // Twelve steps of 200 ms let 2.4 seconds pass with the dialog still open. Sets drop
        // repeats, so the checks ask which states occurred, not in what order or for how long.
        for (int step = 0; step < 12; ++step) {
            advance(200);
            chainStates.insert(lights());
            entryLamp.insert(Form2->Shape10->brushColor());
        }
        f.closeRequested();
    });
    // More than two distinct states means that the chain really moves on; one blinking as a whole
    // would give just two.
    EXPECT_GT(chainStates.size(), 2u);
    EXPECT_EQ(entryLamp, (std::set<TColor>{clMaroon, clRed}));
}

TEST_F(Panel, ExitEndsTheProgramWithoutASound)
{
    openDevice();
    effects.clear();
    // No callback is passed because no dialog is expected to open.
    release(*Form2->Shape15);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(effects.empty());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Form2->Shape15->brushColor(), clAqua) << "toggled before the window closed";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Panel, ReadmeOpensTheReadMeInTheDesktopsViewerEachTime)
{
    // Stands in for the desktop's opener and records each call's arguments and folder. It has to
    // exist before the pad is released.
    FakeOpener opener;
    openDevice();
    effects.clear();
    release(*Form2->Shape18);
    release(*Form2->Shape18, {}, TMouseButton::mbRight);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(effects, (std::vector<std::string>{"sons/bleep1.wav", "sons/bleep1.wav"}));
    EXPECT_EQ(Form2->Shape18->brushColor(), clGreen);
    // The opener is awaited because its calls need not be complete when release returns.
    const auto calls = opener.waitForCalls(2);
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& c : calls) {
        // The name is passed as a relative path, so it finds the read-me only if the opener starts
        // in the program's folder; the next check covers that. Both folders are made canonical,
        // since one may be spelt through a link.
        EXPECT_EQ(c.arguments, std::vector<std::string>{"readme.txt"});
        EXPECT_EQ(std::filesystem::canonical(c.workingFolder), std::filesystem::canonical(scratch));
    }
    EXPECT_TRUE(errors.empty());
}

// Whatever stands in place of the read-me, the pad reports it as a file that cannot be opened,
// after its sound, and the opener is never started.
TEST_F(Panel, ReadmeThatIsNotThereToReadIsReported)
{
    namespace fs = std::filesystem;
    // Each make runs in the scratch folder after the old readme.txt has been removed, so it starts
    // from an empty place; the missing case therefore does nothing.
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    std::vector<Case> cases = {
        {"missing", [] {}},
        {"a folder", [] { fs::create_directory("readme.txt"); }},
        {"a dangling link", [] { fs::create_symlink("gone.txt", "readme.txt"); }},
        {"a named pipe", [] { testfiles::NamedPipe("readme.txt"); }},
    };
    // Root reads whatever its mode says.
    if (::geteuid() != 0)
        cases.push_back({"without the right to read it", [] {
                             // Deleting a file takes rights on its folder, not on the file, so the
                             // removal after the loop still clears this one.
                             std::ofstream("readme.txt") << "words";
                             fs::permissions("readme.txt", fs::perms::none);
                         }});
    FakeOpener opener;
    openDevice();
    for (const Case& c : cases) {
        // This removes whatever the last case left: a file, an empty folder, a pipe, or a link
        // itself rather than its target. It is no error if nothing is there.
        fs::remove("readme.txt");
        c.make();
        errors.clear();
        effects.clear();
        release(*Form2->Shape18);
        EXPECT_EQ(effects, std::vector<std::string>{"sons/bleep1.wav"}) << c.what;
        EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file readme.txt."}) << c.what;
        EXPECT_TRUE(opened.empty()) << c.what;
    }
    // A link to a regular file, as the launcher makes it, is handed on.
    fs::remove("readme.txt");
    std::ofstream("elsewhere.txt") << "words";
    fs::create_symlink("elsewhere.txt", "readme.txt");
    // Drops the report of the last case, so that the empty list below speaks for the link alone.
    errors.clear();
    release(*Form2->Shape18);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(opener.waitForCalls(1).size(), 1u) << "only the readable read-me reached the opener";
}
