// The loader takes only a module built from the program's own list of operations; anything else
// is refused with its reason, and the program goes on without sound.
#include "platform/audio/AudioModule.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

using namespace platform;

const std::filesystem::path kBuild = TALVERO_BINARY_DIR;

struct Refusal {
    const char* name;
    int mismatch;      // the module built with TALVERO_MISMATCH
    const char* said;  // in the error, besides the module's path
};

class RefusedModule : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedModule, IsNotTakenAndSaysWhy)
{
    const auto path = kBuild / "tests/mismatched" /
                      ("libtalvero_mismatched_audio_" + std::to_string(GetParam().mismatch) + ".so");
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const AudioModuleLoad load = loadAudioModuleAt(path);
    EXPECT_EQ(load.table, nullptr);
    EXPECT_EQ(load.library, nullptr);
    EXPECT_NE(load.error.find(path.string()), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(GetParam().said), std::string::npos) << load.error;
}

const std::string kNeeds = "needs version " + std::to_string(kAudioModuleVersion) + ", " +
                           std::to_string(sizeof(AudioModule)) + "-byte table";
const std::string kOlder = "built with version " + std::to_string(kAudioModuleVersion - 1);
const std::string kLonger = "-byte table, this program " + kNeeds;

INSTANTIATE_TEST_SUITE_P(Loader, RefusedModule,
                         ::testing::Values(Refusal{"EntryRefusesUs", 1, kNeeds.c_str()},
                                           Refusal{"OlderVersion", 2, kOlder.c_str()},
                                           Refusal{"OneOperationMore", 3, kLonger.c_str()},
                                           Refusal{"NoEntryPoint", 4, "is not an audio module of ours"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The program's module is taken, and has no table of operations for tests; the tests' has one.
TEST(AudioModuleLoad, TheProgramsModuleHasNoOperationsForTests)
{
    const auto folder = kBuild / TALVERO_AUDIO_MODULE_DIR;
    const AudioModuleLoad shipped = loadAudioModuleAt(folder / kAudioModuleFile);
    ASSERT_NE(shipped.table, nullptr) << shipped.error;
    EXPECT_EQ(shipped.table->size, sizeof(AudioModule));
    EXPECT_EQ(dlsym(shipped.library, kAudioTestEntry), nullptr);
    const AudioModuleLoad tests = loadAudioModuleAt(folder / kAudioTestModuleFile);
    ASSERT_NE(tests.table, nullptr) << tests.error;
    EXPECT_NE(dlsym(tests.library, kAudioTestEntry), nullptr);
}

// The loader looks where the program's modules are, found from the running binary: in its own
// lib/talvero/ (the program in the build tree) or beside it (installed). Never in the folder above
// it: for a build in /tmp that is /tmp/lib/talvero/, which anyone can write. Each row places a
// copy of a module of ours, under a name of its own, and asks the loader for that name. A copy
// taken stays loaded, as the program keeps its modules: its objects that are never freed stay
// reachable.
TEST(AudioModuleLoad, LooksOnlyBesideTheBinaryAndInItsOwnModuleFolder)
{
    namespace fs = std::filesystem;
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path module = kBuild / TALVERO_AUDIO_MODULE_DIR / kAudioModuleFile;
    ASSERT_TRUE(fs::exists(module)) << module;
    const struct {
        const char* where;
        fs::path folder;
        bool taken;
    } cases[] = {
        {"beside the binary", bin, true},
        {"in the binary's own module folder", bin / TALVERO_AUDIO_MODULE_DIR, true},
        {"in the module folder above the binary", bin.parent_path() / TALVERO_AUDIO_MODULE_DIR, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        const std::string file = "libtalvero_placed_" + std::to_string(++row) + ".so";
        const bool made = fs::create_directories(c.folder);
        const fs::path placed = c.folder / file;
        fs::copy_file(module, placed, fs::copy_options::overwrite_existing);
        const AudioModuleLoad load = loadAudioModule(file.c_str());
        EXPECT_EQ(load.table != nullptr, c.taken) << c.where << ": " << load.error;
        std::error_code ec;
        fs::remove(placed, ec);
        if (made) fs::remove_all(c.folder, ec);
    }
}

} // namespace
