/*
 * Fills placeholders in one pass over the pattern, so a % inside an inserted value is never taken
 * for a placeholder.
 */
#include "platform/core/Translatable.h"

namespace platform {

std::string fillIn(std::string_view pattern, const std::vector<std::string_view>& values)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            // "%2" with one value gives n = 1, so the % is copied as it stands.
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace platform
