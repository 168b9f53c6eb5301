// What a screen reader finds through the desktop's accessibility interface: names, roles, the press
// action, and nothing of the decoration.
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
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

using namespace platform;

using Accessibility = PanelTest;

namespace {

QAccessibleInterface* reader(const TControl& c)
{
    return QAccessible::queryAccessibleInterface(c.widget());
}

std::string nameOf(const TControl& c)
{
    QAccessibleInterface* a = reader(c);
    return a ? a->text(QAccessible::Name).toStdString() : "<none>";
}

bool offersPress(const TControl& c)
{
    QAccessibleInterface* a = reader(c);
    QAccessibleActionInterface* act = a ? a->actionInterface() : nullptr;
    return act && act->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// As a screen reader presses: the act comes from the event loop, after the call has returned.
void press(const TControl& c)
{
    reader(c)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
}

// Every name a window's children read, depth first.
void namesUnder(QAccessibleInterface* node, std::vector<std::string>& out)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* c = node->child(i);
        if (!c) continue;
        out.push_back(c->text(QAccessible::Name).toStdString());
        namesUnder(c, out);
    }
}

} // namespace

TEST_F(Accessibility, EveryControlTheUserActsOnReadsItsHintAsAButtonThatCanBePressed)
{
    openDevice();
    chooseEntry(24);
    Form3->Show();  // a control offers its press while the user can see it
    Form6->Show();
    constexpr auto button = QAccessible::PushButton;
    struct Row {
        TControl* control;
        QAccessible::Role role;
        const char* name;
        bool press;
    };
    TForm2& f = *Form2;
    const Row rows[] = {
        {f.Image2, button, "Fechar", true},
        {f.Shape13, button, "Procurar", true}, {f.Shape14, button, "Rezo-ziviro", true},
        {f.Shape15, button, "Sair", true}, {f.Shape16, button, "Sobre", true},
        {f.Shape19, button, "Som - Ligar", true}, {f.Shape20, button, "Som - Desligar", true},
        {f.Shape18, button, "Readme", true},
        {f.SpeedButton1, button, "Voltar", true}, {f.SpeedButton2, button, "Avançar", true},
        {f.SpeedButton5, button, "Primeiro", true}, {f.SpeedButton6, button, "Ultimo", true},
        {f.Image1, QAccessible::Graphic, "025 - Pikachu", false},
        {f.ListBox1, QAccessible::List, "025 - Pikachu", false},
        {f.Label7, QAccessible::StaticText, "Tipo :", false},
        {Form3->Label6, QAccessible::Link, "Atualizar o Talvero na Ondravel", true},
        {Form6->Image[0], button, "Ekans", true},
        {Form6->Image[14], button, "Fearow", true},
        {Form4->Edit1, QAccessible::EditableText, "Nome do Pokemon", false},
        {Form4->Button1, button, "Procurar", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control->Name);
        QAccessibleInterface* a = reader(*r.control);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), r.role);
        EXPECT_EQ(nameOf(*r.control), r.name);
        EXPECT_EQ(offersPress(*r.control), r.press);
    }
    QAccessibleInterface* type = reader(*f.Edit2);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->role(), QAccessible::EditableText);
    EXPECT_EQ(type->text(QAccessible::Value).toStdString(), "Eletrico");
}

TEST_F(Accessibility, TheFaceIsNamedByWhatItsDoubleClickDoes)
{
    showViewer();
    EXPECT_EQ(nameOf(*Form2->Image2), "Abrir");
    doubleClick(*Form2->Image2);
    advance(200);
    EXPECT_EQ(nameOf(*Form2->Image2), "Fechar");
    doubleClick(*Form2->Image2);
    EXPECT_EQ(nameOf(*Form2->Image2), "Abrir");
}

// The picture takes its name with its picture: one that fails to load keeps both as they were.
TEST_F(Accessibility, ThePictureIsNamedByTheEntryItShows)
{
    openDevice();
    EXPECT_EQ(nameOf(*Form2->Image1), "");
    chooseEntry(0);
    EXPECT_EQ(nameOf(*Form2->Image1), "001 - Bulbasaur");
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
    EXPECT_EQ(nameOf(*f.Shape1), "Poder: azul") << "before the first entry";
    chooseEntry(24);  // 025 - Pikachu
    EXPECT_EQ(nameOf(*f.Shape1), "Poder: amarelo");
    EXPECT_EQ(nameOf(*f.Shape2), "Ataque: vermelho");
    EXPECT_EQ(nameOf(*f.Shape4), "Velocidade: amarelo");
    chooseEntry(4);  // 005 - Charmeleon
    EXPECT_EQ(nameOf(*f.Shape1), "Poder: verde");
    EXPECT_EQ(nameOf(*f.Shape3), "Defesa: amarelo");
    EXPECT_EQ(nameOf(*f.Shape5), "Especial: amarelo");
    EXPECT_EQ(reader(*f.Shape1)->role(), QAccessible::Graphic);
}

