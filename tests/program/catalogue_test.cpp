#include "catalogue/CreatureTable.h"
#include "catalogue/EvolutionLine.h"
#include "platform/core/Translatable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

using namespace platform;

namespace {

std::string after(const std::string& s, const std::string& sep)
{
    return s.substr(s.find(sep) + sep.size());
}

int countOf(const std::string& s, const std::string& part)
{
    int n = 0;
    for (auto p = s.find(part); p != std::string::npos; p = s.find(part, p + 1)) ++n;
    return n;
}

} // namespace

TEST(CreatureTable, NumbersLabelsAndPicturePathsFollowTheEntryIndex)
{
    for (std::size_t i = 0; i < CreatureCount; ++i) {
        const TCreatureEntry& e = CreatureTable[i];
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03zu", i + 1);
        EXPECT_EQ(e.Number, int(i) + 1);
        EXPECT_EQ(std::string(e.ListLabel).substr(0, 6), std::string(digits) + " - ");
        EXPECT_EQ(std::string(e.PicturePath), std::string("figuras/") + digits + ".jpg");
    }
    EXPECT_STREQ(CreatureTable[0].PicturePath, "figuras/001.jpg");
    EXPECT_STREQ(CreatureTable[149].PicturePath, "figuras/150.jpg");
}

TEST(CreatureTable, TypeTextsOccurAsOften)
{
    const std::map<std::string, int> expected = {
        {"Agua", 19}, {"Agua e Gelo", 3}, {"Agua e Psiquico", 3}, {"Agua e Veneno", 2}, {"Agua e Voador", 1},
        {"Dragão", 3}, {"Eletrico", 8}, {"Eletrico e Voador", 1}, {"Fantasma", 3}, {"Fogo", 10},
        {"Fogo e Voador", 2}, {"Gelo e Psiquico", 1}, {"Gelo e Voador", 1}, {"Inseto", 5},
        {"Inseto e Planta", 2}, {"Inseto e Veneno", 2}, {"Inseto e Voador", 3}, {"Lutador", 7}, {"Normal", 16},
        {"Normal e Voador", 8}, {"Pedra", 4}, {"Pedra e Agua", 5}, {"Planta", 1}, {"Planta e Psiquico", 2},
        {"Planta e Veneno", 9}, {"Psiquico", 7}, {"Terra", 6}, {"Terra e Pedra", 2}, {"Veneno", 12},
        {"Veneno e Voador", 2},
    };
    std::map<std::string, int> seen;
    for (const auto& e : CreatureTable) ++seen[e.TypeText];
    EXPECT_EQ(seen, expected);
}

TEST(CreatureTable, EvolutionTextsTakeFourForms)
{
    int fixed = 0, one = 0, two = 0, three = 0;
    for (const auto& e : CreatureTable) {
        const std::string t = e.EvolutionText;
        if (t == "Não evolui") ++fixed;
        else if (countOf(t, " ou ") == 2) ++three;
        else if (countOf(t, " e ") == 1) ++two;
        else if (t.find(' ') == std::string::npos) ++one;
        else ADD_FAILURE() << "unexpected evolution text " << t;
    }
    EXPECT_EQ(fixed, 80);
    EXPECT_EQ(one, 53);
    EXPECT_EQ(two, 16);
    EXPECT_EQ(three, 1);
    EXPECT_STREQ(CreatureTable[132].EvolutionText, "Jolteon ou Vaporeon ou Flareon");
    EXPECT_STREQ(CreatureTable[0].EvolutionText, "Ivysaur e Venusaur");
}

TEST(CreatureTable, LampColoursFallAsCounted)
{
    // Per lamp: lime, yellow, red.
    const int expected[5][3] = {{93, 55, 2}, {17, 84, 49}, {14, 75, 61}, {11, 81, 58}, {16, 69, 65}};
    int counted[5][3] = {};
    for (const auto& e : CreatureTable) {
        for (int lamp = 0; lamp < 5; ++lamp) {
            const TColor c = e.Lamps[std::size_t(lamp)];
            ASSERT_TRUE(c == clLime || c == clYellow || c == clRed) << e.ListLabel << " lamp " << lamp;
            ++counted[lamp][c == clLime ? 0 : c == clYellow ? 1 : 2];
        }
    }
    for (int lamp = 0; lamp < 5; ++lamp)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(counted[lamp][k], expected[lamp][k]) << "lamp " << lamp << " colour " << k;
}

TEST(CreatureTable, TextsAreKeptExactlyAsWritten)
{
    struct Row {
        int index;
        const char* label;
    };
    const Row rows[] = {
        {25, "026 - Raichu "}, {28, "029 - Nidoran (F)"}, {31, "032 - Nidoran (M)"},
        {82, "083 - Farfetch'd"}, {121, "122 - Mr. Mime"}, {56, "057 - Primape"}, {102, "103 - Exeggcutor"},
    };
    for (const Row& r : rows) EXPECT_STREQ(CreatureTable[std::size_t(r.index)].ListLabel, r.label);
    // Evolution names are plain text, spelt otherwise than the labels they name.
    EXPECT_STREQ(CreatureTable[55].EvolutionText, "Primeape");
    EXPECT_STREQ(CreatureTable[101].EvolutionText, "Exeggutor");

    int trailingOrLeadingBlanks = 0;
    std::set<std::string> nonAscii;
    for (const auto& e : CreatureTable) {
        const std::string label = e.ListLabel;
        if (label.back() == ' ' || label.front() == ' ') ++trailingOrLeadingBlanks;
        for (const std::string& t : {label, std::string(e.TypeText), std::string(e.EvolutionText)})
            for (std::size_t i = 0; i < t.size(); ++i)
                if (static_cast<unsigned char>(t[i]) >= 0x80) nonAscii.insert(t.substr(i, 2)), ++i;
        EXPECT_EQ(after(label, " - ").empty(), false);
    }
    EXPECT_EQ(trailingOrLeadingBlanks, 1);
    EXPECT_EQ(nonAscii, std::set<std::string>{"ã"});
}

// A translation changes an evolution line's joining words only: read back into names and a pattern
// the translators know, every line is whole again, and no name holds a joining word.
TEST(CreatureTable, EachEvolutionLineIsNamesJoinedByAMarkedPattern)
{
    std::set<std::string> patterns(EvolutionPatterns.begin(), EvolutionPatterns.end());
    patterns.insert("%1");
    for (const TCreatureEntry& e : CreatureTable) {
        SCOPED_TRACE(e.ListLabel);
        const TEvolutionLine line = evolutionLine(e.EvolutionText);
        EXPECT_TRUE(patterns.count(line.Pattern)) << line.Pattern;
        EXPECT_EQ(fillIn(line.Pattern, line.Names), e.EvolutionText);
        for (std::string_view n : line.Names) {
            EXPECT_FALSE(n.empty());
            EXPECT_EQ(n.find(" e "), std::string_view::npos) << n;
            EXPECT_EQ(n.find(" ou "), std::string_view::npos) << n;
        }
    }
    EXPECT_TRUE(evolutionLine("Não evolui").Names.empty());
    EXPECT_EQ(evolutionLine("Jolteon ou Vaporeon ou Flareon").Names.size(), 3u);
}
