// The sound fonts the media player tries, in order: one that is damaged, unreadable or plays only
// silence is passed over for the next, and when none will do the error names the first that was
// there and what is wrong with it. Nothing of it reaches the terminal.
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"

#include "support/SoundFonts.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace platform;
using soundfonts::Bytes;
using soundfonts::Parts;

const std::string kTune = TALVERO_SOURCE_DIR "/data/sons/music1.mid";

// Each kind of candidate, made in the test's folder under the given name.
enum class Kind { Whole, Missing, Folder, Pipe, Cut, Zeroed, GarbledSamples, Silent };

std::string make(const testfiles::ScratchDir& dir, Kind kind, const std::string& name)
{
    const std::string path = dir.file(name);
    Bytes b = soundfonts::toneFont();
    switch (kind) {
    case Kind::Whole: break;
    case Kind::Missing: return path;
    case Kind::Folder: std::filesystem::create_directory(path); return path;
    case Kind::Pipe: return testfiles::NamedPipe(path).path();
    case Kind::Cut: b.resize(b.size() / 2); break;
    case Kind::Zeroed: std::fill(b.begin(), b.end(), 0); break;
    case Kind::GarbledSamples: b = soundfonts::toneFont([](Parts& p) { soundfonts::set32(p.shdr, 24, 0x7FFFFFFF); }); break;
    case Kind::Silent:
        // Every zone 144 dB down: the tables hold together, and nothing sounds.
        b = soundfonts::toneFont([](Parts& p) {
            p.igen.clear();
            soundfonts::put16s(p.igen, {48, 1440, 54, 1, 53, 0, 0, 0});
            p.ibag.clear();
            soundfonts::put16s(p.ibag, {0, 0, 3, 0});
        });
        break;
    }
    return dir.write(name, b);
}

struct Case {
    const char* name;
    std::vector<Kind> candidates;
    int used;            // the index of the candidate that plays, or -1
    int named;           // the candidate the error names, or -1 for none installed
    const char* wrong;   // what the error says of it
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// What the process writes to its standard error while it lives.
class CapturedStderr {
public:
    CapturedStderr() : saved_(::dup(2)), file_(std::tmpfile())
    {
        std::fflush(stderr);
        ::dup2(::fileno(file_), 2);
    }
    ~CapturedStderr()
    {
        restore();
        std::fclose(file_);
    }
    std::string text()
    {
        restore();
        std::rewind(file_);
        std::ostringstream out;
        for (int c; (c = std::fgetc(file_)) != EOF;) out.put(char(c));
        return out.str();
    }

private:
    void restore()
    {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    int saved_;
    std::FILE* file_;
};

class SoundFontLoad : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ASSERT_EQ(awaitAudioOutput(std::chrono::seconds(5)), AudioOutputState::Ready); }
    void TearDown() override
    {
        player.Close();
        setSoundFontCandidates({});
    }
    testfiles::ScratchDir dir;
    TMediaPlayer player{"MediaPlayer1"};
};

TEST_P(SoundFontLoad, PassesOverWhatWillNotPlayAndNamesIt)
{
    const Case& c = GetParam();
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < c.candidates.size(); ++i) paths.push_back(make(dir, c.candidates[i], "font" + std::to_string(i) + ".sf2"));
    setSoundFontCandidates(paths);
    player.setFileName(kTune);

    CapturedStderr terminal;
    std::string error;
    try {
        player.Open();
    } catch (const EMCIDeviceError& e) {
        error = e.what();
    }
    EXPECT_EQ(terminal.text(), "");
    if (c.used >= 0) {
        EXPECT_EQ(error, "");
        EXPECT_TRUE(player.isOpen());
        EXPECT_EQ(soundFontInUse(), paths[std::size_t(c.used)]);
    } else if (c.named < 0) {
        EXPECT_EQ(error, "No General MIDI sound font is installed (the package timgm6mb-soundfont has one)");
    } else {
        EXPECT_EQ(error, "The sound font " + paths[std::size_t(c.named)] + " " + c.wrong);
        EXPECT_FALSE(player.isOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Candidates, SoundFontLoad,
    ::testing::Values(
        Case{"whole", {Kind::Whole}, 0, -1, ""},
        Case{"cut_then_whole", {Kind::Cut, Kind::Whole}, 1, -1, ""},
        Case{"folder_then_whole", {Kind::Folder, Kind::Whole}, 1, -1, ""},
        Case{"silent_then_whole", {Kind::Silent, Kind::Whole}, 1, -1, ""},
        Case{"cut", {Kind::Cut}, -1, 0, "is damaged"},
        Case{"zeroed", {Kind::Zeroed}, -1, 0, "is damaged"},
        Case{"sample_headers_garbled", {Kind::GarbledSamples}, -1, 0, "is damaged"},
        Case{"plays_only_silence", {Kind::Silent}, -1, 0, "is damaged"},
        Case{"folder", {Kind::Folder}, -1, 0, "cannot be read"},
        Case{"named_pipe", {Kind::Pipe}, -1, 0, "cannot be read"},
        Case{"missing_then_cut_then_folder", {Kind::Missing, Kind::Cut, Kind::Folder}, -1, 1, "is damaged"},
        Case{"none_there", {Kind::Missing, Kind::Missing}, -1, -1, ""}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
