#pragma once
#include <functional>

namespace platform {

// Runs one event handler. An error ends the handler where it was raised and is reported by the
// application's default error box; the program goes on.
void runGuarded(const std::function<void()>& handler);

} // namespace platform
