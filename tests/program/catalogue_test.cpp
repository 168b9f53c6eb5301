#include "catalogue/CreatureTable.h"
#include "catalogue/EvolutionLine.h"
#include "platform/core/Translatable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Gives the text behind the first separator: "025 - Pikachu" with " - " gives "Pikachu". The
// separator must occur in the text.
std::string after(const std::string& s, const std::string& sep)
{
    return s.substr(s.find(sep) + sep.size());
}

// The parts of `s` between the separator `sep`.
std::vector<std::string> split(const std::string& s, const std::string& sep)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (auto p = s.find(sep); p != std::string::npos; from = p + sep.size(), p = s.find(sep, from))
        parts.push_back(s.substr(from, p - from));
    parts.push_back(s.substr(from));
    return parts;
}

// A creature's name as its label gives it, without the number and the blank some labels end with.
std::string nameOf(const TCreatureEntry& e)
{
    std::string name = after(e.ListLabel, " - ");
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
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
}

// One type, or two different ones joined by " e ".
TEST(CreatureTable, EveryTypeTextIsOneOrTwoTypes)
{
    const std::set<std::string> types = {"Agua",   "Dragão", "Eletrico", "Fantasma", "Fogo",   "Gelo",   "Inseto", "Lutador",
                                         "Normal", "Pedra",  "Planta",   "Psiquico", "Terra",  "Veneno", "Voador"};
    for (const auto& e : CreatureTable) {
        const std::vector<std::string> parts = split(e.TypeText, " e ");
        EXPECT_TRUE(parts.size() == 1 || (parts.size() == 2 && parts[0] != parts[1])) << e.ListLabel << ": " << e.TypeText;
        for (const std::string& t : parts) EXPECT_TRUE(types.count(t)) << e.ListLabel << ": " << e.TypeText;
    }
}

// "Não evolui", one form, two in turn ("A e B") or one of three ("A ou B ou C"): each a creature
// that comes later in the table (a text of another shape names none). Two are spelt otherwise
// than their labels.
TEST(CreatureTable, EveryEvolutionNamesLaterCreaturesOfTheTable)
{
    const std::map<std::string, std::string> spelling = {{"Primeape", "Primape"}, {"Exeggutor", "Exeggcutor"}};
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < CreatureCount; ++i) index[nameOf(CreatureTable[i])] = i;
    for (std::size_t i = 0; i < CreatureCount; ++i) {
        const std::string text = CreatureTable[i].EvolutionText;
        if (text == "Não evolui") continue;
        std::vector<std::string> names = split(text, " ou ");
        if (names.size() == 1) names = split(text, " e ");
        for (const std::string& n : names) {
            const auto labelled = spelling.count(n) ? spelling.at(n) : n;
            ASSERT_TRUE(index.count(labelled)) << CreatureTable[i].ListLabel << " evolves into " << n << ", no creature of the table";
            EXPECT_GT(index.at(labelled), i) << CreatureTable[i].ListLabel << " evolves into the earlier " << n;
        }
    }
}

TEST(CreatureTable, EveryLampIsLimeYellowOrRed)
{
    for (const auto& e : CreatureTable)
        for (std::size_t lamp = 0; lamp < e.Lamps.size(); ++lamp) {
            const TColor c = e.Lamps[lamp];
            EXPECT_TRUE(c == clLime || c == clYellow || c == clRed) << e.ListLabel << " lamp " << lamp;
        }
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

    // Just one label has a blank at either end: "026 - Raichu ". Trimming the texts would break
    // both this count and the exact comparison above.
    int trailingOrLeadingBlanks = 0;
    std::set<std::string> nonAscii;
    for (const auto& e : CreatureTable) {
        const std::string label = e.ListLabel;
        if (label.back() == ' ' || label.front() == ' ') ++trailingOrLeadingBlanks;
        // Collects non-ASCII characters as pairs of bytes and steps over the second byte, which
        // fits "ã" in UTF-8. A longer character would be cut into other pieces and so still fail
        // the comparison with the set.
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
