#pragma once
#include <chrono>
#include <functional>
#include <thread>

// Polls until `done` holds, for at most `limit`. Only for what runs in real time (an audio device's
// thread, a sound server); the program's own time runs on the virtual clock.
inline bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
