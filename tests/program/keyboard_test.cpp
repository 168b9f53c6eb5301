// The device and its dialogs from the keyboard alone: Tab and Shift+Tab in reading order, Enter and
// Space as the mouse, the gallery's arrows, the dotted focus mark.
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "sound/Unit7.h"
#include "support/FakeOpener.h"
#include "support/PanelFixture.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"
#include "tools/GalleryIcons.h"
#include "viewer/Unit2.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace platform;

namespace {

using Keyboard = PanelTest;

// The control of `among` that has the keyboard in its window; null when none has.
TControl* focused(std::initializer_list<TControl*> among)
{
    for (TControl* c : among)
        if (hasFocusInWindow(*c)) return c;
    return nullptr;
}

std::vector<TControl*> viewerStops()
{
    TForm2& f = *Form2;
    return {f.ListBox1, f.Edit2, f.Edit3, f.Image2, f.Shape13, f.Shape14, f.Shape15, f.Shape16,
            f.Shape19, f.Shape20, f.Shape18, f.SpeedButton1, f.SpeedButton2, f.SpeedButton5, f.SpeedButton6};
}

std::string names(const std::vector<TControl*>& controls)
{
    std::string s;
    for (TControl* c : controls) s += (c ? c->Name : std::string("(none)")) + " ";
    return s;
}

// Where Tab (or Shift+Tab) goes, `count` times from the control that has the keyboard now.
std::vector<TControl*> walk(UserKey k, std::size_t count)
{
    std::vector<TControl*> all = viewerStops();
    std::vector<TControl*> seen;
    for (std::size_t i = 0; i < count; ++i) {
        pressKey(*Form2, k);
        TControl* now = nullptr;
        for (TControl* c : all)
            if (hasFocusInWindow(*c)) now = c;
        seen.push_back(now);
    }
    return seen;
}

// Tabs until `c` has the keyboard; false if a whole round did not reach it.
[[nodiscard]] bool tabTo(const TControl& c)
{
    for (int i = 0; i < 100 && !hasFocusInWindow(c); ++i) pressKey(c, UserKey::Tab);
    return hasFocusInWindow(c);
}

} // namespace

TEST_F(Keyboard, TabReachesTheOpenDeviceInReadingOrderAfterTheNumberedStopsAndShiftTabGoesBack)
{
    openDevice();
    ASSERT_TRUE(hasFocusInWindow(*Form2->Image2)) << "the list lay out of sight: the face has had the keyboard";
    const std::vector<TControl*> stops = viewerStops();
    const auto face = std::find(stops.begin(), stops.end(), Form2->Image2);
    std::vector<TControl*> forward(face + 1, stops.end());
    forward.insert(forward.end(), stops.begin(), face + 1);
    EXPECT_EQ(names(walk(UserKey::Tab, forward.size())), names(forward));

    std::vector<TControl*> backward(forward.rbegin() + 1, forward.rend());
    backward.push_back(Form2->Image2);
    EXPECT_EQ(names(walk(UserKey::ShiftTab, backward.size())), names(backward));
}

// Beyond the window's edge a control is neither seen nor clickable, and Tab passes it by, the
// numbered stops too: the face is the closed device's one stop.
TEST_F(Keyboard, TheClosedDeviceTabsToItsFaceAndNothingBeyondItsEdge)
{
    showViewer();
    const std::vector<TControl*> closed = {Form2->Image2, Form2->Image2};
    EXPECT_EQ(names(walk(UserKey::Tab, closed.size())), names(closed));
    EXPECT_EQ(names(walk(UserKey::ShiftTab, 1)), names({Form2->Image2}));
}

TEST_F(Keyboard, TheFaceOpensAndClosesByEnterOrSpaceAsByItsDoubleClick)
{
    showViewer();
    ASSERT_TRUE(tabTo(*Form2->Image2));
    pressKey(*Form2, UserKey::Enter);
    EXPECT_EQ(Form2->Width(), 389);
    EXPECT_EQ(Form2->Left(), 130);
    EXPECT_TRUE(Form2->SpeedButton1->Visible());
    advance(200);
    ASSERT_TRUE(Form2->DeviceOpen);
    EXPECT_TRUE(hasFocusInWindow(*Form2->Image2)) << "the face keeps the keyboard as the window widens";
    pressKey(*Form2, UserKey::Space);
    EXPECT_FALSE(Form2->DeviceOpen);
    EXPECT_EQ(Form2->Width(), 209);
    EXPECT_EQ(Form2->Left(), 229);
}

