// What the effect player lets SDL_mixer's decoder see of a wave file: data chunks that claim
// more than the file holds, or that would decode to hours, cut to what can be played.
#include "platform/WaveLimit.h"

#include "support/WaveFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using wavefile::Bytes;
constexpr int kOutputRate = 44100;
constexpr std::uint64_t kMinute = 60ull * kOutputRate;

struct Wave {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 2;
    std::uint32_t present = 1000; // data bytes in the file
    std::uint32_t claimed = 1000; // what the data chunk says
    bool listChunkFirst = false;

    Bytes bytes() const
    {
        Bytes chunks;
        if (listChunkFirst)
            wavefile::chunk(chunks, "LIST", {'I', 'N', 'F', 'O', 'x'}); // odd length, padded
        wavefile::chunk(chunks, "fmt ", wavefile::fmtBody({encoding, channels, rate, bits, blockAlign}));
        wavefile::chunk(chunks, "data", Bytes(present, 0x40), claimed);
        return wavefile::riff(chunks);
    }
};

std::uint32_t dataSizeOf(const Bytes& b)
{
    for (std::size_t i = 12; i + 8 <= b.size(); ++i)
        if (std::string(b.begin() + std::ptrdiff_t(i), b.begin() + std::ptrdiff_t(i) + 4) == "data")
            return std::uint32_t(b[i + 4] | b[i + 5] << 8 | b[i + 6] << 16 | std::uint32_t(b[i + 7]) << 24);
    return 0;
}

struct Case {
    const char* name;
    Wave wave;
    std::uint32_t dataSize; // after the limit
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class WaveLimit : public ::testing::TestWithParam<Case> {};

TEST_P(WaveLimit, CutsTheDataChunkToWhatCanBePlayed)
{
    const Case& c = GetParam();
    Bytes file = c.wave.bytes();
    const Bytes before = file;
    platform::limitWaveFile(file, kOutputRate, kMinute);
    EXPECT_EQ(dataSizeOf(file), c.dataSize);
    EXPECT_EQ(file.size(), before.size());
    const std::size_t sizeField = file.size() - c.wave.present - 4;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (i < sizeField || i >= sizeField + 4) {
            ASSERT_EQ(file[i], before[i]) << "only the data size changes; byte " << i;
        }
    }
}

// A minute at 1 Hz is 60 frames of 2 bytes; at 100 Hz 4-bit it is 3000 bytes, 11 whole blocks of 256.
INSTANTIATE_TEST_SUITE_P(
    Files, WaveLimit,
    ::testing::Values(Case{"whole_file_left_alone", Wave{}, 1000},
                      Case{"after_a_list_chunk", Wave{.listChunkFirst = true}, 1000},
                      Case{"data_claims_more_than_the_file", Wave{.claimed = 0x7FFFFFF0u}, 1000},
                      Case{"data_claims_less_than_the_file", Wave{.claimed = 10}, 10},
                      Case{"one_hertz_plays_a_minute", Wave{.rate = 1}, 120},
                      Case{"one_hertz_lying_about_its_data", Wave{.rate = 1, .claimed = 0xFFFFFFFFu}, 120},
                      Case{"adpcm_cut_to_whole_blocks", Wave{.encoding = 0x11, .rate = 100, .bits = 4, .blockAlign = 256,
                                                              .present = 4000, .claimed = 4000}, 2816},
                      Case{"zero_rate_taken_as_one", Wave{.rate = 0}, 120},
                      Case{"no_channels_taken_as_one", Wave{.channels = 0, .rate = 1}, 120}),
    [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST(WaveLimitOther, FilesThatAreNoWaveAreLeftAsTheyAre)
{
    const std::vector<Bytes> files = {
        {},
        {'R', 'I', 'F', 'F'},
        {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
        {'R', 'I', 'F', 'F', 9, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't'}, // cut in its first chunk
        {'R', 'I', 'F', 'F', 9, 0, 0, 0, 'A', 'V', 'I', ' ', 'd', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF},
    };
    for (const Bytes& f : files) {
        Bytes copy = f;
        platform::limitWaveFile(copy, kOutputRate, kMinute);
        EXPECT_EQ(copy, f);
    }
}

} // namespace
