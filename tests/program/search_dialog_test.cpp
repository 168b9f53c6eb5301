// The search dialog, opened from the panel's search square and driven by the keyboard.
#include "catalogue/CreatureTable.h"
#include "dialogs/Unit4.h"
#include "support/PanelFixture.h"
#include "support/UserInput.h"
#include "viewer/Unit2.h"

#include <string>

using namespace platform;

namespace {

// Start leaves the list with nothing selected (-1); Entry10 selects an entry first, so a search
// that fails can be told from one that clears the selection.
enum class Before { Start, Entry10 };
// Four ways to put the text in and confirm it. All must lead to the same result, so a row differs
// from its neighbour only in the route it takes.
enum class How { Enter, Button, PasteThenEnter, EnterOnTheButton };

struct Search {
    const char* name;
    Before before;
    const char* typed;
    How how;
    int selectedAfter;  // -1: nothing selected
    // GoogleTest finds this by argument lookup and prints the row's name in a failure instead of
    // the struct's raw bytes.
    friend void PrintTo(const Search& s, std::ostream* os) { *os << s.name; }
};

// A zero-based list index, as BULBASAUR at 0 shows. Rows that match nothing expect it back,
// because a failed search keeps the earlier selection.
constexpr int Metapod = 10;

// The match is on the whole text, blanks and punctuation included: "PIKACHU" gives 24, while
// "PIKA" and "PIKACHU " leave 10 selected, or -1 when nothing was chosen before.
const Search searches[] = {
    {"pikachu_in_capitals", Before::Entry10, "PIKACHU", How::Enter, 24},
    {"pikachu_typed_in_small_letters", Before::Entry10, "pikachu", How::Enter, 24},
    {"pikachu_pasted_in_small_letters", Before::Entry10, "pikachu", How::PasteThenEnter, 24},
    {"pikachu_by_the_button", Before::Entry10, "pikachu", How::Button, 24},
    {"pikachu_with_a_blank_after_matches_nothing", Before::Entry10, "PIKACHU ", How::Enter, Metapod},
    {"pikachu_with_a_blank_before_matches_nothing", Before::Entry10, " PIKACHU", How::Enter, Metapod},
    {"prefix_matches_nothing", Before::Entry10, "PIKA", How::Enter, Metapod},
    {"raichu_without_the_labels_blank", Before::Entry10, "RAICHU", How::Enter, 25},
    {"raichu_with_blank_matches_nothing", Before::Entry10, "RAICHU ", How::Enter, Metapod},
    {"farfetchd_with_its_double_quote", Before::Entry10, "FARFETCH\"D", How::Enter, 82},
    {"farfetchd_with_the_labels_apostrophe_matches_nothing", Before::Entry10, "FARFETCH'D", How::Enter, Metapod},
    {"mr_mime_without_a_blank", Before::Entry10, "MR.MIME", How::Button, 121},
    {"mr_mime_as_labelled_matches_nothing", Before::Entry10, "MR. MIME", How::Button, Metapod},
    {"nidoran_f_keeps_blank_and_parentheses", Before::Entry10, "NIDORAN (F)", How::Enter, 28},
    {"nidoran_m_typed_in_small_letters", Before::Entry10, "nidoran (m)", How::Enter, 31},
    {"nidoran_f_stripped_matches_nothing", Before::Entry10, "NIDORANF", How::Enter, Metapod},
    {"tentacruel_by_enter", Before::Entry10, "TENTACRUEL", How::Enter, 72},
    {"tentacruel_by_the_button", Before::Entry10, "TENTACRUEL", How::Button, 72},
    {"tentacruel_by_enter_on_the_button", Before::Entry10, "TENTACRUEL", How::EnterOnTheButton, 72},
    {"empty_text_by_the_button_matches_nothing", Before::Entry10, "", How::Button, Metapod},
    {"empty_text_by_enter_matches_nothing", Before::Entry10, "", How::Enter, Metapod},
    {"the_entry_already_selected_is_shown_again", Before::Entry10, "METAPOD", How::Enter, Metapod},
    {"bulbasaur_right_after_start_selects_001", Before::Start, "BULBASAUR", How::Enter, 0},
    {"pikachu_right_after_start", Before::Start, "PIKACHU", How::Button, 24},
    {"no_match_right_after_start_selects_nothing", Before::Start, "PIKA", How::Enter, -1},
};

// Mirrors the capitals the edit is expected to show. Only a to z change, so "nidoran (m)" becomes
// "NIDORAN (M)" with its blank and parentheses kept.
std::string capitals(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

class SearchDialog : public PanelTest, public ::testing::WithParamInterface<Search> {};

} // namespace

TEST_P(SearchDialog, ShowsTheMatchingEntryOrTheSameOneAgain)
{
    const Search& s = GetParam();
    openDevice();
    if (s.before == Before::Entry10) chooseEntry(Metapod);
    // Lets the redisplay from the opening and the choice run out first; a late one would overwrite
    // the "stale" marker set below.
    advance(16);
    // Switched off by hand so that finding it on after the search could only mean the search had
    // started it.
    Form2->Timer6->setEnabled(false);
    // Only a redisplay puts the type text back.
    Form2->Edit2->setText("stale");
    // Drops the sounds made by opening and choosing, so the comparison at the end sees the
    // search's alone.
    effects.clear();

    // These start at values the checks reject, so a dialog that never opens fails the test.
    bool focusedAtOpen = false;
    TColor squareWhileOpen = clBlack;
    std::string shownInEdit;
    // The callback runs while the dialog is open. What holds only then is copied into locals and
    // checked after the dialog has closed.
    release(*Form2->Shape13, [&](TForm&) {
        focusedAtOpen = hasFocusInWindow(*Form4->Edit1);
        squareWhileOpen = Form2->Shape13->brushColor();
        if (s.how == How::PasteThenEnter) pasteText(*Form4->Edit1, s.typed);
        else typeKeys(*Form4->Edit1, s.typed);
        // Must be read before confirming, since a search empties the edit.
        shownInEdit = Form4->Edit1->Text();
        if (s.how == How::Button) Form4->Button1->press();
        else if (s.how == How::EnterOnTheButton) typeKeys(*Form4->Button1, "\r");
        else typeKeys(*Form4->Edit1, "\r");
    });

    EXPECT_EQ(opened, std::vector<TForm*>{Form4});
    EXPECT_TRUE(focusedAtOpen);
    EXPECT_EQ(squareWhileOpen, clAqua);
    EXPECT_EQ(shownInEdit, capitals(s.typed));
    EXPECT_FALSE(Form4->Visible());
    EXPECT_EQ(Form4->Edit1->Text(), "") << "a search always empties the edit";
    EXPECT_EQ(Form2->Shape13->brushColor(), clBlue);
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), s.selectedAfter);
    // Holds for failed searches too: with no match, the entry already selected is displayed again.
    EXPECT_TRUE(Form2->Timer8->Enabled()) << "the redisplay comes after the dialog has closed";
    EXPECT_FALSE(Form2->Timer6->Enabled()) << "a search leaves the entry lamp alone";

    advance(16);
    // Guards the table lookups below: -1 cast to size_t would index far past the end. With nothing
    // selected, the label is empty and "stale" stays.
    const bool shown = s.selectedAfter >= 0;
    EXPECT_EQ(Form2->Edit1->Text(), shown ? CreatureTable[std::size_t(s.selectedAfter)].ListLabel : "");
    EXPECT_EQ(Form2->Edit2->Text(), shown ? CreatureTable[std::size_t(s.selectedAfter)].TypeText : "stale");
    EXPECT_FALSE(Form2->Timer8->Enabled());
    EXPECT_EQ(effects, std::vector<std::string>{"sons/bleep2.wav"}) << "the dialog itself is silent";
    EXPECT_TRUE(errors.empty());
}