// Each control's key does what its mouse event does, with the same effect and colours.
TEST_F(Keyboard, EnterAndSpaceActAsTheMouseOnEveryControlOfTheDevice)
{
    FakeOpener opener;
    openDevice();
    chooseEntry(24);
    advance(16);
    struct Case {
        TControl* control;
        UserKey key;
        TForm* dialog;                    // shown modally, or none
        std::vector<std::string> effects;
        int itemIndex;                    // the list's afterwards
    };
    TForm2& f = *Form2;
    const Case cases[] = {
        {f.Shape13, UserKey::Enter, Form4, {"sons/bleep2.wav"}, 24},
        {f.Shape14, UserKey::Space, Form6, {"sons/bleep2.wav"}, 24},
        {f.Shape16, UserKey::Enter, Form3, {"sons/bleep2.wav", "sons/pikachu.wav"}, 24},
        {f.Shape19, UserKey::Space, Form7, {"sons/bleep1.wav"}, 24},
        {f.Shape20, UserKey::Enter, nullptr, {"sons/bleep1.wav"}, 24},
        {f.Shape18, UserKey::Space, nullptr, {"sons/bleep1.wav"}, 24},
        {f.SpeedButton2, UserKey::Enter, nullptr, {"sons/bleep.wav"}, 25},
        {f.SpeedButton1, UserKey::Space, nullptr, {"sons/bleep.wav"}, 24},
        {f.SpeedButton6, UserKey::Enter, nullptr, {"sons/bleep1.wav"}, 149},
        {f.SpeedButton5, UserKey::Space, nullptr, {"sons/bleep1.wav"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->Name);
        ASSERT_TRUE(tabTo(*c.control));
        effects.clear();
        opened.clear();
        auto* square = dynamic_cast<TShape*>(c.control);
        const TColor before = square ? square->brushColor() : clDefault;
        TColor whileOpen = clDefault;
        platform::setModalHook([&](TForm& d) {
            opened.push_back(&d);
            whileOpen = square ? square->brushColor() : clDefault;
            d.closeRequested();
        });
        pressKey(f, c.key);
        advance(16);
        EXPECT_EQ(effects, c.effects);
        EXPECT_EQ(opened, c.dialog ? std::vector<TForm*>{c.dialog} : std::vector<TForm*>{});
        if (c.dialog && c.dialog != Form7) {
            EXPECT_EQ(whileOpen, clAqua) << "aqua exactly while its dialog is open";
        }
        if (square) {
            EXPECT_EQ(square->brushColor(), before);
        }
        EXPECT_EQ(f.ListBox1->ItemIndex(), c.itemIndex);
    }
    EXPECT_EQ(opener.waitForCalls(1).size(), 1u) << "the read-me pad handed readme.txt on";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Keyboard, TheExitSquareEndsTheProgramByEnter)
{
    openDevice();
    ASSERT_TRUE(tabTo(*Form2->Shape15));
    effects.clear();
    pressKey(*Form2, UserKey::Enter);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(effects.empty());
}

// Holding a key down does not repeat the act, as holding a button does not.
TEST_F(Keyboard, AHeldKeyActsOnce)
{
    openDevice();
    chooseEntry(10);
    ASSERT_TRUE(tabTo(*Form2->SpeedButton2));
    pressKey(*Form2, UserKey::Enter);
    pressKey(*Form2, UserKey::Enter, true);
    pressKey(*Form2, UserKey::Space, true);
    EXPECT_EQ(Form2->ListBox1->ItemIndex(), 11);
}

// The mouse closes the device while a square of the right half has the keyboard: the square is
// now beyond the edge, so the keyboard moves on and Enter no longer reaches the panel.
TEST_F(Keyboard, AControlThatGoesBeyondTheEdgeHandsTheKeyboardOn)
{
    platform::setModalHook([this](TForm& d) {
        opened.push_back(&d);
        d.closeRequested();
    });
    openDevice();
    ASSERT_TRUE(tabTo(*Form2->Shape13));
    doubleClick(*Form2->Image2);
    ASSERT_FALSE(Form2->DeviceOpen);
    TForm2& f = *Form2;
    TControl* now = focused({f.Shape13, f.ListBox1, f.Edit2, f.Edit3, f.Image2, f.Shape18, f.SpeedButton1, f.SpeedButton2, f.SpeedButton5});
    EXPECT_EQ(now, f.Image2) << (now ? now->Name : "none");
    Form2->Shape13->act();
    EXPECT_TRUE(opened.empty()) << "a square beyond the edge does not act";
}

TEST_F(Keyboard, TheGallerysArrowsChooseAnIconAndEnterOrSpaceSavesIt)
{
    Form6->Show();
    auto icon = [](int n) { return Form6->Image[std::size_t(n - 1)]; };
    ASSERT_TRUE(hasFocusInWindow(*Form6->Button1)) << "Sair keeps the first stop";
    pressKey(*Form6, UserKey::Tab);
    ASSERT_TRUE(hasFocusInWindow(*icon(1)));
    struct Step {
        UserKey key;
        int then;  // the icon chosen afterwards
    };
    const Step steps[] = {
        {UserKey::Left, 1}, {UserKey::Up, 1},          // the grid's edges hold
        {UserKey::Right, 2}, {UserKey::Down, 14},      // 12 to a row
        {UserKey::Down, 26}, {UserKey::Down, 38}, {UserKey::Down, 50}, {UserKey::Down, 62}, {UserKey::Down, 74},
        {UserKey::Down, 74}, {UserKey::Right, 75}, {UserKey::Up, 63}, {UserKey::Left, 62},
    };
    for (const Step& s : steps) {
        pressKey(*Form6, s.key);
        EXPECT_TRUE(hasFocusInWindow(*icon(s.then))) << "expected icon " << s.then;
    }
    pressKey(*Form6, UserKey::Enter);
    EXPECT_EQ(testfiles::readFile("save/062.ico"),
              testfiles::readFile(std::filesystem::path(TALVERO_SOURCE_DIR) / "resources" / testfiles::galleryIconResource(62)));
    pressKey(*Form6, UserKey::Right);
    pressKey(*Form6, UserKey::Space);
    EXPECT_TRUE(std::filesystem::exists("save/063.ico"));
    EXPECT_TRUE(errors.empty());

    // One stop for all 84: Tab leaves the grid, and comes back to the icon last chosen.
    pressKey(*Form6, UserKey::Tab);
    EXPECT_TRUE(hasFocusInWindow(*Form6->Button1));
    pressKey(*Form6, UserKey::ShiftTab);
    EXPECT_TRUE(hasFocusInWindow(*icon(63)));
    Form6->Hide();
}

TEST_F(Keyboard, TheAboutLinkOpensTheUpdatePageByEnterAndKeepsItsColour)
{
    FakeOpener opener;
    Form3->Show();
    ASSERT_TRUE(hasFocusInWindow(*Form3->Button1));
    const TColor colour = Form3->Label6->Font().color;
    pressKey(*Form3, UserKey::Tab);
    ASSERT_TRUE(hasFocusInWindow(*Form3->Label6));
    pressKey(*Form3, UserKey::Enter);
    const auto calls = opener.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments.at(0).rfind("http://", 0), 0u);
    EXPECT_TRUE(Form3->Visible()) << "the box stays open";
    EXPECT_EQ(Form3->Label6->Font().color, colour);
    Form3->Hide();
}

