// Layout tables: each row fills its window's member and binds its handlers; the components die
// newest first and take their widgets with them.
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Layout.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The window most tests build. Its pointers start null and are filled from sampleRows by the
// constructor, and its handlers append to `heard`, so a single comparison shows which of them ran,
// in what order and with which arguments.
class TSampleForm : public TForm {
public:
    TSampleForm();
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    std::array<TImage*, 2> Icons{};
    TTimer* Timer1 = nullptr;

    // What the handlers heard, in order.
    std::vector<std::string> heard;
    void Label1Click(TObject* Sender) { heard.push_back("click " + Sender->Name); }
    // Shared by both icons and told apart by N, which counts from 1: the element at index 1, named
    // IconB, is heard as "click IconB 2".
    void IconNClick(TObject* Sender, int N) { heard.push_back("click " + Sender->Name + " " + std::to_string(N)); }
    void Panel1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
    {
        heard.push_back("up " + std::to_string(X) + "," + std::to_string(Y));
    }
    void Timer1Timer(TObject*) { heard.push_back("tick"); }
    void FormCreate(TObject*) { heard.push_back("create"); }
    // Action is the caller's variable: the answer goes back through the reference.
    void FormClose(TObject*, TCloseAction& Action)
    {
        heard.push_back("close");
        Action = TCloseAction::caNone;
    }
};

const FormSpec sampleSpec = {.caption = "Amostra", .clientWidth = 100, .clientHeight = 60, .border = TBorderStyle::bsDialog};

#define M(member) TALVERO_MEMBER(TSampleForm, member)
// Order matters: Panel1 comes first because the image and the label name it as their parent, and a
// row whose parent is not yet built is refused. The icons name no parent. The timer is off, so its
// 100 ms interval adds no tick of its own to `heard`.
const ControlRow<TSampleForm> sampleRows[] = {
    {M(Panel1), .left = 0, .top = 0, .width = 100, .height = 60, .onMouseUp = &TSampleForm::Panel1MouseUp},
    {M(Image1), .left = 4, .top = 4, .width = 32, .height = 32, .parent = &TSampleForm::Panel1, .picture = "MAINICON.ico"},
    {M(Label1), .left = 40, .top = 4, .parent = &TSampleForm::Panel1, .caption = "texto", .onClick = &TSampleForm::Label1Click},
    {TALVERO_ELEMENT(TSampleForm, Icons, 0, IconA), .left = 40, .top = 20, .width = 8, .height = 8, .onClickN = &TSampleForm::IconNClick},
    {TALVERO_ELEMENT(TSampleForm, Icons, 1, IconB), .left = 50, .top = 20, .width = 8, .height = 8, .onClickN = &TSampleForm::IconNClick},
    {M(Timer1), .interval = 100, .enabled = false, .onTimer = &TSampleForm::Timer1Timer},
};

const FormLayout<TSampleForm> sampleLayout = {
    .rows = sampleRows, .onCreate = &TSampleForm::FormCreate, .onClose = &TSampleForm::FormClose};

// The table is applied in the constructor's body, after the member initialisers: run any earlier,
// the `= nullptr` defaults would wipe out the pointers it had filled in.
TSampleForm::TSampleForm() : TForm(sampleSpec, "SampleForm")
{
    buildLayout(*this, sampleLayout);
}

// A form whose table is given by the test.
class TBareForm : public TForm {
public:
    explicit TBareForm(const std::vector<ControlRow<TBareForm>>& rows);
    TPanel* Panel1 = nullptr;
    TLabel* Label1 = nullptr;
    TTimer* Timer1 = nullptr;
    // These three do nothing. They give a row something to bind to an event its control does not
    // have, which compiles because the handler's signature is right.
    void Timer1Click(TObject*) {}
    void Label1Timer(TObject*) {}
    void Timer1KeyPress(TObject*, char&) {}
};

TBareForm::TBareForm(const std::vector<ControlRow<TBareForm>>& rows) : TForm(sampleSpec, "BareForm")
{
    buildLayout(*this, FormLayout<TBareForm>{.rows = rows});
}

// The row at fault must come first in `rows`, since the test looks for the first row's name in the
// message.
struct BadTable {
    const char* what;
    std::vector<ControlRow<TBareForm>> rows;
};
#undef M

} // namespace

