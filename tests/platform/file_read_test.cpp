// The reader of every file the program takes in: regular files whole, up to a limit, and
// nothing else, without ever waiting for a pipe or a device.
#include "platform/services/FileRead.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>


namespace {

using namespace platform;
using namespace std::chrono_literals;
using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

constexpr std::size_t kLimit = 1000;

// What reading `path` gave: the bytes' count, or the error's kind and text.
std::string outcomeOf(const std::string& path)
{
    try {
        return std::to_string(readFileWhole(path, kLimit).size()) + " bytes";
    } catch (const EFileTooLarge& e) {
        return std::string("too large: ") + e.what();
    } catch (const EFOpenError& e) {
        return e.what();
    }
}

std::string checkOf(const std::string& path)
{
    try {
        requireReadableFile(path);
        return "readable";
    } catch (const EFOpenError& e) {
        return e.what();
    }
}

TEST(FileRead, RegularFilesUpToTheLimitAndNothingElse)
{
    testfiles::ScratchDir dir;
    fs::create_symlink(dir.write("target", Bytes(10, 1)), dir.file("link"));
    const std::string tooLong = "too large: Cannot open file " + dir.file("long");
    const struct {
        const char* what;
        std::string path;
        std::string outcome;
    } cases[] = {
        {"a regular file", dir.write("some", Bytes(123, 7)), "123 bytes"},
        {"an empty file", dir.write("empty", {}), "0 bytes"},
        {"exactly the limit", dir.write("full", Bytes(kLimit, 7)), std::to_string(kLimit) + " bytes"},
        {"a link to a regular file", dir.file("link"), "10 bytes"},
        {"one byte over the limit", dir.write("long", Bytes(kLimit + 1, 7)), tooLong},
        {"missing", dir.file("missing"), "Cannot open file " + dir.file("missing")},
        {"under a file as its folder", dir.file("some/x"), "Cannot open file " + dir.file("some/x")},
        {"a socket", testfiles::boundSocket(dir.file("socket")), "Cannot open file " + dir.file("socket")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcomeOf(c.path), c.outcome) << c.what;
        // The check alone takes what the reader opens, of any length, and refuses the rest alike.
        const bool opens = !c.outcome.starts_with("Cannot");
        EXPECT_EQ(checkOf(c.path), opens ? "readable" : c.outcome) << c.what;
    }
}

// A pipe with no writer would hold a reader in open() for ever, and a sparse file read through
// would pass 4 GB of zeros: each is refused at once, unread.
TEST(FileRead, WhatIsNoFileIsRefusedUnread)
{
    testfiles::ScratchDir dir;
    for (const testfiles::NotAFile& n : testfiles::NotFiles) {
        const std::string path = dir.file(n.what);
        n.place(path, {1, 2, 3}, {4, 5, 6});
        testfiles::ReleaseIfStuck guard(5s, [&] { testfiles::NamedPipe::releaseAt(path); });
        EXPECT_EQ(outcomeOf(path), std::string(n.sparse ? "too large: " : "") + "Cannot open file " + path) << n.what;
        // The check alone refuses them alike, unread.
        EXPECT_EQ(checkOf(path), n.sparse ? "readable" : "Cannot open file " + path) << n.what;
        EXPECT_FALSE(guard.fired()) << n.what << ": waited in open()";
    }
}

} // namespace
