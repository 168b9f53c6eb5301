// What a screen reader finds through the desktop's accessibility interface: names, roles, relations,
// states, the actions and what they do, and nothing of the decoration.
#include "catalogue/Version.h"
#include "support/FakeOpener.h"
#include "support/PanelFixture.h"

#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

using namespace platform;

using Accessibility = PanelTest;

namespace {

// Qt owns and caches the interface, so callers must not delete it. The result can be null.
QAccessibleInterface* reader(const TControl& c)
{
    return QAccessible::queryAccessibleInterface(c.widget());
}

std::string nameOf(const TControl& c)
{
    QAccessibleInterface* a = reader(c);
    return a ? a->text(QAccessible::Name).toStdString() : "<none>";
}

// False when the control has no interface, has no action interface, or has one that does not list
// the press. A hidden control can therefore be asked without a check beforehand.
bool offersPress(const TControl& c)
{
    QAccessibleInterface* a = reader(c);
    QAccessibleActionInterface* act = a ? a->actionInterface() : nullptr;
    return act && act->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// As a screen reader presses: the act comes from the event loop, after the call has returned.
void press(const TControl& c)
{
    // Neither pointer is checked, so the control must have an action interface. The action is sent
    // whether or not it is offered, which the closed-panel row below relies on.
    reader(c)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
}

// Every name a window's children read, depth first.
void namesUnder(QAccessibleInterface* node, std::vector<std::string>& out)
{
    // Each name goes in before those of its own children, and the node passed in is not listed
    // itself. Names are added to what out already holds.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* c = node->child(i);
        // A child without an interface is skipped together with whatever lies beneath it.
        if (!c) continue;
        out.push_back(c->text(QAccessible::Name).toStdString());
        namesUnder(c, out);
    }
}

} // namespace

