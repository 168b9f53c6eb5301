#pragma once
#include <string>

namespace platform {

// Whether something of that name, or a link that leads to something, is there (relative paths
// from the working folder).
bool fileExists(const std::string& path);

} // namespace platform
