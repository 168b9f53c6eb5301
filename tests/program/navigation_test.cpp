/*
 * Drives the four navigation buttons of the main form through simulated clicks and checks the list
 * selection, the displayed texts and the sound effects that result. A table of situations feeds
 * one parameterised test, which brings the device into a starting state, presses one button and
 * compares the outcome. The selection is checked straight after the press, the texts only after a
 * further advance of 16, because the redisplay comes later than the move. Separate tests cover the
 * label, several presses before one tick, and a release away from the button.
 */
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"
#include "support/ProgramFixture.h"
#include "viewer/Unit2.h"

#include <string>

using namespace platform;

namespace {

enum class Before { Start, Selected0, Selected24, Selected149, ClearedAt0 };
enum class Button { Back, Next, First, Last };

// One row of the table: the state before the press, the button, and what must hold afterwards.
struct Situation {
    const char* name;
    Before before;
    Button button;
    int selectedAfter;     // -1: nothing highlighted
    const char* shownAfter;  // Edit1 once the redisplay has run; "" : nothing shown
    const char* effect;
    friend void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }
};

// List indexes count from 0 while the shown numbers count from 1, so Next from index 24 gives
// index 25 and the text "026 - Raichu ", whose trailing space is part of the exact comparison.
// Back and Next expect bleep.wav even when the selection cannot move; First and Last expect
// bleep1.wav. Clearing the selection leaves the last text standing, hence -1 together with "001 -
// Bulbasaur".
const Situation situations[] = {
    {"next_in_the_middle", Before::Selected24, Button::Next, 25, "026 - Raichu ", "sons/bleep.wav"},
    {"back_in_the_middle", Before::Selected24, Button::Back, 23, "024 - Arbok", "sons/bleep.wav"},
    {"back_at_the_first_clears", Before::Selected0, Button::Back, -1, "001 - Bulbasaur", "sons/bleep.wav"},
    {"next_at_the_last_is_refused", Before::Selected149, Button::Next, 149, "150 - Mewtwo", "sons/bleep.wav"},
    {"first_at_the_first", Before::Selected0, Button::First, 0, "001 - Bulbasaur", "sons/bleep1.wav"},
    {"last_at_the_last", Before::Selected149, Button::Last, 149, "150 - Mewtwo", "sons/bleep1.wav"},
    {"next_after_start", Before::Start, Button::Next, 1, "002 - Ivysaur", "sons/bleep.wav"},
    {"back_after_start", Before::Start, Button::Back, -1, "", "sons/bleep.wav"},
    // The caret's own value now selects it: first right after start shows entry 001.
    {"first_after_start", Before::Start, Button::First, 0, "001 - Bulbasaur", "sons/bleep1.wav"},
    {"last_after_start", Before::Start, Button::Last, 149, "150 - Mewtwo", "sons/bleep1.wav"},
    {"next_after_clearing", Before::ClearedAt0, Button::Next, 1, "002 - Ivysaur", "sons/bleep.wav"},
    {"back_after_clearing", Before::ClearedAt0, Button::Back, -1, "001 - Bulbasaur", "sons/bleep.wav"},
    {"first_after_clearing", Before::ClearedAt0, Button::First, 0, "001 - Bulbasaur", "sons/bleep1.wav"},
    {"last_after_clearing", Before::ClearedAt0, Button::Last, 149, "150 - Mewtwo", "sons/bleep1.wav"},
};

class Navigation : public ProgramTest, public ::testing::WithParamInterface<Situation> {
protected:
    TSpeedButton* button(Button b) const
    {
        switch (b) {
        case Button::Back: return Form2->SpeedButton1;
        case Button::Next: return Form2->SpeedButton2;
        case Button::First: return Form2->SpeedButton5;
        case Button::Last: return Form2->SpeedButton6;
        }
        // Reached only for a value outside the enumeration; the test dereferences the result, so a
        // new button needs its own case.
        return nullptr;
    }
    void arrange(Before b)
    {
        switch (b) {
        case Before::Start: break;
        case Before::Selected0: chooseEntry(0); break;
        case Before::Selected24: chooseEntry(24); break;
        case Before::Selected149: chooseEntry(149); break;
        case Before::ClearedAt0:
            chooseEntry(0);
            // Back at index 0 removes the highlight, as the row back_at_the_first_clears expects.
            click(*Form2->SpeedButton1);
            advance(16);
            break;
        }
        // Lets the redisplay of the arranged state run first, so that the texts checked later come
        // from the press under test.
        advance(16);
        effects.clear();
        // The entry lamp's state is checked afresh below.
        Form2->Timer6->setEnabled(false);
    }
};

} // namespace

