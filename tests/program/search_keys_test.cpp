/*
 * Checks the search keys against the list labels and then the lookup over them, with no window
 * involved. A key is derived from each label and compared with the stored one, apart from a few
 * listed exceptions. The keys' characters are counted, and each key is looked up to see that it
 * leads back to its own index. Keys and labels are paired by index alone, so both tables must keep
 * the same order.
 */
#include "catalogue/CreatureTable.h"
#include "catalogue/SearchKeyTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// The creature-name part of a list label in capitals: "025 - Pikachu" -> "PIKACHU".
std::string labelNameInCapitals(const char* label)
{
    // The number, blank, dash and blank take 6 characters; a label shorter than that would make
    // substr throw.
    std::string name = std::string(label).substr(std::string("025 - ").size());
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return name;
}

} // namespace

TEST(SearchKeyTable, EveryKeyIsItsLabelsNameInCapitalsButThree)
{
    // entry index -> key where it deliberately differs from its label
    const std::map<std::size_t, std::string> exceptions = {
        {25, "RAICHU"},                       // label "026 - Raichu " ends in a blank
        {82, std::string("FARFETCH") + '"' + "D"},  // label has an apostrophe
        {121, "MR.MIME"},                     // label "122 - Mr. Mime"
    };
    for (std::size_t i = 0; i < CreatureCount; ++i) {
        const std::string derived = labelNameInCapitals(CreatureTable[i].ListLabel);
        if (auto it = exceptions.find(i); it != exceptions.end()) {
            EXPECT_EQ(SearchKeyTable[i], it->second) << "entry index " << i;
            // Fails once a label comes to agree with its key, so the list of exceptions cannot go
            // out of date unnoticed.
            EXPECT_NE(SearchKeyTable[i], derived) << "entry index " << i;
        } else {
            EXPECT_EQ(SearchKeyTable[i], derived) << "entry index " << i;
        }
    }
    // Eight letters, one double quote and the D.
    EXPECT_EQ(std::string(SearchKeyTable[82]).size(), 10u);
    EXPECT_STREQ(SearchKeyTable[28], "NIDORAN (F)");
    EXPECT_STREQ(SearchKeyTable[31], "NIDORAN (M)");
}

// The two NIDORAN keys account for both blanks and all four parentheses, MR.MIME for the stop and
// FARFETCH"D for the quote.
TEST(SearchKeyTable, KeysAreUniqueAndPlainCapitals)
{
    std::set<std::string> seen;
    int blanks = 0, parentheses = 0, stops = 0, quotes = 0;
    for (const char* key : SearchKeyTable) {
        // The set holds std::string, so keys are compared by their text and not by pointer.
        EXPECT_TRUE(seen.insert(key).second) << key;
        for (const char* p = key; *p; ++p) {
            const char c = *p;
            blanks += c == ' ';
            parentheses += c == '(' || c == ')';
            stops += c == '.';
            quotes += c == '"';
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ' || c == '(' || c == ')' || c == '.' || c == '"') << key;
        }
    }
    EXPECT_EQ(blanks, 2);
    EXPECT_EQ(parentheses, 4);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(quotes, 1);
}

TEST(SearchKeyTable, FindsEachKeyAtItsOwnIndex)
{
    // A key stored twice would fail here as well, since one text cannot give two indexes.
    for (std::size_t i = 0; i < CreatureCount; ++i) EXPECT_EQ(findSearchKey(SearchKeyTable[i]), int(i));
    EXPECT_EQ(findSearchKey(""), -1);
}
