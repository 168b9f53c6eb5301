#pragma once
#include <string>
#include <string_view>
#include <vector>

// An entry's evolution text as the words a translation changes and the names it keeps:
// "Ivysaur e Venusaur" is the pattern "%1 e %2" with the names Ivysaur and Venusaur, "Não
// evolui" a pattern without names, a single name the pattern "%1".
struct TEvolutionLine {
    const char* Pattern;               // one of EvolutionPatterns, or "%1"
    std::vector<std::string_view> Names;  // pieces of the text it was read from
};

// The patterns of more than a name, each marked for the translators under "CreatureTable".
extern const std::vector<const char*> EvolutionPatterns;

TEvolutionLine evolutionLine(std::string_view text);