// What a screen reader finds of each control, the device closed and then open on 025: its role,
// its name, its value, the label it is named by (or the box a label names), whether it is shown
// (SHOWING and VISIBLE, or neither) and whether it offers a press. Hidden, or beyond the closed
// device's edge, a control is neither shown nor pressable.
TEST_F(Accessibility, NamesRolesRelationsAndStatesClosedAndOpen)
{
    constexpr auto button = QAccessible::PushButton, graphic = QAccessible::Graphic;
    constexpr auto label = QAccessible::StaticText, box = QAccessible::EditableText;
    // What is expected of a control in one state of the device. The closed and open values sit
    // side by side in a row, so a name that changes, such as Abrir and Fechar, shows at a glance.
    struct Phase {
        const char* name;
        bool shown, press;
    };
    // The relation runs both ways, so a pair of rows has to agree: Edit2 names Label7 in
    // labelledBy, and Label7 names Edit2 in labelFor. Left null, a relation is expected to be
    // absent, not merely ignored.
    struct Row {
        TControl* control;
        QAccessible::Role role;
        Phase closed, open;
        const char* value = nullptr;        // when open
        TControl* labelledBy = nullptr;
        TControl* labelFor = nullptr;
    };
    TForm2& f = *Form2;
    // The open column holds for entry 024 by index, which is 025 - Pikachu. Choosing another entry
    // in the test means changing the picture, list, box and lamp values here.
    const Row rows[] = {
        {f.Image2, button, {"Abrir", true, true}, {"Fechar", true, true}},
        {f.Shape18, button, {"Readme", false, false}, {"Readme", true, true}},
        {f.SpeedButton1, button, {"Voltar", false, false}, {"Voltar", true, true}},
        {f.SpeedButton2, button, {"Avançar", false, false}, {"Avançar", true, true}},
        {f.Image1, graphic, {"", false, false}, {"025 - Pikachu", true, false}},
        {f.ListBox1, QAccessible::List, {"", false, false}, {"025 - Pikachu", true, false}},
        {f.Label7, label, {"Tipo :", false, false}, {"Tipo :", true, false}, nullptr, nullptr, f.Edit2},
        {f.Edit2, box, {"Tipo :", false, false}, {"Tipo :", true, false}, "Eletrico", f.Label7},
        {f.Label8, label, {"Evolui para :", false, false}, {"Evolui para :", true, false}, nullptr, nullptr, f.Edit3},
        {f.Edit3, box, {"Evolui para :", false, false}, {"Evolui para :", true, false}, "Raichu", f.Label8},
        {f.Shape1, graphic, {"Poder: azul", false, false}, {"Poder: amarelo", true, false}},
        {f.Shape5, graphic, {"Especial: azul", false, false}, {"Especial: vermelho", true, false}},
        {f.Shape13, button, {"Procurar", false, false}, {"Procurar", true, true}},
        {f.Shape14, button, {"Rezo-ziviro", false, false}, {"Rezo-ziviro", true, true}},
        {f.Shape15, button, {"Sair", false, false}, {"Sair", true, true}},
        {f.Shape16, button, {"Sobre", false, false}, {"Sobre", true, true}},
        {f.Shape19, button, {"Som - Ligar", false, false}, {"Som - Ligar", true, true}},
        {f.Shape20, button, {"Som - Desligar", false, false}, {"Som - Desligar", true, true}},
        {f.SpeedButton5, button, {"Primeiro", false, false}, {"Primeiro", true, true}},
        {f.SpeedButton6, button, {"Ultimo", false, false}, {"Ultimo", true, true}},
    };
    // Gives the object behind the first relation of the kind asked for, or null when there is
    // none. Further relations of the same kind would not be noticed.
    auto related = [](QAccessibleInterface* a, QAccessible::Relation r) -> QObject* {
        const auto relations = a->relations(r);
        return relations.isEmpty() ? nullptr : relations.first().first->object();
    };
    // Runs the whole table for one phase. A failed ASSERT in here leaves only the lambda, so the
    // test still goes on to the next phase.
    auto check = [&](const char* phase, bool open) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(phase) + " " + r.control->Name);
            const Phase& p = open ? r.open : r.closed;
            QAccessibleInterface* a = reader(*r.control);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), r.role);
            EXPECT_EQ(nameOf(*r.control), p.name);
            // Qt keeps one invisible flag, the reverse of what the table states, hence the
            // negation.
            EXPECT_EQ(!a->state().invisible, p.shown) << "SHOWING and VISIBLE";
            EXPECT_EQ(offersPress(*r.control), p.press);
            // Stricter than the press check: a control that is not shown may offer no action of
            // any kind.
            if (!p.shown) {
                EXPECT_TRUE(a->actionInterface()->actionNames().isEmpty()) << "not even the focus";
            }
            if (open && r.value) {
                EXPECT_EQ(a->text(QAccessible::Value).toStdString(), r.value);
            }
            // Label asks which object labels this one, Labelled which object this one labels. Both
            // are compared by widget pointer, and null matches only when no relation exists.
            EXPECT_EQ(related(a, QAccessible::Label), r.labelledBy ? r.labelledBy->widget() : nullptr) << "labelled by";
            EXPECT_EQ(related(a, QAccessible::Labelled), r.labelFor ? r.labelFor->widget() : nullptr) << "label for";
        }
    };
    // The closed phase has to come first, since it expects lamps still blue and a picture without
    // a name, as they are before any entry is chosen.
    showViewer();
    check("closed", false);
    openDevice();
    chooseEntry(24);
    check("open", true);
}

