// A sound font is looked over before FluidSynth gets it: the fonts Debian ships pass, and each way a
// file can be cut, zeroed or garbled is told apart from one that is merely missing or unreadable.
#include "platform/audio/module/FontCheck.h"

#include "support/SoundFonts.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace {

using platform::audio::checkSoundFont;
using platform::audio::FontVerdict;
using soundfonts::Bytes;
using soundfonts::Parts;

// Each Case pairs a recipe that puts something at a path, or leaves it bare, with the verdict
// checkSoundFont must give for that path. The recipe runs inside the test body, on a ScratchDir
// made there, so listing the cases writes no file. font() alters the tables before the file is put
// together, bytes() alters the finished file, and the lambdas written out in the list make the
// paths that need neither. A separate test runs the same check over the fonts installed on the
// machine.
constexpr std::size_t kSampleHeader = 46;

struct Case {
    const char* name;
    std::function<std::string(const testfiles::ScratchDir&)> make;  // the path to look at
    FontVerdict verdict;
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::function<std::string(const testfiles::ScratchDir&)> font(std::function<void(Parts&)> change)
{
    return [change](const testfiles::ScratchDir& dir) { return dir.write("font.sf2", soundfonts::toneFont(change)); };
}
// Unlike font(), which hands an empty function on to toneFont for the whole font, this calls
// change itself, so an empty one would throw std::bad_function_call.
std::function<std::string(const testfiles::ScratchDir&)> bytes(std::function<void(Bytes&)> change)
{
    return [change](const testfiles::ScratchDir& dir) {
        Bytes b = soundfonts::toneFont();
        change(b);
        return dir.write("font.sf2", b);
    };
}

class SoundFontCheck : public ::testing::TestWithParam<Case> {};

TEST_P(SoundFontCheck, TellsWhatTheFileIs)
{
    // Declared ahead of the check so that the folder outlives it: make returns just a path, and
    // the file must still be there when it is read.
    testfiles::ScratchDir dir;
    EXPECT_EQ(checkSoundFont(GetParam().make(dir)), GetParam().verdict);
}

// The offsets follow the records of the format. Generators take 4 bytes with the amount in the
// last two, so igen 6 is the second generator's amount and pgen 2 the first's. Bags also take 4,
// generator index first: ibag 4 and 0 make the indices run 2, then 0.
INSTANTIATE_TEST_SUITE_P(
    Files, SoundFontCheck,
    ::testing::Values(
        Case{"whole", font({}), FontVerdict::Usable},
        Case{"missing", [](const auto& dir) { return dir.file("none.sf2"); }, FontVerdict::Missing},
        Case{"inside_a_file_not_a_folder", [](const auto& dir) { return dir.write("f", {1}) + "/font.sf2"; }, FontVerdict::Missing},
        Case{"folder",
             [](const auto& dir) {
                 std::filesystem::create_directory(dir.file("font.sf2"));
                 return dir.file("font.sf2");
             },
             FontVerdict::Unreadable},
        Case{"named_pipe", [](const auto& dir) { return testfiles::NamedPipe(dir.file("font.sf2")).path(); }, FontVerdict::Unreadable},
        Case{"device", [](const auto&) { return std::string("/dev/zero"); }, FontVerdict::Unreadable},
        Case{"empty", bytes([](Bytes& b) { b.clear(); }), FontVerdict::Damaged},
        Case{"cut_in_half", bytes([](Bytes& b) { b.resize(b.size() / 2); }), FontVerdict::Damaged},
        Case{"cut_by_one_byte", bytes([](Bytes& b) { b.pop_back(); }), FontVerdict::Damaged},
        Case{"zeroed", bytes([](Bytes& b) { std::fill(b.begin(), b.end(), 0); }), FontVerdict::Damaged},
        Case{"not_a_sound_font", bytes([](Bytes& b) { b[8] = 'X'; }), FontVerdict::Damaged},
        Case{"version_one", font([](Parts& p) { p.ifil = {1, 0, 0, 0}; }), FontVerdict::Damaged},
        Case{"no_sample_data", font([](Parts& p) { p.points.clear(); }), FontVerdict::Damaged},
        Case{"sample_ends_past_the_data", font([](Parts& p) { soundfonts::set32(p.shdr, 24, 1u << 30); }), FontVerdict::Damaged},
        Case{"sample_starts_after_its_end", font([](Parts& p) { soundfonts::set32(p.shdr, 20, 4001); }), FontVerdict::Damaged},
        Case{"sample_headers_garbled",
             font([](Parts& p) {
                 // Leaves the 20-byte name and the closing record as they were and overwrites the
                 // rest of the first 46-byte header. The start field at 20 becomes the bytes 11 30
                 // 4F 6E, a position of about 1.8 billion.
                 for (std::size_t i = 20; i < kSampleHeader; ++i) p.shdr[i] = std::uint8_t(0xA5 + 31 * i);
             }),
             FontVerdict::Damaged},
        Case{"sample_headers_without_their_closing_record", font([](Parts& p) { p.shdr.resize(kSampleHeader); }),
             FontVerdict::Damaged},
        Case{"sample_headers_of_the_wrong_size", font([](Parts& p) { p.shdr.push_back(0), p.shdr.push_back(0); }),
             FontVerdict::Damaged},
        Case{"instrument_names_a_sample_not_there", font([](Parts& p) { soundfonts::set16(p.igen, 6, 1); }),
             FontVerdict::Damaged},
        Case{"preset_names_an_instrument_not_there", font([](Parts& p) { soundfonts::set16(p.pgen, 2, 5); }),
             FontVerdict::Damaged},
        Case{"bags_out_of_order", font([](Parts& p) { soundfonts::set16(p.ibag, 4, 0), soundfonts::set16(p.ibag, 0, 2); }),
             FontVerdict::Damaged},
        Case{"bag_past_its_generators", font([](Parts& p) { soundfonts::set16(p.pbag, 4, 9); }), FontVerdict::Damaged},
        Case{"a_table_missing", font([](Parts& p) { p.pgen.clear(); }), FontVerdict::Damaged}),
    [](const auto& test) { return std::string(test.param.name); });

// The check must never refuse a font a user has: those Debian installs here.
TEST(SoundFontCheck, PassesTheInstalledFonts)
{
    int seen = 0;
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"}) {
        if (!std::filesystem::exists(path)) continue;
        ++seen;
        EXPECT_EQ(checkSoundFont(path), FontVerdict::Usable) << path;
    }
    // Absent fonts are skipped above, so without this a machine with none of them would pass
    // having checked nothing.
    EXPECT_GT(seen, 0) << "no General MIDI font installed";
}

} // namespace
