#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace artgen {

// The creature's name from its list label: "026 - Raichu " gives "Raichu".
std::string creatureName(std::size_t entryIndex);

// Entry index of the creature with that name; throws when there is none.
std::size_t entryIndexOf(std::string_view name);

// Drawing size of a creature relative to the full frame: first forms are
// small, forms that evolved from another grow, the last form fills it.
double creatureSize(std::size_t entryIndex);

} // namespace artgen
