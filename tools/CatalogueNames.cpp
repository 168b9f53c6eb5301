/*
 * Derives names, lookups and drawing sizes from the text columns of CreatureTable. A size depends
 * on whether the entry evolves and on how many earlier forms stage finds by walking back through
 * the table, so the order of the table matters.
 */
#include "tools/CatalogueNames.h"

#include "catalogue/CreatureTable.h"

#include <stdexcept>

namespace artgen {
namespace {

// A hex escape takes in every hex digit that follows; the letter o is none, so the escape ends
// where it should. The comparison in evolves is exact, byte for byte.
constexpr std::string_view NoEvolution = "N\xC3\xA3o evolui";  // "Não evolui" in UTF-8

bool evolves(std::size_t i) { return std::string_view(CreatureTable[i].EvolutionText) != NoEvolution; }

// Matches whole words only, so "cat" is not found in "catfish". Only a space or the end of the
// text bounds a word; after a failed hit the search resumes one character on.
bool namesIn(std::string_view text, std::string_view name)
{
    for (std::size_t pos = text.find(name); pos != std::string_view::npos; pos = text.find(name, pos + 1)) {
        bool startOk = pos == 0 || text[pos - 1] == ' ';
        bool endOk = pos + name.size() == text.size() || text[pos + name.size()] == ' ';
        if (startOk && endOk) return true;
    }
    return false;
}

// How many forms came before this one; the table lists a family in order.
int stage(std::size_t i)
{
    const std::string name = creatureName(i);
    // Looks back at most three entries, nearest first, and recurses from the first that fits. Each
    // call moves to a lower index, so the recursion ends.
    for (std::size_t back = 1; back <= 3 && back <= i; ++back) {
        std::size_t j = i - back;
        // The entry directly before counts if it evolves at all; those further back must name this
        // one, which lets several forms share one ancestor.
        if ((back == 1 && evolves(j)) || namesIn(CreatureTable[j].EvolutionText, name)) return stage(j) + 1;
    }
    return 0;
}

} // namespace

std::string creatureName(std::size_t entryIndex)
{
    std::string_view label = CreatureTable.at(entryIndex).ListLabel;
    // The label must contain " - ". In "026 - Raichu " it is found at 3, so six characters go, and
    // the loop below drops the trailing space.
    label.remove_prefix(label.find(" - ") + 3);
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    return std::string(label);
}

std::size_t entryIndexOf(std::string_view name)
{
    // The match is exact, including case, and the lowest index wins if a name occurs twice.
    for (std::size_t i = 0; i < CreatureTable.size(); ++i)
        if (creatureName(i) == name) return i;
    throw std::invalid_argument("no creature named " + std::string(name));
}

double creatureSize(std::size_t entryIndex)
{
    // An evolving entry gets 0.72 as a first form and 0.85 later; one that does not evolve gets
    // 0.94 when nothing came before it and 1.0 as the end of a line.
    const int s = stage(entryIndex);
    if (evolves(entryIndex)) return s == 0 ? 0.72 : 0.85;
    return s == 0 ? 0.94 : 1.0;
}

} // namespace artgen
