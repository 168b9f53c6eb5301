/*
 * Checks what Qt's accessibility layer tells a screen reader about the program's windows and
 * controls. The tests ask QAccessible for the interface behind a form's or control's widget and
 * compare its role and text with what is on screen. They work on the program's own forms through
 * their global pointers; the first test also has to open the device and choose an entry, since
 * part of the expected text comes from there.
 */
#include "support/ProgramFixture.h"

#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include <QAccessible>
#include <QWidget>

using namespace platform;

using Accessibility = ProgramTest;

TEST_F(Accessibility, ControlsGiveRoleNameAndText)
{
    openDevice();
    // The index counts from zero: 24 is the row that reads "025 - Pikachu", and "Eletrico",
    // expected in Edit2 below, is its type.
    chooseEntry(24);
    struct Row {
        TControl* control;
        QAccessible::Role role;
        const char* name;
    };
    const Row rows[] = {
        {Form2->Shape13, QAccessible::Graphic, "Procurar"},
        {Form2->Shape1, QAccessible::Graphic, "Poder"},
        {Form2->SpeedButton2, QAccessible::PushButton, "Avançar"},
        {Form2->SpeedButton5, QAccessible::PushButton, "<<"},
        {Form2->Label7, QAccessible::StaticText, "Tipo :"},
        {Form2->ListBox1, QAccessible::List, "025 - Pikachu"},
        {Form2->Image2, QAccessible::Graphic, "Image2"},
    };
    for (const Row& r : rows) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r.control->widget());
        // Stops the test on null, as the next lines dereference the interface.
        ASSERT_NE(a, nullptr) << r.control->Name;
        EXPECT_EQ(a->role(), r.role) << r.control->Name;
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), r.name) << r.control->Name;
    }
    QAccessibleInterface* type = QAccessible::queryAccessibleInterface(Form2->Edit2->widget());
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->role(), QAccessible::EditableText);
    // The content of an edit field is its Value, not its Name as for the list and label above.
    EXPECT_EQ(type->text(QAccessible::Value).toStdString(), "Eletrico");
}

namespace {
// A widget without an interface gives a marker text, so it cannot pass for a window whose name is
// empty.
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