TEST_P(Navigation, EachSituation)
{
    const Situation& s = GetParam();
    openDevice();
    arrange(s.before);
    // What the device looked like when the effect was asked for.
    const int selectedBefore = Form2->ListBox1->selectedIndex();
    // Neither an index nor -1, so the comparison fails if the observer is never called; the lamp
    // flag starts as true for the same reason.
    int selectedAtEffect = -2;
    bool lampAtEffect = true;
    platform::setEffectObserver([&](const std::string& path) {
        effects.push_back(path);
        selectedAtEffect = Form2->ListBox1->selectedIndex();
        lampAtEffect = Form2->Timer6->Enabled();
    });
    click(*button(s.button));
    // Compares the whole list, so a second effect fails as surely as a missing one.
    EXPECT_EQ(effects, std::vector<std::string>{s.effect});
    EXPECT_EQ(selectedAtEffect, selectedBefore) << "the effect is the first step";
    EXPECT_FALSE(lampAtEffect) << "the effect is the first step";
    EXPECT_TRUE(Form2->Timer6->Enabled()) << "the entry lamp starts in every case";
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), s.selectedAfter);
    advance(16);
    EXPECT_EQ(Form2->Edit1->Text(), s.shownAfter);
    EXPECT_EQ(Form2->Label1->Caption(), s.shownAfter);
    EXPECT_FALSE(Form2->Timer8->Enabled());
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, Navigation, ::testing::ValuesIn(situations),
                         [](const auto& test) { return std::string(test.param.name); });

using NavigationSteps = ProgramTest;

TEST_F(NavigationSteps, BackAndNextSetTheLabelToTheEntryShownBeforeTheMove)
{
    openDevice();
    chooseEntry(10);
    advance(16);
    Form2->Label1->setCaption("stale");
    Form2->SpeedButton2Click(Form2->SpeedButton2);
    // Index 10 is entry 011, the one left behind by the move to index 11. No time has advanced, so
    // the handler itself set this text.
    EXPECT_EQ(Form2->Label1->Caption(), "011 - Metapod");
    Form2->Label1->setCaption("stale");
    Form2->SpeedButton6Click(Form2->SpeedButton6);
    EXPECT_EQ(Form2->Label1->Caption(), "stale") << "first and last leave the label alone";
}

TEST_F(NavigationSteps, SeveralPressesBeforeTheTickShowOnlyTheLast)
{
    openDevice();
    chooseEntry(10);
    int reads = 0;
    // Counts picture changes from here on, after the entry was chosen.
    Form2->Image1->Picture().OnChange = [&] { ++reads; };
    effects.clear();
    for (int i = 0; i < 3; ++i) click(*Form2->SpeedButton2);
    EXPECT_EQ(effects.size(), 3u);
    advance(16);
    EXPECT_EQ(reads, 1);
    // Three steps from index 10 end at 13, shown as 014.
    EXPECT_EQ(Form2->Edit1->Text(), "014 - Kakuna");
}

TEST_F(NavigationSteps, APressCountsWhenReleasedOverTheButton)
{
    openDevice();
    TSpeedButton& next = *Form2->SpeedButton2;
    next.mouseDown(TMouseButton::mbLeft, {}, 3, 3);
    // Opening the device may have left effects of its own, so only the last one is looked at.
    EXPECT_TRUE(effects.empty() || effects.back() != "sons/bleep.wav");
    next.mouseUp(TMouseButton::mbLeft, {}, 40, 40, false);
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), -1) << "released elsewhere: no click";
    click(next);
    // With nothing highlighted, Next goes to index 1, not 0, as in next_after_start.
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), 1);
}
