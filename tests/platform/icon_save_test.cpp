// Writing an icon into save/: the stored ICO bytes, whole or not at all.
#include "catalogue/GalleryTable.h"
#include "dialogs/Unit6.h"
#include "platform/core/Exceptions.h"
#include "platform/services/FileWrite.h"
#include "platform/controls/Picture.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

using testfiles::readFile;

// Little-endian, as ICO fields are. The cast to uint8_t keeps a byte of 0x80 or more from being
// sign-extended into the upper bits. The caller must make sure that at + 1 lies inside the string.
unsigned u16(const std::string& b, std::size_t at) { return unsigned(std::uint8_t(b[at])) | unsigned(std::uint8_t(b[at + 1])) << 8; }
// The bytes E8 02 00 00 give 0x02E8, or 744.
unsigned u32(const std::string& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// The fields follow the order in the file, because directory() and the expected entries below fill
// them by position. The reserved byte after the colour count is left out.
struct DirEntry {
    unsigned width, height, colours, planes, bitCount, size, offset;
    friend bool operator==(const DirEntry&, const DirEntry&) = default;
    friend std::ostream& operator<<(std::ostream& os, const DirEntry& e)
    {
        return os << e.width << 'x' << e.height << " colours " << e.colours << " planes " << e.planes << " bits "
                  << e.bitCount << " size " << e.size << " at " << e.offset;
    }
};

std::vector<DirEntry> directory(const std::string& ico)
{
    std::vector<DirEntry> entries;
    // Anything but type 1, an icon, gives an empty list, which then fails the comparison with the
    // expected entries.
    if (ico.size() < 6 || u16(ico, 0) != 0 || u16(ico, 2) != 1) return entries;
    // An entry is read only if all 16 of its bytes are there, so a count larger than the data ends
    // the list early instead of reading past it.
    for (unsigned i = 0; i < u16(ico, 4) && 6 + 16 * (i + 1) <= ico.size(); ++i) {
        const std::size_t at = 6 + 16 * i;
        entries.push_back({unsigned(std::uint8_t(ico[at])), unsigned(std::uint8_t(ico[at + 1])),
                           unsigned(std::uint8_t(ico[at + 2])), u16(ico, at + 4), u16(ico, at + 6), u32(ico, at + 8),
                           u32(ico, at + 12)});
    }
    return entries;
}

// 744 bytes are a 40-byte header, 16 palette entries of 4 bytes, 512 bytes of 4-bit pixels and a
// 128-byte mask. The data starts at 38, after two directory entries.
const DirEntry sixteenColours{32, 32, 16, 0, 0, 744, 38};
// 40 + 1024 + 1024 + 128 = 2216 bytes. The colour count is 0 because 256 does not fit in its byte,
// and a single entry puts the data at 6 + 16 = 22.
const DirEntry colours256Alone{32, 32, 0, 0, 0, 2216, 22};
// The same image stored after the 16-colour one: 38 + 744 = 782.
const DirEntry colours256Second{32, 32, 0, 0, 0, 2216, 782};

// A scratch working folder, as the program's own.
class IconSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The working folder belongs to the whole process, so it is kept here and put back in
        // TearDown, before dir_ is destroyed.
        previous_ = fs::current_path();
        fs::current_path(dir_.path());
    }
    void TearDown() override { fs::current_path(previous_); }

    static void saveIcon(int number, const std::string& path)
    {
        TPicture p;
        p.LoadFromResource(GalleryIconFile(number));
        p.SaveToFile(path);
    }
    // The files in save/ besides the ones named.
    std::vector<std::string> saveFolder() const
    {
        // No entry is left out, so a temporary file left behind shows up. Sorting is needed
        // because directory_iterator promises no order.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_.path() / "save")) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Catches only EFCreateError; any other exception escapes and fails the test. A save that goes
    // through gives "no error", which no expected message matches.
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

struct Written {
    const char* name;
    int number;
    std::size_t size;
    std::vector<DirEntry> entries;
    friend void PrintTo(const Written& w, std::ostream* os) { *os << w.name; }
};

// Sizes follow from the entries: 782 + 2216 = 2998 with two images, 22 + 2216 = 2238 with one.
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
    // The folder has to be there first: a save into a missing one is refused, as the first refusal
    // case shows.
    fs::create_directory("save");
    saveIcon(w.number, IconFilePath(w.number));
    const std::string bytes = readFile(IconFilePath(w.number));
    EXPECT_EQ(bytes.size(), w.size);
    EXPECT_EQ(directory(bytes), w.entries);
    EXPECT_EQ(bytes, readFile(fs::path(TALVERO_SOURCE_DIR) / "resources" / GalleryIconFile(w.number)));
    EXPECT_EQ(saveFolder(), std::vector<std::string>{fs::path(IconFilePath(w.number)).filename()});
}

