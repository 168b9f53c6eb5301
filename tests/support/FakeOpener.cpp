/*
 * Puts a shell script named xdg-open first on PATH, so a lookup there starts it. Each run leaves
 * files named after its process id in calls/, and the counting and reading methods work from that
 * folder alone. A file named hold keeps a run alive between its .call and .done files, for at most
 * 200 sleeps of 0.05 s, about ten seconds.
 */
#include "support/FakeOpener.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;

FakeOpener::FakeOpener()
{
    fs::create_directory(dir_ / "calls");
    const fs::path script = dir_ / "xdg-open";
    // One file per call: working folder, argument count, then the arguments, each ended by a NUL;
    // written before it, the signals it was started ignoring.
    std::ofstream(script) << "#!/bin/sh\n"
                             "d='" << dir_.string() << "'\n"
                             "sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status > \"$d/calls/$$.ignored\"\n"
                             "{ printf '%s\\0' \"$PWD\" \"$#\"; printf '%s\\0' \"$@\"; } > \"$d/calls/$$.tmp\"\n"
                             "mv \"$d/calls/$$.tmp\" \"$d/calls/$$.call\"\n"
                             "n=0\n"
                             "while [ -e \"$d/hold\" ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n + 1)); done\n"
                             ": > \"$d/calls/$$.done\"\n";
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    previousPath_ = path ? path : "";
    // The rest of PATH stays behind the folder because the script itself needs sed, mv and sleep.
    setenv("PATH", (dir_.string() + ":" + previousPath_).c_str(), 1);
}

FakeOpener::~FakeOpener()
{
    setenv("PATH", previousPath_.c_str(), 1);
    // Must come before the wait, or held openers would use up most of its ten seconds.
    release();
    // Openers still running write into the folder once more as they end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (finished() < calls().size() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void FakeOpener::hold() { std::ofstream(dir_ / "hold"); }
void FakeOpener::release() { fs::remove(dir_ / "hold"); }

std::size_t FakeOpener::finished() const
{
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir_ / "calls")) n += e.path().extension() == ".done";
    return n;
}

std::vector<FakeOpener::Call> FakeOpener::calls() const
{
    std::vector<Call> out;
    for (const auto& e : fs::directory_iterator(dir_ / "calls")) {
        // A .tmp may be half written; the rename makes a .call appear whole, with its .ignored
        // file already there.
        if (e.path().extension() != ".call") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::vector<std::string> fields;
        for (std::string f; std::getline(in, f, '\0');) fields.push_back(f);
        if (fields.size() < 2) continue;
        Call c{fields[0], {fields.begin() + 2, fields.end()}, 0};
        std::ifstream ignored(fs::path(e.path()).replace_extension(".ignored"));
        // The mask is bare hex digits: 1000 sets bit 12, which is signal 13.
        ignored >> std::hex >> c.ignoredSignals;
        if (c.arguments.size() != std::stoul(fields[1])) c.arguments.push_back("<argument count differs>");
        out.push_back(std::move(c));
    }
    return out;
}

// On timeout this returns the fewer calls seen so far, so callers must check the size. Directory
// order is unspecified, so calls may not come in starting order.
std::vector<FakeOpener::Call> FakeOpener::waitForCalls(std::size_t count) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<Call> seen = calls();
    while (seen.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seen = calls();
    }
    return seen;
}