// The list's items are its entries, the chosen one selected and in view, the rest scrolled away.
TEST_F(Accessibility, TheListsItemsAreItsEntriesWithTheChosenOneSelected)
{
    openDevice();
    chooseEntry(24);
    QAccessibleInterface* list = reader(*Form2->ListBox1);
    // Stops on a wrong count, because the rows below reach up to index 149.
    ASSERT_EQ(list->childCount(), 150);
    struct Row {
        int index;
        const char* name;
        bool selected, inView;
    };
    // Indexes count from zero and the printed numbers from one, so index 24 is 025. The chosen
    // entry is set against both ends of the list, which are too far away to be in view with it.
    const Row rows[] = {{24, "025 - Pikachu", true, true}, {0, "001 - Bulbasaur", false, false},
                        {149, "150 - Mewtwo", false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QAccessibleInterface* item = list->child(r.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), r.name);
        EXPECT_EQ(item->state().selected, r.selected);
        // An entry scrolled away still exists as an item and is only marked offscreen, so a reader
        // can walk through the whole list.
        EXPECT_EQ(!item->state().offscreen, r.inView);
        // Parent and index must lead back to where the item was found, or a reader moving from
        // item to item would lose its place.
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), r.index);
    }
    EXPECT_FALSE(list->child(24)->rect().isEmpty()) << "where the entry is drawn";
    // One past the last entry gives null instead of an item.
    EXPECT_EQ(list->child(150), nullptr);
    // -1 means no entry is chosen. The item is fetched again afterwards, so the check sees the
    // state as it is now.
    Form2->ListBox1->setItemIndex(-1);
    EXPECT_FALSE(list->child(24)->state().selected);
}

// The boxes take the keyboard by Tab, either way, without selecting their text: a reader hears the
// box and its text once, with no selection coming and going.
TEST_F(Accessibility, ABoxTakesTheKeyboardWithoutSelectingItsText)
{
    openDevice();
    chooseEntry(0);
    // One box is entered forwards and the other backwards, covering both reasons that Tab can
    // give.
    for (auto [reason, box] : {std::pair{Qt::TabFocusReason, Form2->Edit2}, std::pair{Qt::BacktabFocusReason, Form2->Edit3}}) {
        QFocusEvent in(QEvent::FocusIn, reason);  // what the window hands the box on Tab
        // sendEvent delivers at once, so the box has handled the focus before its text is read.
        // Qt's own line edit selects everything on a focus that comes by Tab, which is what must
        // not happen here.
        QApplication::sendEvent(box->widget(), &in);
        QAccessibleTextInterface* text = reader(*box)->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->selectionCount(), 0) << box->Name;
        // The end offset is exclusive, so 0 to characterCount() covers the whole text.
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), box->Text());
    }
}

// A line drawn in pieces reads as one text, and the pieces are left out; a window is described by
// what it shows, never by the hint it keeps for its controls.
TEST_F(Accessibility, SplitLinesReadAsOneAndWindowsDescribeWhatTheyShow)
{
    // The first control carries the reading of the whole line; pieces lists the others, which must
    // be absent from the window's children.
    struct Line {
        TControl* first;
        const char* reads;
        std::vector<TControl*> pieces;
    };
    TForm3& about = *Form3;
    const Line lines[] = {
        {about.Label2, "Talvero Versão 3.01", {about.Label3}},
        {about.Label1, "Copyright \xC2\xA9 2003 Vuma Software.",
         {about.Label7, about.Label8, about.Label9, about.Label10, about.Label11, about.Label12}},
        {about.Address[0], "suporte.talvero@correio.example.org",
         {about.Address.begin() + 1, about.Address.end()}},
        {Form1->Label4, "Vuma \xC2\xA9 2002-2003", {Form1->Label5, Form1->Label6, Form1->Label7, Form1->Label3}},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.reads);
        EXPECT_EQ(nameOf(*l.first), l.reads);
        QAccessibleInterface* window = reader(*l.first->Parent());
        // indexOfChild gives -1 for a control outside the tree. The first piece must be found by
        // the same call, so the -1 expected of the others cannot come from asking the wrong
        // window.
        EXPECT_NE(window->indexOfChild(reader(*l.first)), -1);
        for (TControl* piece : l.pieces) EXPECT_EQ(window->indexOfChild(reader(*piece)), -1) << piece->Name;
    }
    struct Described {
        TForm* form;
        const char* description;
    };
    // An empty description is the expected result for Form6 although it keeps a hint, as the icon
    // check after this loop shows.
    for (const Described& d : {Described{Form1, "Talvero Versão 3.1"}, Described{Form6, ""}, Described{Form2, ""}})
        EXPECT_EQ(reader(*d.form)->text(QAccessible::Description).toStdString(), d.description) << d.form->Name;
    EXPECT_EQ(Form6->Image[14]->tooltipText(), "Fearow") << "the hint still serves the icon without one";
}

