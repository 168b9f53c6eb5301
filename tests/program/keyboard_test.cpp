// The device and its dialogs from the keyboard alone: Tab and Shift+Tab in reading order, Enter and
// Space as the mouse, the gallery's arrows, the dotted focus mark.
#include "catalogue/GalleryTable.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "sound/Unit7.h"
#include "support/FakeOpener.h"
#include "support/PanelFixture.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"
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

// Shift+Tab goes the same round backwards.
TEST_F(Keyboard, ShiftTabGoesRoundTheOpenDeviceBackwards)
{
    openDevice();
    ASSERT_TRUE(hasFocusInWindow(*Form2->Image2)) << "the face keeps the keyboard from the first show";
    const std::vector<TControl*> stops = viewerStops();  // the face is the fourth
    std::vector<TControl*> backward(stops.rend() - 3, stops.rend());
    backward.insert(backward.end(), stops.rbegin(), stops.rend() - 3);
    EXPECT_EQ(names(walk(UserKey::ShiftTab, backward.size())), names(backward));
}

// Closed, the face is the one stop: the list and the boxes beyond the edge take no keyboard, so
// the keys that would change the entry unseen reach nothing.
TEST_F(Keyboard, TheClosedDeviceHasTheKeyboardOnItsFaceAndNothingBeyondItsEdgeHearsAKey)
{
    showViewer();
    ASSERT_TRUE(hasFocusInWindow(*Form2->Image2)) << "at start";
    for (UserKey k : {UserKey::Tab, UserKey::ShiftTab, UserKey::Down, UserKey::Right, UserKey::Up}) {
        pressKey(*Form2, k);
        EXPECT_TRUE(hasFocusInWindow(*Form2->Image2));
    }
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), -1) << "Down reached the list";
    for (TControl* c : {static_cast<TControl*>(Form2->ListBox1), static_cast<TControl*>(Form2->Edit2), static_cast<TControl*>(Form2->Edit3)}) {
        SCOPED_TRACE(c->Name);
        EXPECT_FALSE(c->canTakeFocus());
        c->setFocus();
        EXPECT_FALSE(hasFocusInWindow(*c)) << "the program cannot hand it the keyboard either";
    }
}

// Wherever the keyboard was, closing the device (by mouse or key) leaves it on the face, in one
// step: no stop between hears it on the way.
TEST_F(Keyboard, ClosingTheDeviceFromAnyStopPutsTheKeyboardOnTheFace)
{
    openDevice();
    for (TControl* stop : viewerStops()) {
        SCOPED_TRACE(stop->Name);
        ASSERT_TRUE(tabTo(*stop));
        int focusMoves = 0;
        QObject::connect(qApp, &QApplication::focusChanged, Form2->widget(), [&] { ++focusMoves; });
        doubleClick(*Form2->Image2);
        ASSERT_FALSE(Form2->DeviceOpen);
        QObject::disconnect(qApp, &QApplication::focusChanged, Form2->widget(), nullptr);
        EXPECT_TRUE(hasFocusInWindow(*Form2->Image2));
        EXPECT_LE(focusMoves, 1);
        pressKey(*Form2, UserKey::Enter);
        advance(200);
        ASSERT_TRUE(Form2->DeviceOpen) << "Enter on the face opened it again";
    }
}

