// Writing an icon into save/: the stored ICO bytes, whole or not at all.
#include "platform/core/Exceptions.h"
#include "platform/services/FileWrite.h"
#include "platform/controls/Picture.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

using testfiles::galleryIconResource;
using testfiles::readFile;

// Saves gallery icons through TPicture and checks both what lands in save/ and what stays there
// when a save fails. The IconSave fixture makes a scratch folder the working folder, so the
// relative paths resolve inside it, and each of its tests sets up save/ in the state it needs.
// Successful saves are compared with the resource files and with a directory parsed from the
// bytes. Failed ones go through failureOf, which turns the exception into text, and saveFolder
// then shows any leftover file.
std::string savePath(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "save/%03d.ico", number);
    return name;
}

// Little-endian, low byte first. The cast to uint8_t comes before widening because a plain char
// may be signed: E8 02 has to give 232 + 512 = 744, and a sign-extended E8 would set all the high
// bits.
unsigned u16(const std::string& b, std::size_t at) { return unsigned(std::uint8_t(b[at])) | unsigned(std::uint8_t(b[at + 1])) << 8; }
unsigned u32(const std::string& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// One 16-byte directory entry as numbers. The defaulted == lets whole vectors be compared, and <<
// makes a mismatch readable in the test output.
struct DirEntry {
    unsigned width, height, colours, planes, bitCount, size, offset;
    friend bool operator==(const DirEntry&, const DirEntry&) = default;
    friend std::ostream& operator<<(std::ostream& os, const DirEntry& e)
    {
        return os << e.width << 'x' << e.height << " colours " << e.colours << " planes " << e.planes << " bits "
                  << e.bitCount << " size " << e.size << " at " << e.offset;
    }
};

// A header that is too short or not of type 1 gives an empty list, which fails the comparison with
// the expected entries. The loop stops at the last entry that fits entirely, so a count larger
// than the data never reads past the end.
std::vector<DirEntry> directory(const std::string& ico)
{
    std::vector<DirEntry> entries;
    if (ico.size() < 6 || u16(ico, 0) != 0 || u16(ico, 2) != 1) return entries;
    for (unsigned i = 0; i < u16(ico, 4) && 6 + 16 * (i + 1) <= ico.size(); ++i) {
        const std::size_t at = 6 + 16 * i;
        entries.push_back({unsigned(std::uint8_t(ico[at])), unsigned(std::uint8_t(ico[at + 1])),
                           unsigned(std::uint8_t(ico[at + 2])), u16(ico, at + 4), u16(ico, at + 6), u32(ico, at + 8),
                           u32(ico, at + 12)});
    }
    return entries;
}

// Size is header, palette, pixels and mask: 40 + 64 + 512 + 128 = 744 for 16 colours, 40 + 1024 +
// 1024 + 128 = 2216 for 256. The offset follows the directory: 6 + 16 = 22 with one entry, 6 + 32
// = 38 with two, and the second image starts at 38 + 744 = 782.
const DirEntry sixteenColours{32, 32, 16, 0, 0, 744, 38};
const DirEntry colours256Alone{32, 32, 0, 0, 0, 2216, 22};
const DirEntry colours256Second{32, 32, 0, 0, 0, 2216, 782};

// A scratch working folder, as the program's own.
class IconSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = fs::current_path();
        fs::current_path(dir_.path());
    }
    // Runs before dir_ is destroyed, so the process has left the scratch folder by the time that
    // goes.
    void TearDown() override { fs::current_path(previous_); }

    // Lets the exception from SaveToFile through, for failureOf to catch.
    static void saveIcon(int number, const std::string& path)
    {
        TPicture p;
        p.LoadFromResource(galleryIconResource(number));
        p.SaveToFile(path);
    }
    // The files in save/ besides the ones named.
    std::vector<std::string> saveFolder() const
    {
        // Takes in every entry with none left out, so a stray temporary file shows up. Sorted
        // because directory iteration has no fixed order.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_.path() / "save")) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Catches EFCreateError alone; another exception type escapes and fails the test. A save that
    // unexpectedly succeeds gives "no error", which matches no expected message.
    std::string failureOf(const std::function<void()>& save)
    {
        try {
            save();
        } catch (const EFCreateError& e) {
            return e.what();
        }
        return "no error";
    }

    testfiles::ScratchDir dir_{"talvero-icons"};

private:
    fs::path previous_;
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
struct Written {
    const char* name;
    int number;
    std::size_t size;
    std::vector<DirEntry> entries;
    friend void PrintTo(const Written& w, std::ostream* os) { *os << w.name; }
};

// File sizes are the last image's offset plus its size: 782 + 2216 = 2998 with two images, 22 +
// 2216 = 2238 with one.
const Written written[] = {
    {"ekans_first_has_two_images", 1, 2998, {sixteenColours, colours256Second}},
    {"arbok_has_one_image", 2, 2238, {colours256Alone}},
    {"fearow_without_a_hint_of_its_own", 15, 2238, {colours256Alone}},
    {"nidoran_f_is_054_not_its_entry_number", 54, 2238, {colours256Alone}},
    {"arcanine_last_two_image_icon", 82, 2998, {sixteenColours, colours256Second}},
    {"slowbro_last", 84, 2238, {colours256Alone}},
};

class IconSaveWritten : public IconSave, public ::testing::WithParamInterface<Written> {};

} // namespace