// The row's name becomes part of the test's name, so it must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, SearchDialog, ::testing::ValuesIn(searches),
                         [](const auto& test) { return std::string(test.param.name); });

using SearchDialogClosing = PanelTest;

TEST_F(SearchDialogClosing, CloseBoxRunsNoSearchAndKeepsTheTextForTheNextOpening)
{
    openDevice();
    chooseEntry(Metapod);
    advance(16);
    Form2->Edit2->setText("stale");
    release(*Form2->Shape13, [&](TForm&) {
        typeKeys(*Form4->Edit1, "pika");
        // Closes without confirming, so "PIKA" stays in the edit.
        Form4->closeRequested();
    });
    EXPECT_FALSE(Form4->Visible());
    EXPECT_EQ(Form2->Shape13->brushColor(), clBlue);
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), Metapod);
    EXPECT_FALSE(Form2->Timer8->Enabled());
    advance(16);
    EXPECT_EQ(Form2->Edit2->Text(), "stale") << "no redisplay";

    std::string textAtReopening;
    bool focused = false;
    release(*Form2->Shape13, [&](TForm&) {
        textAtReopening = Form4->Edit1->Text();
        focused = hasFocusInWindow(*Form4->Edit1);
        // Typing continues after the kept text: "PIKA" and "chu" make "PIKACHU", hence entry 24
        // below.
        typeKeys(*Form4->Edit1, "chu\r");
    });
    EXPECT_EQ(textAtReopening, "PIKA");
    EXPECT_TRUE(focused);
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), 24);
}

TEST_F(SearchDialogClosing, KeysOtherThanEnterOnlyType)
{
    openDevice();
    bool stillOpen = false;
    release(*Form2->Shape13, [&](TForm& f) {
        typeKeys(*Form4->Edit1, "MEW");
        // Read inside the callback, as closing the dialog ends the state being tested.
        stillOpen = f.ModalResult() == mrNone && Form4->Visible();
        EXPECT_EQ(Form2->ListBox1->selectedIndex(), -1) << "no search before Enter";
        EXPECT_EQ(Form4->Edit1->Text(), "MEW");
        Form4->closeRequested();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Form2->Shape13->brushColor(), clBlue);
}