TEST(Layout, EveryRowFillsItsMemberWithItsKindAndPlace)
{
    TSampleForm f;
    ASSERT_NE(f.Panel1, nullptr);
    ASSERT_NE(f.Image1, nullptr);
    ASSERT_NE(f.Label1, nullptr);
    ASSERT_NE(f.Timer1, nullptr);
    EXPECT_EQ(f.Image1->Name, "Image1");
    EXPECT_EQ(f.Image1->Parent(), f.Panel1);
    EXPECT_EQ(f.Label1->Caption(), "texto");
    // The name is the macro's last argument, not the array's name, so each element has its own.
    EXPECT_EQ(f.Icons[0]->Name, "IconA");
    EXPECT_EQ(f.Icons[1]->Left(), 50);
    EXPECT_EQ(f.Timer1->Interval(), 100u);
    // The image and the label; the icons lie within the panel's area but their rows give it no
    // parent, so they do not count.
    EXPECT_EQ(f.Panel1->Controls().size(), 2u);
}

// The panel is older than the images on it: were it destroyed first, each image would unlink
// itself from freed memory (the address sanitizer build sees that).
TEST(Layout, ComponentsDieNewestFirstAndTakeTheirWidgets)
{
    auto f = std::make_unique<TSampleForm>();
    // A QPointer turns null when its widget is destroyed, so it can be asked after the form has
    // gone.
    QPointer<QWidget> image = f->Image1->widget();
    QPointer<QWidget> panel = f->Panel1->widget();
    QPointer<QWidget> window = f->widget();
    f.reset();
    EXPECT_TRUE(image.isNull());
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(window.isNull());
}

TEST(Layout, AChildThatOutlivesItsParentIsLeftWithoutOne)
{
    TSampleForm f;
    // The test holds both controls itself, so it can destroy the panel while the label on it lives
    // on.
    auto panel = std::make_unique<TPanel>(&f, "Loose");
    auto child = std::make_unique<TLabel>(panel.get(), "Orphan");
    QPointer<QWidget> childWidget = child->widget();
    panel.reset();
    EXPECT_EQ(child->Parent(), nullptr);
    // A QWidget deletes its child widgets with it, so this one survives only if it was detached
    // before the panel's widget went. With no parent left to delete it, the label has to do so, as
    // checked last.
    ASSERT_FALSE(childWidget.isNull());
    EXPECT_EQ(childWidget->parentWidget(), nullptr);
    child.reset();
    EXPECT_TRUE(childWidget.isNull());
}

TEST(Layout, RowsAndTheWindowCallTheirOwnHandlers)
{
    TSampleForm f;
    // The events are called directly, with no event loop or real input. The second icon goes
    // before the first, so `heard` must follow the calls and not the table.
    f.Label1->OnClick(f.Label1);
    f.Icons[1]->OnClick(f.Icons[1]);
    f.Icons[0]->OnClick(f.Icons[0]);
    f.Panel1->OnMouseUp(f.Panel1, TMouseButton::mbRight, {}, 7, 9);
    f.Timer1->OnTimer(f.Timer1);
    f.OnCreate(&f);
    // Starts as something other than caNone, so the check below proves that the handler's answer
    // came back.
    TCloseAction action = TCloseAction::caHide;
    f.OnClose(&f, action);
    EXPECT_EQ(f.heard, (std::vector<std::string>{"click Label1", "click IconB 2", "click IconA 1", "up 7,9", "tick", "create",
                                                 "close"}));
    EXPECT_EQ(action, TCloseAction::caNone);
    // Rows without a handler leave the event empty.
    EXPECT_FALSE(f.Image1->OnClick);
    // The panel's row binds only onMouseUp: one bound event does not fill the others.
    EXPECT_FALSE(f.Panel1->OnClick);
    EXPECT_FALSE(f.OnShow);
}

// Mistakes a table can make that the compiler cannot see stop the window's building with the row's name.
TEST(Layout, ARowTheBuildingCannotHonourNamesItself)
{
#define M(member) TALVERO_MEMBER(TBareForm, member)
    // In the first case Panel1 is still null when Label1's row asks for it. The others bind a
    // handler to an event that the member's control does not offer.
    const BadTable cases[] = {
        {"panel after its control", {{M(Label1), .parent = &TBareForm::Panel1}, {M(Panel1)}}},
        {"click on a timer", {{M(Timer1), .onClick = &TBareForm::Timer1Click}}},
        {"timer event on a label", {{M(Label1), .onTimer = &TBareForm::Label1Timer}}},
        {"key press on a timer", {{M(Timer1), .onKeyPress = &TBareForm::Timer1KeyPress}}},
    };
#undef M
    for (const auto& c : cases) {
        try {
            TBareForm f(c.rows);
            // Reached only if the table was accepted. An exception other than a logic_error is not
            // caught here and fails the test too.
            ADD_FAILURE() << c.what << ": built";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.rows.front().name), std::string::npos) << c.what << ": " << e.what();
        }
    }
}