TEST_P(IconSaveWritten, FileHoldsTheStoredIconByteForByte)
{
    const Written& w = GetParam();
    fs::create_directory("save");
    saveIcon(w.number, savePath(w.number));
    const std::string bytes = readFile(savePath(w.number));
    EXPECT_EQ(bytes.size(), w.size);
    EXPECT_EQ(directory(bytes), w.entries);
    // The working folder is the scratch one here, so the source folder has to be an absolute path.
    EXPECT_EQ(bytes, readFile(fs::path(TALVERO_SOURCE_DIR) / "resources" / galleryIconResource(w.number)));
    EXPECT_EQ(saveFolder(), std::vector<std::string>{fs::path(savePath(w.number)).filename()});
}

INSTANTIATE_TEST_SUITE_P(Icons, IconSaveWritten, ::testing::ValuesIn(written),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IconSave, ReplacesAnExistingFileWithoutAQuestion)
{
    fs::create_directory("save");
    // The stream is a temporary, flushed and closed at the end of this statement, before the save
    // starts. With 5000 bytes against 2998, an overwrite without truncation would leave a tail of
    // x.
    std::ofstream("save/001.ico") << std::string(5000, 'x');  // longer than the icon
    saveIcon(1, "save/001.ico");
    saveIcon(1, "save/001.ico");
    EXPECT_EQ(readFile("save/001.ico"), readFile(fs::path(TALVERO_SOURCE_DIR) / "resources" / galleryIconResource(1)));
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"001.ico"});
}

TEST_F(IconSave, MissingFolderIsReportedAndNotCreated)
{
    // The message carries the path just as it was passed in, relative.
    EXPECT_EQ(failureOf([&] { saveIcon(9, "save/009.ico"); }), "Cannot create file save/009.ico");
    EXPECT_FALSE(fs::exists("save"));
}

TEST_F(IconSave, FileWhereTheFolderShouldBeIsReportedAndLeftAlone)
{
    std::ofstream("save") << "not a folder";
    EXPECT_EQ(failureOf([&] { saveIcon(9, "save/009.ico"); }), "Cannot create file save/009.ico");
    EXPECT_EQ(readFile("save"), "not a folder");
}

