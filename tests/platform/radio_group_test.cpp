// The radio group as the desktop's own: none chosen at first, mouse, Space and
// arrow keys choose and raise OnClick, writing ItemIndex raises nothing, and
// assistive technology sees a named group of radio buttons.
#include "platform/controls/Form.h"
#include "platform/controls/RadioGroup.h"

#include <QAccessible>
#include <QImage>
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

// Drives a radio group of four items on a dialog that is built anew for each test. Input goes to
// the QRadioButton children found under the group's widget, while results are read both from
// ItemIndex and from the buttons, so the two views must agree. Each OnClick appends the current
// index to a shared list, which shows how often the event came and in what order. The remaining
// tests read the grabbed image and the accessibility interfaces.
const FormSpec design = {.caption = "Grupo", .clientWidth = 200, .clientHeight = 130, .border = TBorderStyle::bsDialog};

class RadioGroup : public ::testing::Test {
protected:
    void SetUp() override
    {
        group = std::make_unique<TRadioGroup>(&form, "RadioGroup1");
        group->setBounds(8, 8, 144, 105);
        group->setCaption("Escolha a Musica");
        group->setTabStop(true);
        group->setItems({"Musica 1", "Musica 2", "Musica 3", "Musica 4"});
        group->OnClick = [this](TObject*) { clicks.push_back(group->ItemIndex()); };
        form.Show();
    }
    // Relies on the children being found in item order; i must lie between 0 and 3, as at() does
    // not accept an index out of range.
    QRadioButton* button(int i) { return group->widget()->findChildren<QRadioButton*>().at(i); }
    // A key to the button that has the focus, as the desktop delivers it.
    void key(QWidget* w, int k)
    {
        // Qt gives keyboard focus only within the active window, so activation comes before
        // setFocus.
        QApplication::setActiveWindow(form.widget());
        w->setFocus();
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Space ? " " : "");
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, k == Qt::Key_Space ? " " : "");
        QApplication::sendEvent(w, &press);
        // Space clicks a button on release, whereas the arrow keys act on the press, so both
        // events are sent.
        QApplication::sendEvent(w, &release);
    }

    // Declared before the group so that it is destroyed after it: the group is built with a
    // pointer to this form.
    TForm form{design, "Form"};
    std::unique_ptr<TRadioGroup> group;
    std::vector<int> clicks;
};

TEST_F(RadioGroup, NoneIsChosenAtFirstAndTheItemsShareTheHeightInOneColumn)
{
    EXPECT_EQ(group->ItemIndex(), -1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(button(i)->isChecked()) << i;
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(button(i)->x(), button(0)->x());
        // A step equal to the button height means the rows touch, with neither gap nor overlap.
        EXPECT_EQ(button(i)->y() - button(i - 1)->y(), button(0)->height());
    }
    EXPECT_LE(button(3)->geometry().bottom(), group->Height());
    EXPECT_GT(button(0)->y(), 0);  // below the caption
}

TEST_F(RadioGroup, TheMouseAndTheKeysChooseAndRaiseTheClick)
{
    button(2)->click();
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_TRUE(button(2)->isChecked());

    key(button(2), Qt::Key_Down);
    EXPECT_EQ(group->ItemIndex(), 3);
    key(button(3), Qt::Key_Up);
    key(button(2), Qt::Key_Up);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(clicks, (std::vector<int>{2, 3, 2, 1}));

    // From none chosen, and round the ends, as the classic group goes.
    group->setItemIndex(-1);
    key(button(0), Qt::Key_Down);
    EXPECT_EQ(group->ItemIndex(), 1);
    key(button(1), Qt::Key_Up);
    key(button(0), Qt::Key_Up);
    EXPECT_EQ(group->ItemIndex(), 3);
    key(button(3), Qt::Key_Right);
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_TRUE(button(0)->hasFocus());
    EXPECT_EQ(clicks, (std::vector<int>{2, 3, 2, 1, 1, 0, 3, 0}));

    group->setItemIndex(0);  // written, not chosen: no click
    EXPECT_TRUE(button(0)->isChecked());
    group->setItemIndex(-1);
    EXPECT_FALSE(button(0)->isChecked());
    EXPECT_EQ(clicks.size(), 8u);

    key(button(3), Qt::Key_Space);
    EXPECT_EQ(group->ItemIndex(), 3);
    EXPECT_EQ(clicks.back(), 3);
}

TEST_F(RadioGroup, IsDrawnAsAnEtchedFrameUnderItsCaption)
{
    const QImage img = group->widget()->grab().toImage();
    const int middle = group->Height() / 2;
    EXPECT_EQ(img.pixelColor(0, middle), QColor(128, 128, 128));  // the frame's dark line
    EXPECT_EQ(img.pixelColor(1, middle), QColor(Qt::white));       // and its light one
    // One pixel in from the right edge; for the width of 144 this is column 142.
    EXPECT_EQ(img.pixelColor(group->Width() - 2, middle), QColor(128, 128, 128));
    // Dark caption text where the frame's top line would run.
    int dark = 0;
    // The limit of 100 lies below the frame's grey of 128, so the frame's lines are not counted as
    // text.
    for (int x = 8; x < 60; ++x)
        for (int y = 0; y < 12; ++y) dark += qGray(img.pixel(x, y)) < 100;
    EXPECT_GT(dark, 20);
}

TEST_F(RadioGroup, AssistiveTechnologySeesANamedGroupOfRadioButtons)
{
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(group->widget());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->role(), QAccessible::Grouping);
    EXPECT_EQ(g->text(QAccessible::Name).toStdString(), "Escolha a Musica");
    button(1)->click();
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(button(1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->role(), QAccessible::RadioButton);
    EXPECT_EQ(b->text(QAccessible::Name).toStdString(), "Musica 2");
    EXPECT_TRUE(b->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(button(0))->state().checked);
}

} // namespace