TEST(ColourWords, EveryStandardColourHasAPortugueseWordOfItsOwn)
{
    const TColor standard[] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
                               clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite};
    std::set<std::string> words;
    for (TColor c : standard) {
        const std::string w = colorWord(c);
        EXPECT_FALSE(w.empty()) << colorName(c);
        EXPECT_TRUE(words.insert(w).second) << colorName(c) << " shares the word " << w;
    }
    EXPECT_STREQ(colorWord(clLime), "verde");
    EXPECT_STREQ(colorWord(0x123456), "") << "a colour outside the table";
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
    for (TControl* quiet : std::initializer_list<TControl*>{f.Shape6, f.Shape7, f.Shape8, f.Shape9, f.Shape10,
                                                            f.Shape11, f.Shape12, f.SpeedButton3, f.SpeedButton4,
                                                            f.Edit1, f.Label2, f.Label6}) {
        SCOPED_TRACE(quiet->Name);
        EXPECT_EQ(viewer->indexOfChild(reader(*quiet)), -1);
    }
    EXPECT_NE(viewer->indexOfChild(reader(*f.Shape13)), -1);

    const std::regex identifier("(Shape|Image|SpeedButton|Edit|Label|ListBox|Panel|Bevel|Button)[0-9]+");
    for (TForm* form : std::initializer_list<TForm*>{Form1, Form2, Form3, Form4, Form6, Form7}) {
        std::vector<std::string> names;
        namesUnder(reader(*form), names);
        for (const std::string& n : names) EXPECT_FALSE(std::regex_match(n, identifier)) << form->Name << " reads " << n;
        if (form == Form2) {
            EXPECT_EQ(std::count(names.begin(), names.end(), "025 - Pikachu"), 4)
                << "the list, its item, the label on the screen and the picture; not the hidden copy";
        }
    }
}

// A screen reader's press does what the click does: the same dialog, sounds and colours.
TEST_F(Accessibility, PressDoesWhatTheClickDoes)
{
    FakeOpener opener;
    showViewer();
    press(*Form2->Image2);
    EXPECT_EQ(Form2->Width(), 389) << "the face opened the device";
    advance(200);

    TColor whileOpen = clBlack;
    platform::setModalHook([&](TForm& d) {
        opened.push_back(&d);
        whileOpen = Form2->Shape16->brushColor();
        press(*Form2->Shape13);  // the viewer takes no input under its dialog
        d.closeRequested();
    });
    effects.clear();
    press(*Form2->Shape16);
    EXPECT_EQ(opened, std::vector<TForm*>{Form3});
    EXPECT_EQ(whileOpen, clAqua);
    EXPECT_EQ(Form2->Shape16->brushColor(), clBlue);
    EXPECT_EQ(effects, (std::vector<std::string>{"sons/bleep2.wav", "sons/pikachu.wav"}));

    press(*Form2->SpeedButton6);
    advance(16);
    EXPECT_EQ(Form2->ListBox1->ItemIndex(), 149);
    EXPECT_EQ(nameOf(*Form2->Image1), "150 - Mewtwo");

    Form6->Show();
    press(*Form6->Image[53]);
    EXPECT_TRUE(std::filesystem::exists("save/054.ico"));
    Form6->Hide();

    Form3->Show();
    press(*Form3->Label6);
    EXPECT_EQ(opener.waitForCalls(1).size(), 1u);
    Form3->Hide();
    EXPECT_TRUE(errors.empty());
}

// Closed, the panel lies beyond the window's edge: the press reaches it no more than the mouse does.
TEST_F(Accessibility, PressOnTheClosedDevicesPanelDoesNothing)
{
    platform::setModalHook([this](TForm& d) {
        opened.push_back(&d);
        d.closeRequested();
    });
    showViewer();
    effects.clear();
    press(*Form2->Shape13);
    press(*Form2->SpeedButton6);
    advance(16);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(effects.empty());
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), -1);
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
    const Row rows[] = {
        {Form1, "Splash", window}, {Form2, "Talvero Versão 3.01", window}, {Form3, "Sobre Talvero...", dialog},
        {Form4, "Procurar", dialog}, {Form6, "Rezo-Ziviro", dialog}, {Form7, "Som", dialog},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.form->Caption(), r.caption) << r.form->Name;
        EXPECT_EQ(accessibleName(*r.form), r.caption) << r.form->Name;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r.form->widget());
        ASSERT_NE(a, nullptr) << r.form->Name;
        EXPECT_EQ(a->role(), r.role) << r.form->Name;
    }
}

TEST_F(Accessibility, ACaptionChangeRenamesTheWindowAndNoCaptionMeansNoName)
{
    Form4->setCaption("Outra");
    EXPECT_EQ(accessibleName(*Form4), "Outra");
    Form4->setCaption("");
    EXPECT_EQ(accessibleName(*Form4), "");
}
