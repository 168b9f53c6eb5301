/*
 * Turns an entry's evolution text into a pattern and the names that fill it, trying the fixed
 * sentence first, then each joining word in table order, and last the whole text as a single name.
 */
#include "catalogue/EvolutionLine.h"

#include "platform/core/Translatable.h"

namespace {

const char* const kNoEvolution = TRANSLATABLE("CreatureTable", "Não evolui");

// Each way the table joins names: the joining word and the pattern for each count of names.
struct Joining {
    std::string_view word;
    std::size_t names;
    const char* pattern;
};

const Joining joinings[] = {
    {" e ", 2, TRANSLATABLE("CreatureTable", "%1 e %2")},
    {" ou ", 3, TRANSLATABLE("CreatureTable", "%1 ou %2 ou %3")},
};

std::vector<std::string_view> split(std::string_view text, std::string_view word)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(word, at);
        // For the last piece next is npos, and substr cuts the huge length down to the end of the
        // text.
        parts.push_back(text.substr(at, next - at));
        if (next == std::string_view::npos) return parts;
        at = next + word.size();
    }
}

} // namespace

const std::vector<const char*> EvolutionPatterns = [] {
    std::vector<const char*> patterns = {kNoEvolution};
    for (const Joining& j : joinings) patterns.push_back(j.pattern);
    return patterns;
}();

TEvolutionLine evolutionLine(std::string_view text)
{
    if (text == kNoEvolution) return {kNoEvolution, {}};
    // The count must match exactly: "A e B e C" splits into three names at " e ", not two, so it
    // ends up whole under "%1".
    for (const Joining& j : joinings)
        if (std::vector<std::string_view> names = split(text, j.word); names.size() == j.names)
            return {j.pattern, std::move(names)};
    return {"%1", {text}};
}
