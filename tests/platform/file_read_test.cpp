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
    fs::create_directory(dir.file("folder"));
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
        {"a directory", dir.file("folder"), "Cannot open file " + dir.file("folder")},
        {"a character device", "/dev/zero", "Cannot open file /dev/zero"},
        {"a socket", testfiles::boundSocket(dir.file("socket")), "Cannot open file " + dir.file("socket")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcomeOf(c.path), c.outcome) << c.what;
        // The check alone takes what the reader opens, of any length, and refuses the rest alike.
        const bool opens = !c.outcome.starts_with("Cannot");
        EXPECT_EQ(checkOf(c.path), opens ? "readable" : c.outcome) << c.what;
    }
}

// Read through, the hole would be 4 GB of zeros.
TEST(FileRead, ASparseFileOverTheLimitIsRefusedUnread)
{
    testfiles::ScratchDir dir;
    const std::string path = testfiles::writeSparse(dir.file("sparse"), {1, 2, 3}, 4ull << 30, {4, 5, 6});
    EXPECT_EQ(outcomeOf(path), "too large: Cannot open file " + path);
}

// A pipe with no writer would hold a reader in open() for ever; it is refused at once.
TEST(FileRead, ANamedPipeIsRefusedWithoutWaiting)
{
    testfiles::ScratchDir dir;
    const testfiles::NamedPipe pipe(dir.file("pipe"));
    testfiles::ReleaseIfStuck guard(5s, [&] { pipe.release(); });
    EXPECT_EQ(outcomeOf(pipe.path()), "Cannot open file " + pipe.path());
    EXPECT_EQ(checkOf(pipe.path()), "Cannot open file " + pipe.path());
    EXPECT_FALSE(guard.fired()) << "waited in open()";
}

} // namespace