INSTANTIATE_TEST_SUITE_P(Icons, IconSaveWritten, ::testing::ValuesIn(written),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(IconSave, ReplacesAnExistingFileWithoutAQuestion)
{
    fs::create_directory("save");
    std::ofstream("save/001.ico") << std::string(5000, 'x');  // longer than the icon
    saveIcon(1, "save/001.ico");
    // The second save goes over a file the program wrote itself, the first over foreign bytes.
    saveIcon(1, "save/001.ico");
    EXPECT_EQ(readFile("save/001.ico"), readFile(fs::path(TALVERO_SOURCE_DIR) / "resources" / GalleryIconFile(1)));
    EXPECT_EQ(saveFolder(), std::vector<std::string>{"001.ico"});
}

namespace {

// Every entry under the working folder: its kind and, for a file, its bytes.
std::map<std::string, std::string> treeHere()
{
    // Compared as a whole, so an added, missing or altered entry each makes two snapshots differ.
    std::map<std::string, std::string> tree;
    for (const auto& e : fs::recursive_directory_iterator(".")) {
        const std::string name = e.path().lexically_normal().string();
        tree[name] = e.is_directory() ? "<folder>" : e.is_regular_file() ? readFile(e.path()) : "<other>";
    }
    return tree;
}

// A save that cannot be made: `arrange` sets the working folder up (its text, when not empty, is
// why this machine cannot), `attempt` saves the icon under whatever the case holds it to, `undo`
// puts back what the scratch folder's removal needs.
struct Refusal {
    const char* name;
    int number;
    std::function<std::string()> arrange;
    // The defaults suit cases that need only an arrangement: the save runs as it is and nothing is
    // undone.
    std::function<void(const std::function<void()>&)> attempt = [](const std::function<void()>& save) { save(); };
    std::function<void()> undo = [] {};
    friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

const std::string kRootIgnoresPermissions = "permission bits do not stop root";
// An empty text means the case can run here; any other becomes the skip message.
std::string notAsRoot() { return geteuid() == 0 ? kRootIgnoresPermissions : ""; }
// An earlier icon (number 2) in save/001.ico, which the refused save must leave as it is.
std::string earlierIcon()
{
    // Icon 2 has 2238 bytes and icon 1 has 2998, so a replaced file cannot pass for the earlier
    // one. The empty result lets this function serve as an arrange step by itself.
    fs::create_directory("save");
    TPicture p;
    p.LoadFromResource(GalleryIconFile(2));
    p.SaveToFile(IconFilePath(1));
    return "";
}

// Fields are filled by position, so a case with an undo has to spell out the plain attempt before
// it.
const Refusal refusals[] = {
    {"MissingFolderIsReportedAndNotCreated", 9, [] { return std::string(); }},
    {"FileWhereTheFolderShouldBeIsReportedAndLeftAlone", 9,
     [] {
         std::ofstream("save") << "not a folder";
         return std::string();
     }},
    {"FolderWhereTheFileShouldBeIsReportedAndNoTemporaryFileStays", 9,
     [] {
         // Creates save/ and, inside it, a folder bearing the icon's own file name.
         fs::create_directories(IconFilePath(9));
         return std::string();
     }},
    {"ReadOnlyFolderIsReported", 9,
     [] {
         fs::create_directory("save");
         // Read and execute stay on so that treeHere can still list the folder; only creating
         // entries is barred.
         fs::permissions("save", fs::perms::owner_read | fs::perms::owner_exec);
         return notAsRoot();
     },
     [](const auto& save) { save(); }, [] { fs::permissions("save", fs::perms::owner_all); }},
    {"ReadOnlyEarlierFileIsNotReplaced", 1,
     [] {
         earlierIcon();
         // The folder stays writable, so its permissions alone would allow a rename over this
         // file.
         fs::permissions(IconFilePath(1), fs::perms::owner_read);
         return notAsRoot();
     }},
    // The file-size limit cuts the write off after some bytes have gone out, as a failing disk would.
    {"WriteCutOffMidwayKeepsTheEarlierFileAndLeavesNoTemporaryFile", 1, earlierIcon,
     [](const auto& save) {
         rlimit before{};
         ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
         // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error the
         // save can report.
         auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
         rlimit small = before;
         // Below the icon's 2998 bytes. Only the soft limit is lowered, so it can be raised again
         // afterwards.
         small.rlim_cur = 1000;
         ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
         save();
         // The limit goes back before the handler, so the signal's default action is never in
         // force under the small limit.
         setrlimit(RLIMIT_FSIZE, &before);
         std::signal(SIGXFSZ, previousHandler);
     }},
    // One page: room for the earlier icon and nothing more.
    {"FullDiskKeepsTheEarlierFileAndLeavesNoTemporaryFile", 1,
     [] {
         fs::create_directory("save");
         // Mounting needs privileges, so without them the case is skipped.
         if (geteuid() != 0 || mount("tmpfs", "save", "tmpfs", 0, "size=4k") != 0)
             return std::string("cannot mount a small file system here");
         // The 2238-byte icon takes up the only page, as files in tmpfs do not share pages.
         return earlierIcon();
     },
     [](const auto& save) { save(); }, [] { umount2("save", MNT_DETACH); }},
};

class IconSaveRefused : public IconSave, public ::testing::WithParamInterface<Refusal> {};

} // namespace

// Each is reported by the path it was to write, and what the folder held stays as it was, with no
// temporary file beside it and no folder made.
TEST_P(IconSaveRefused, IsReportedAndLeavesEverythingAsItWas)
{
    const Refusal& r = GetParam();
    const std::string cannot = r.arrange();
    // Undoes the arrangement on every way out, the skip included, and does so before TearDown and
    // the scratch folder's removal.
    struct Undo {
        const Refusal& r;
        ~Undo() { r.undo(); }
    } undo{r};
    if (!cannot.empty()) GTEST_SKIP() << cannot;
    // Taken after the arrangement, so that only what the save does can count as a change.
    const auto before = treeHere();
    std::string failure;
    // The attempt wraps the save alone, so a lowered limit does not touch the snapshots.
    r.attempt([&] { failure = failureOf([&] { saveIcon(r.number, IconFilePath(r.number)); }); });
    EXPECT_EQ(failure, "Cannot create file " + IconFilePath(r.number));
    EXPECT_EQ(treeHere(), before);
}

INSTANTIATE_TEST_SUITE_P(Situations, IconSaveRefused, ::testing::ValuesIn(refusals),
                         [](const auto& test) { return std::string(test.param.name); });

// Uses no scratch folder, so a file made by mistake would land in the process's own working
// folder, where the last check looks.
TEST(FileWrite, PictureWithoutAnIconIsNotSaved)
{
    TPicture p;
    p.LoadFromResourceName("BITMAP_1");
    EXPECT_THROW(p.SaveToFile("never.ico"), Exception);
    EXPECT_FALSE(fs::exists("never.ico"));
}