TEST_F(Accessibility, TheFaceIsNamedByWhatItsDoubleClickDoes)
{
    showViewer();
    EXPECT_EQ(nameOf(*Form2->Image2), "Abrir");
    doubleClick(*Form2->Image2);
    // The opened face is read after the clock has moved on; once closed again, its name is
    // expected to have changed at once.
    advance(200);
    EXPECT_EQ(nameOf(*Form2->Image2), "Fechar");
    doubleClick(*Form2->Image2);
    EXPECT_EQ(nameOf(*Form2->Image2), "Abrir");
}

// The picture takes its name with its picture: one that fails to load keeps both as they were.
TEST_F(Accessibility, ThePictureIsNamedByTheEntryItShows)
{
    openDevice();
    // Before the first choice there is no entry to name, and the picture reads as empty.
    EXPECT_EQ(nameOf(*Form2->Image1), "");
    chooseEntry(0);
    EXPECT_EQ(nameOf(*Form2->Image1), "001 - Bulbasaur");
    // Removed only after entry 0 is on show, so there is a picture and a name to keep. Index 1
    // loads 002.jpg, and its failure has to leave exactly one error and the old name.
    removeFile("figuras/002.jpg");
    chooseEntry(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(nameOf(*Form2->Image1), "001 - Bulbasaur");
}

// Its rating is not carried by colour alone: each lamp reads its colour in words.
TEST_F(Accessibility, RatingLampsReadTheirHintAndColourInWords)
{
    openDevice();
    TForm2& f = *Form2;
    // The lamp has a colour, and so a full reading, even when no entry has been chosen.
    EXPECT_EQ(nameOf(*f.Shape1), "Poder: azul") << "before the first entry";
    chooseEntry(24);  // 025 - Pikachu
    EXPECT_EQ(nameOf(*f.Shape1), "Poder: amarelo");
    EXPECT_EQ(nameOf(*f.Shape2), "Ataque: vermelho");
    EXPECT_EQ(nameOf(*f.Shape4), "Velocidade: amarelo");
    // A second entry shows that the words follow the lamp: Shape1 goes from amarelo to verde,
    // while its hint, Poder, stays the same.
    chooseEntry(4);  // 005 - Charmeleon
    EXPECT_EQ(nameOf(*f.Shape1), "Poder: verde");
    EXPECT_EQ(nameOf(*f.Shape3), "Defesa: amarelo");
    EXPECT_EQ(nameOf(*f.Shape5), "Especial: amarelo");
    EXPECT_EQ(reader(*f.Shape1)->role(), QAccessible::Graphic);
}

// The lights, the pad's dead arms, the lamps' letters and the never-shown copy of the label are not
// read; nor is any control read by its identifier.
TEST_F(Accessibility, DecorationAndTheHiddenCopyAreNotAnnounced)
{
    openDevice();
    chooseEntry(24);
    advance(16);
    QAccessibleInterface* viewer = reader(*Form2);
    ASSERT_NE(viewer, nullptr);
    TForm2& f = *Form2;
    // The list type is spelled out because the controls are of different classes, from which no
    // common pointer type would be deduced.
    for (TControl* quiet : std::initializer_list<TControl*>{f.Shape6, f.Shape7, f.Shape8, f.Shape9, f.Shape10,
                                                            f.Shape11, f.Shape12, f.SpeedButton3, f.SpeedButton4,
                                                            f.Edit1, f.Label2, f.Label6}) {
        SCOPED_TRACE(quiet->Name);
        EXPECT_EQ(viewer->indexOfChild(reader(*quiet)), -1);
    }
    // The counterpart to the loop above: a control that is read is found by the same call, so -1
    // there does mean left out.
    EXPECT_NE(viewer->indexOfChild(reader(*f.Shape13)), -1);

    // Used with regex_match, which needs the whole name to fit: "Shape13" is caught, while a
    // caption that merely contains such a word is not.
    const std::regex identifier("(Shape|Image|SpeedButton|Edit|Label|ListBox|Panel|Bevel|Button)[0-9]+");
    for (TForm* form : std::initializer_list<TForm*>{Form1, Form2, Form3, Form4, Form6, Form7}) {
        std::vector<std::string> names;
        namesUnder(reader(*form), names);
        for (const std::string& n : names) EXPECT_FALSE(std::regex_match(n, identifier)) << form->Name << " reads " << n;
        // Only the viewer has an entry chosen, so the count is made there alone.
        if (form == Form2) {
            EXPECT_EQ(std::count(names.begin(), names.end(), "025 - Pikachu"), 4)
                << "the list, its item, the label on the screen and the picture; not the hidden copy";
        }
    }
}

// Every action the tree offers does what its key or click does: one row an action, then what the
// user sees of it.
TEST_F(Accessibility, EachActionDoesWhatItsKeyOrClickDoes)
{
    FakeOpener opener;
    TColor whileOpen = clBlack;
    // Runs in place of the user while a dialog is open. It notes the dialog and the square's
    // colour, tries a press on the viewer beneath, then closes the dialog. Had that press got
    // through, opened would hold a second dialog and the Sobre row would fail.
    platform::setModalHook([&](TForm& d) {
        opened.push_back(&d);
        whileOpen = Form2->Shape16->brushColor();
        press(*Form2->Shape13);  // the viewer takes no input under its dialog
        d.closeRequested();
    });
    showViewer();
    TForm2& f = *Form2;
    // value(0) gives null for an empty list instead of reading past its end, and the check after
    // it then stops the test.
    QRadioButton* tune = Form7->RadioGroup1->widget()->findChildren<QRadioButton*>().value(0);
    ASSERT_NE(tune, nullptr);
    // act performs the action and seen checks the outcome, with action as the label in a failure
    // message.
    struct Row {
        const char* action;
        std::function<void()> act;
        std::function<void()> seen;
    };
    // The rows run in order and build on each other: the first opens the device, Voltar steps back
    // from the last entry that Ultimo chose, and the final row needs the device closed by the one
    // before it. They cannot be reordered freely.
    const Row rows[] = {
        {"the face's press opens the device", [&] { press(*f.Image2); },
         [&] {
             // The full width is expected as soon as the press returns; the clock is moved on only
             // afterwards, before the next row uses the open device.
             EXPECT_EQ(f.Width(), 389);
             advance(200);
         }},
        {"Sobre's press opens the About box, aqua while open, with its sounds", [&] { effects.clear(), press(*f.Shape16); },
         [&] {
             // Exactly one dialog, which also shows that the press made under it opened nothing.
             EXPECT_EQ(opened, std::vector<TForm*>{Form3});
             EXPECT_EQ(whileOpen, clAqua);
             EXPECT_EQ(f.Shape16->brushColor(), clBlue);
             EXPECT_EQ(effects, (std::vector<std::string>{"sons/bleep2.wav", "sons/pikachu.wav"}));
         }},
        {"Ultimo's press shows the last entry", [&] { press(*f.SpeedButton6), advance(16); },
         [&] {
             // The last of 150 entries, counting from zero. The next row steps back from here to
             // 149 - Dragonite.
             EXPECT_EQ(f.ListBox1->ItemIndex(), 149);
             EXPECT_EQ(nameOf(*f.Image1), "150 - Mewtwo");
         }},
        {"Voltar's press steps back", [&] { press(*f.SpeedButton1), advance(16); },
         [&] { EXPECT_EQ(nameOf(*f.Image1), "149 - Dragonite"); }},
        {"the link's press opens the update page", [&] { Form3->Show(), press(*Form3->Label6), Form3->Hide(); },
         [&] { EXPECT_EQ(opener.waitForCalls(1).size(), 1u); }},
        {"an icon's press saves it", [&] { Form6->Show(), press(*Form6->Image[53]), Form6->Hide(); },
         [&] { EXPECT_TRUE(std::filesystem::exists("save/054.ico")); }},
        {"a tune's toggle chooses it as Space does, and OK can be pressed",
         [&] {
             Form7->Show();
             reader(*Form7->RadioGroup1);
             QAccessibleInterface* a = QAccessible::queryAccessibleInterface(tune);
             // The button is driven by the toggle action here, not by press, so the helper for
             // presses does not serve. Stops if the action is missing.
             ASSERT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
             a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
             // As with a press, the act comes from the event loop, so the events are run before
             // the result is looked at.
             QApplication::processEvents();
         },
         [&] {
             EXPECT_EQ(Form7->RadioGroup1->ItemIndex(), 0);
             EXPECT_TRUE(tune->isChecked());
             // Choosing a tune has to go through the program's own handling, not just mark the
             // button: OK becoming available shows that it did.
             EXPECT_TRUE(Form7->Button1->Enabled()) << "OK";
             Form7->Hide();
         }},
        {"the face's press closes the device", [&] { press(*f.Image2); }, [&] { EXPECT_FALSE(f.DeviceOpen); }},
        {"closed, the panel offers no press, and one sent anyway does nothing",
         [&] {
             EXPECT_FALSE(offersPress(*f.Shape13));
             EXPECT_FALSE(offersPress(*f.SpeedButton6));
             // Earlier rows have left dialogs and sounds in these lists, which would make the
             // emptiness checks below fail.
             opened.clear(), effects.clear();
             // With no entry chosen, a press on SpeedButton6 that still worked would show up as
             // index 149 instead of -1.
             f.ListBox1->setItemIndex(-1);
             press(*f.Shape13), press(*f.SpeedButton6), advance(16);
         },
         [&] {
             EXPECT_TRUE(opened.empty());
             EXPECT_TRUE(effects.empty());
             EXPECT_EQ(f.ListBox1->selectedIndex(), -1);
         }},
    };
    // The act of a row is finished before its checks begin, and a failed check does not keep the
    // later rows from running.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        r.act();
        r.seen();
    }
    // Covers all the rows together: none of the actions, the icon saved to disk included, may have
    // reported an error.
    EXPECT_TRUE(errors.empty());
}

