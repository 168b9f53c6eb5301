#pragma once
// Texts for the translators, with no toolkit: the creature table and the tables of the windows mark
// their texts here, and the windows translate them where they show them (platform/controls/Translation.h).
#include <string>
#include <string_view>
#include <vector>

// Marks a text of a table under the context it is translated in (the window class that shows it,
// or the table's own name). lupdate reads it as QT_TRANSLATE_NOOP; the text stays as written.
#define TRANSLATABLE(context, text) text

namespace platform {

// `pattern` with %1 to %9 replaced by `values` in their order, as Qt's arg() does; a placeholder
// without a value stays as it is.
std::string fillIn(std::string_view pattern, const std::vector<std::string_view>& values);

} // namespace platform
