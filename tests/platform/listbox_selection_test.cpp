/*
 * Drives a list box through calls that stand for the user's choices and through writes from the
 * program, and checks that its selection and its caret are kept apart. The parameterised test
 * arranges a state, writes ItemIndex and reads back both values: with nothing selected, ItemIndex
 * still reads the caret, so only selectedIndex shows that the selection is empty. The other tests
 * use the same fixture for scrolling, clicks and keys.
 */
#include "platform/controls/Form.h"
#include "platform/controls/ListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct Case {
    const char* situation;
    int selectedBefore;  // -1: nothing selected
    int caretBefore;
    int write;
    int selectedAfter;
    int readAfter;       // what ItemIndex reads afterwards
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.situation; }
};

// The plain TEST_F tests share this fixture and must not call GetParam, which has a value only
// under TEST_P.
class ListBoxSelection : public ::testing::TestWithParam<Case> {
protected:
    ListBoxSelection() : form({.caption = "t", .clientWidth = 400, .clientHeight = 100, .border = TBorderStyle::bsSingle}, "F"),
                         list(&form, "ListBox1")
    {
        list.setBounds(225, 8, 131, 17);
        std::vector<std::string> items;
        for (int i = 0; i < 150; ++i) items.push_back("item " + std::to_string(i));
        list.setItems(items);
        list.setColumns(1);
        list.OnClick = [this](TObject*) { ++clicks; };
    }
    // Brings the list to a state through the user's own choices.
    void arrange(int selected, int caret)
    {
        // userSelect moves selection and caret together, so a caret without a selection takes two
        // steps: for -1 and 57, choose 57, then clear. When something is selected, the second
        // choice moves the caret too, so a case must give both the same value.
        list.userSelect(caret);
        if (selected < 0) list.setItemIndex(-1);
        else list.userSelect(selected);
        // Drops the clicks raised by the choices above, so the test counts only those of its own
        // write.
        clicks = 0;
    }
    // Declared before the list, which is built on its address and is destroyed first.
    TForm form;
    TListBox list;
    int clicks = 0;
};

} // namespace

TEST_P(ListBoxSelection, WritingItemIndex)
{
    const Case& c = GetParam();
    arrange(c.selectedBefore, c.caretBefore);
    list.setItemIndex(c.write);
    EXPECT_EQ(list.selectedIndex(), c.selectedAfter);
    EXPECT_EQ(list.ItemIndex(), c.readAfter);
    // With -1 expected no index matches, so every item must read as unselected.
    for (int i = 0; i < 150; ++i) EXPECT_EQ(list.Selected(i), i == c.selectedAfter) << "item " << i;
    EXPECT_EQ(clicks, 0) << "a write raises no click";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListBoxSelection,
    ::testing::Values(
        Case{"an item selected, another written", 24, 24, 30, 30, 30},
        Case{"the selected item written again", 24, 24, 24, 24, 24},
        Case{"-1 clears, the caret stays", 24, 24, -1, -1, 24},
        Case{"-1 with nothing selected", -1, 0, -1, -1, 0},
        Case{"150 refused", 149, 149, 150, 149, 149},
        Case{"-2 refused", 10, 10, -2, 10, 10},
        Case{"first item written while it is selected", 0, 0, 0, 0, 0},
        // The one rule we changed: the write compares with the selection, so the caret's own value selects.
        Case{"nothing selected, the caret's value written", -1, 0, 0, 0, 0},
        Case{"nothing selected after a clear, the caret's value written", -1, 57, 57, 57, 57},
        Case{"nothing selected, another item written", -1, 0, 1, 1, 1},
        Case{"nothing selected, the last written", -1, 0, 149, 149, 149}),
    [](const auto& test) {
        std::string n = test.param.situation;
        // GoogleTest takes only letters, digits and underscores here, and names must stay distinct
        // after the replacement. The cast keeps a negative char out of isalnum.
        for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(ListBoxSelection, StartsWithNothingSelectedAndReadsZero)
{
    TListBox fresh(&form, "fresh");
    fresh.setItems({"a", "b"});
    EXPECT_EQ(fresh.ItemIndex(), 0);
    EXPECT_EQ(fresh.selectedIndex(), -1);
    EXPECT_FALSE(fresh.Selected(0));
}

TEST_F(ListBoxSelection, OneItemPerColumnAndTheSelectionScrolledIntoView)
{
    EXPECT_EQ(list.columnWidth(), 129);
    EXPECT_EQ(list.itemsPerColumn(), 1);
    list.setItemIndex(100);
    EXPECT_EQ(list.TopIndex(), 100);
    EXPECT_EQ(list.itemAt(10, 8), 100);
    list.setItemIndex(3);
    EXPECT_EQ(list.TopIndex(), 3);
}

TEST_F(ListBoxSelection, TheUsersChoiceSelectsMovesTheCaretAndClicks)
{
    list.userSelect(7);
    EXPECT_EQ(list.selectedIndex(), 7);
    EXPECT_EQ(list.ItemIndex(), 7);
    EXPECT_EQ(clicks, 1);
    // A click on the item already selected is reported again.
    list.userSelect(7);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListBoxSelection, ArrowKeysStepAndStopAtTheEnds)
{
    list.userKey(TListBox::Key::Right);
    EXPECT_EQ(list.selectedIndex(), 1);
    list.userKey(TListBox::Key::Left);
    list.userKey(TListBox::Key::Up);
    EXPECT_EQ(list.selectedIndex(), 0);
    // Right and Left clicked once each; Up at item 0 added nothing.
    EXPECT_EQ(clicks, 2) << "no click when the key cannot move the selection";
    list.userKey(TListBox::Key::End);
    EXPECT_EQ(list.selectedIndex(), 149);
    list.userKey(TListBox::Key::Down);
    EXPECT_EQ(list.selectedIndex(), 149);
    EXPECT_EQ(clicks, 3);
    // With nothing selected a key selects from the caret.
    list.setItemIndex(-1);
    // Clearing left the caret at 149, and Down cannot pass the last item, so 149 itself is
    // selected, with a click.
    list.userKey(TListBox::Key::Down);
    EXPECT_EQ(list.selectedIndex(), 149);
    EXPECT_EQ(clicks, 4);
}