// Every stop of every window in its Tab order, the device closed and open: each lies inside its
// window, and the mark it shows is seen there, within the control or just round it.
TEST_F(Keyboard, EveryTabStopLiesInsideItsWindowAndShowsAMark)
{
    // The search's edit shows its caret steadily, not blinking.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    Form7->RadioGroup1->setItemIndex(1);
    Form7->Button1->setEnabled(true);
    TForm2& f = *Form2;
    struct Case {
        const char* state;
        TForm* window;
        std::vector<TControl*> stops;  // from the first, Tab after Tab, round to the first again
    };
    const Case cases[] = {
        {"closed", Form2, {f.Image2}},
        {"open", Form2, {f.Image2, f.Shape13, f.Shape14, f.Shape15, f.Shape16, f.Shape19, f.Shape20, f.Shape18,
                         f.SpeedButton1, f.SpeedButton2, f.SpeedButton5, f.SpeedButton6, f.ListBox1, f.Edit2, f.Edit3}},
        {"search", Form4, {Form4->Edit1, Form4->Button1}},
        {"gallery", Form6, {Form6->Button1, Form6->Image[0]}},
        {"about", Form3, {Form3->Button1, Form3->Label6}},
        {"music", Form7, {Form7->Button1, Form7->Button2, Form7->RadioGroup1}},
    };
    showViewer();
    chooseEntry(0);
    advance(16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        if (std::string(c.state) == "open") {
            doubleClick(*Form2->Image2);
            advance(200);
        }
        TForm& window = *c.window;
        window.Show();
        window.widget()->activateWindow();
        QApplication::processEvents();
        const QRect client(0, 0, window.ClientWidth(), window.ClientHeight());
        // The radio group's keyboard is on its chosen item.
        const auto holds = [&](const TControl* stop) {
            QWidget* w = window.widget()->focusWidget();
            return w && (w == stop->widget() || stop->widget()->isAncestorOf(w));
        };
        for (TControl* stop : c.stops) {
            SCOPED_TRACE(stop->Name);
            ASSERT_TRUE(holds(stop));
            const QRect bounds = QRect(stop->widget()->mapTo(window.widget(), QPoint(0, 0)), stop->widget()->size());
            EXPECT_TRUE(client.contains(bounds)) << "beyond the window's edge";
            const QImage marked = grab(window);
            QWidget* had = window.widget()->focusWidget();
            had->clearFocus();
            const QImage plain = grab(window);
            had->setFocus(Qt::TabFocusReason);
            QRect changed;
            int pixels = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    if (plain.pixel(x, y) != marked.pixel(x, y)) {
                        changed |= QRect(x, y, 1, 1);
                        ++pixels;
                    }
            EXPECT_GE(pixels, 8) << "no mark to be seen";
            EXPECT_TRUE(bounds.adjusted(-2, -2, 2, 2).contains(changed))
                << "the mark at " << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
            pressKey(window, UserKey::Tab);
        }
        EXPECT_TRUE(holds(c.stops.front())) << "round to the first again";
        if (c.window != Form2) window.Hide();
    }
    QApplication::setCursorFlashTime(flash);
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

// Esc in a dialog, wherever its keyboard is, closes it as its close box does: the same closing
// steps, the same sounds, the same state left behind.
TEST_F(Keyboard, EscClosesEachDialogAsItsCloseBoxDoes)
{
    openDevice();
    chooseEntry(10);
    advance(16);
    TForm2& f = *Form2;
    struct Case {
        TShape* square;
        TForm* dialog;
        std::function<void()> whileOpen;  // what the user did before closing
    };
    const Case cases[] = {
        {f.Shape13, Form4, [] { typeKeys(*Form4->Edit1, "pika"); }},
        {f.Shape14, Form6, [] { pressKey(*Form6, UserKey::Tab); }},
        {f.Shape16, Form3, [] { pressKey(*Form3, UserKey::Tab); }},
        {f.Shape19, Form7, [] { Form7->RadioGroup1->userSelect(2); }},
    };
    struct Outcome {
        std::vector<std::string> effects;
        TColor square;
        int selected;
        bool redisplay, visible;
        std::string searchText, tune;
        bool operator==(const Outcome&) const = default;
    };
    auto closeBy = [&](const Case& c, bool esc) {
        Form4->Edit1->setText("");
        Form7->RadioGroup1->setItemIndex(-1);
        f.MediaPlayer1->setFileName("");
        effects.clear();
        int result = mrNone;
        release(*c.square, [&](TForm& d) {
            c.whileOpen();
            if (esc) pressKey(d, UserKey::Escape);
            else d.closeRequested();
            result = d.ModalResult();
        });
        EXPECT_EQ(result, mrCancel) << (esc ? "Esc" : "the close box");
        advance(16);
        return Outcome{effects, c.square->brushColor(), f.ListBox1->selectedIndex(), f.Timer8->Enabled(),
                       c.dialog->Visible(), Form4->Edit1->Text(), f.MediaPlayer1->FileName()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog->Caption());
        const Outcome byCloseBox = closeBy(c, false);
        const Outcome byEsc = closeBy(c, true);
        EXPECT_EQ(byEsc, byCloseBox);
        EXPECT_FALSE(byEsc.visible);
        if (c.dialog != Form7) {
            EXPECT_EQ(byEsc.square, clBlue) << "its square blue again";
        }
    }
    EXPECT_EQ(opened.size(), 8u);
    EXPECT_TRUE(errors.empty());
}

// In "Som" the arrows go round the tunes and choose the one they reach, as the classic group does,
// whether or not one was chosen; the choice names the file and enables OK, as a click does.
TEST_F(Keyboard, TheMusicDialogsArrowsChooseTheTune)
{
    openDevice();
    Form7->Show();
    Form7->widget()->activateWindow();
    ASSERT_TRUE(hasFocusInWindow(*Form7->Button2)) << "OK is disabled: the keyboard starts on Cancelar";
    pressKey(*Form7, UserKey::Tab);
    struct Step {
        UserKey key;
        int chosen;  // the tune's item afterwards
    };
    const Step steps[] = {
        {UserKey::Down, 1}, {UserKey::Right, 2}, {UserKey::Down, 3}, {UserKey::Down, 0},  // round at the end
        {UserKey::Up, 3}, {UserKey::Left, 2}, {UserKey::Up, 1},
    };
    for (const Step& s : steps) {
        pressKey(*Form7, s.key);
        EXPECT_EQ(Form7->RadioGroup1->ItemIndex(), s.chosen);
        EXPECT_EQ(Form2->MediaPlayer1->FileName(), MusicTrackTable[std::size_t(s.chosen)].FileName);
        EXPECT_TRUE(Form7->Button1->Enabled());
        QWidget* item = Form7->widget()->focusWidget();
        EXPECT_TRUE(item && Form7->RadioGroup1->widget()->isAncestorOf(item) && item->property("checked").toBool())
            << "the keyboard moves with the choice";
    }
    Form7->Hide();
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
              testfiles::readFile(std::filesystem::path(TALVERO_SOURCE_DIR) / "resources" / GalleryIconFile(62)));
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
    const Case cases[] = {{Form2->Shape13, 2}, {Form2->SpeedButton5, 3}, {Form2->Image2, 4}};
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