TEST_F(IconSave, FolderWhereTheFileShouldBeIsReportedAndNoTemporaryFileStays)
{
    // Makes save/ and a folder named 009.ico in it. Since save/ is writable, a temporary file
    // could be created before the target proves unusable, so the listing must show the folder
    // alone.
    fs::create_directories("save/009.ico");
    EXPECT_EQ(failureOf([&] { saveIcon(9, "save/009.ico"); }), "Cannot create file save/009.ico");
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"009.ico"});
    EXPECT_TRUE(fs::is_directory("save/009.ico"));
}

TEST_F(IconSave, ReadOnlyFolderIsReported)
{
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    fs::create_directory("save");
    // Without the write bit no entry can be created in the folder, while read and execute still
    // let it be listed and entered.
    fs::permissions("save", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(failureOf([&] { saveIcon(9, "save/009.ico"); }), "Cannot create file save/009.ico");
    fs::permissions("save", fs::perms::owner_all);
    EXPECT_TRUE(saveFolder().empty());
}

TEST_F(IconSave, ReadOnlyEarlierFileIsNotReplaced)
{
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    fs::create_directory("save");
    // Icon 2 goes in under the name 001.ico so that the old content differs from the icon saved
    // next.
    saveIcon(2, "save/001.ico");
    // The folder stays writable, and a rename over the file would need only that, so the refusal
    // has to come from the file's own permission.
    fs::permissions("save/001.ico", fs::perms::owner_read);
    EXPECT_EQ(failureOf([&] { saveIcon(1, "save/001.ico"); }), "Cannot create file save/001.ico");
    EXPECT_EQ(readFile("save/001.ico"), readFile(fs::path(TALVERO_SOURCE_DIR) / "resources" / galleryIconResource(2)));
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"001.ico"});
}

// The file-size limit cuts the write off after some bytes have gone out, as a failing disk would.
TEST_F(IconSave, WriteCutOffMidwayKeepsTheEarlierFileAndLeavesNoTemporaryFile)
{
    fs::create_directory("save");
    saveIcon(2, "save/001.ico");
    const std::string earlier = readFile("save/001.ico");

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process. Ignored, it leaves the write to fail with EFBIG, which
    // the save can report.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Below the 2998 bytes of icon 1, so the write starts and then fails. Only the soft limit
    // moves, so it can be raised again afterwards. The earlier icon, 2238 bytes, had to be saved
    // before this.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string failure = failureOf([&] { saveIcon(1, "save/001.ico"); });
    // The limit covers every file the process writes, so it is lifted before the checks below
    // print anything.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(failure, "Cannot create file save/001.ico");
    EXPECT_EQ(readFile("save/001.ico"), earlier);
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"001.ico"});
}

TEST_F(IconSave, FullDiskKeepsTheEarlierFileAndLeavesNoTemporaryFile)
{
    fs::create_directory("save");
    // One page: room for the earlier icon and nothing more.
    if (geteuid() != 0 || mount("tmpfs", "save", "tmpfs", 0, "size=4k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    // The destructor unmounts however the test is left, and before TearDown, while the relative
    // path still leads to the mount. MNT_DETACH works even if something in it is still open.
    struct Unmount {
        ~Unmount() { umount2("save", MNT_DETACH); }
    } unmount;
    saveIcon(2, "save/001.ico");
    const std::string earlier = readFile("save/001.ico");
    // The new icon's 2998 bytes would fit the page by themselves. The save fails because the
    // earlier file keeps its page while the new one is written.
    EXPECT_EQ(failureOf([&] { saveIcon(1, "save/001.ico"); }), "Cannot create file save/001.ico");
    EXPECT_EQ(readFile("save/001.ico"), earlier);
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"001.ico"});
}

// Outside the fixture, so the relative path falls in whatever folder the test program runs in.
TEST(FileWrite, PictureWithoutAnIconIsNotSaved)
{
    TPicture p;
    p.LoadFromResourceName("BITMAP_1");
    EXPECT_THROW(p.SaveToFile("never.ico"), Exception);
    EXPECT_FALSE(fs::exists("never.ico"));
}
