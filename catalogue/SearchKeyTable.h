#pragma once
#include "catalogue/CreatureTable.h"

#include <array>
#include <string_view>

// The key typed in the search dialog for each entry, in list order. Fixed at build time and kept
// apart from the list labels: three keys differ from their label's name on purpose (026 has no
// trailing blank, 083 a double quote for the apostrophe, 122 no blank after the full stop).
extern const std::array<const char*, CreatureCount> SearchKeyTable;

// The entry index whose key is exactly `text` (whole, case-sensitive, nothing trimmed); -1 for none.
int findSearchKey(std::string_view text);
