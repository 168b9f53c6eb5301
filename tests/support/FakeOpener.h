#pragma once
// A stand-in xdg-open first on PATH: records what it was asked to open instead of opening it.
#include "support/TestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

class FakeOpener {
public:
    FakeOpener();
    ~FakeOpener();
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    struct Call {
        std::string workingFolder;
        std::vector<std::string> arguments;
        unsigned long long ignoredSignals;  // the mask of those it was started ignoring, bit n-1 for signal n
    };
    // Waits (for a real process, at most a few seconds) until `count` calls have been recorded.
    std::vector<Call> waitForCalls(std::size_t count) const;
    // While held, each started opener records its call and then stays running until released.
    void hold();
    void release();
    // Openers that have finished.
    std::size_t finished() const;

private:
    std::vector<Call> calls() const;
    testfiles::ScratchDir scratch_{"talvero-opener"};
    const std::filesystem::path& dir_ = scratch_.path();
    std::string previousPath_;
};