// The dotted mark inverts every other pixel of a ring inside the control; nothing else changes.
TEST_F(Keyboard, TheFocusedControlShowsTheDottedFocusRectangleAndNothingElse)
{
    openDevice();
    struct Case {
        TControl* control;
        int inset;
    };
    const Case cases[] = {{Form2->Shape13, 2}, {Form2->SpeedButton5, 3}, {Form2->Image2, 0}};
    // Only the active window shows where its keyboard is.
    Form2->widget()->activateWindow();
    QApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->Name);
        const QImage plain = grab(*c.control);
        ASSERT_TRUE(tabTo(*c.control));
        QImage marked = grab(*c.control);
        ASSERT_EQ(marked.size(), plain.size());
        const QRect ring = QRect(0, 0, c.control->Width(), c.control->Height()).adjusted(c.inset, c.inset, -c.inset, -c.inset);
        int dots = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const bool onRing = ring.contains(x, y) && (x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom());
                const QRgb want = onRing && (x + y) % 2 == 0 ? (plain.pixel(x, y) ^ 0x00FFFFFFu) : plain.pixel(x, y);
                ASSERT_EQ(marked.pixel(x, y) & 0xFFFFFFu, want & 0xFFFFFFu) << "at " << x << "," << y;
                dots += onRing && (x + y) % 2 == 0;
            }
        EXPECT_GT(dots, 8);
        pressKey(*Form2, UserKey::Tab);
        EXPECT_EQ(grab(*c.control), plain) << "the mark goes with the focus";
    }
}

namespace {
void eachControl(TWinControl& parent, const std::function<void(TControl&)>& f)
{
    for (TControl* c : parent.Controls()) {
        f(*c);
        if (auto* w = dynamic_cast<TWinControl*>(c)) eachControl(*w, f);
    }
}
} // namespace

// Whatever our own controls do on a click, a release or a double-click, their keys do too: each
// wired mouse event has its key act, of its own kind. Qt's own buttons, edits, list and radio group
// bring their keys with them.
TEST_F(Keyboard, EveryMouseEventOfOurOwnControlsHasItsKeyAct)
{
    int acting = 0;
    for (TForm* form : std::initializer_list<TForm*>{Form2, Form3, Form4, Form6, Form7}) {
        eachControl(*form, [&](TControl& c) {
            if (dynamic_cast<TButton*>(&c) || dynamic_cast<TEdit*>(&c) || dynamic_cast<TListBox*>(&c) ||
                dynamic_cast<TRadioGroup*>(&c))
                return;
            const TKeyAct want = c.OnDblClick ? TKeyAct::kaDblClick
                                 : c.OnMouseUp ? TKeyAct::kaMouseUp
                                 : c.OnClick   ? TKeyAct::kaClick
                                               : TKeyAct::kaNone;
            EXPECT_EQ(c.KeyAct(), want) << form->Name << "." << c.Name;
            acting += want != TKeyAct::kaNone;
        });
    }
    EXPECT_EQ(acting, 12 + GalleryIconCount + 1) << "the device's twelve, the icons and the About link";
}
