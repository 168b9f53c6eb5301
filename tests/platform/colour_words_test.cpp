// The words a screen reader says for the colours.
#include "platform/controls/Accessibility.h"
#include "platform/core/Color.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace platform;

// Collects the words of sixteen colours in a set: insert reports false for a word already there,
// so a shared word fails at the second colour that uses it.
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
    // Pins one exact word; the loop would also pass with the words swapped among colours.
    EXPECT_STREQ(colorWord(clLime), "verde");
    EXPECT_STREQ(colorWord(0x123456), "") << "a colour outside the table";
}