namespace {
std::string accessibleName(TForm& f)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.widget());
    return a ? a->text(QAccessible::Name).toStdString() : "<none>";
}
} // namespace

// A screen reader announces a window by its title, and finds it by it.
TEST_F(Accessibility, WindowsAreNamedByTheirCaptions)
{
    constexpr auto window = QAccessible::Window;
    constexpr auto dialog = QAccessible::Dialog;
    struct Row {
        TForm* form;
        const char* caption;
        QAccessible::Role role;
    };
    // Form1 and Form2 stand as windows of their own; the four others are expected to be announced
    // as dialogs.
    const Row rows[] = {
        {Form1, "Splash", window}, {Form2, "Talvero Versão " TALVERO_VERSION, window}, {Form3, "Sobre Talvero...", dialog},
        {Form4, "Procurar", dialog}, {Form6, "Rezo-Ziviro", dialog}, {Form7, "Som", dialog},
    };
    for (const Row& r : rows) {
        // The caption is checked apart from the accessible name, so a failure tells a wrong title
        // from a right one that is not passed on.
        EXPECT_EQ(r.form->Caption(), r.caption) << r.form->Name;
        EXPECT_EQ(accessibleName(*r.form), r.caption) << r.form->Name;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r.form->widget());
        ASSERT_NE(a, nullptr) << r.form->Name;
        EXPECT_EQ(a->role(), r.role) << r.form->Name;
    }
}

TEST_F(Accessibility, ACaptionChangeRenamesTheWindowAndNoCaptionMeansNoName)
{
    // The name is asked for again after each change, so a title remembered from before would fail.
    Form4->setCaption("Outra");
    EXPECT_EQ(accessibleName(*Form4), "Outra");
    Form4->setCaption("");
    EXPECT_EQ(accessibleName(*Form4), "");
}
