// What the effect player lets SDL's wave decoder see: wave files we play, rebuilt with their
// data cut to what can be played, and nothing of any other file, whatever its name.
#include "platform/audio/Sound.h"
#include "platform/formats/WaveLimit.h"

#include "support/OtherSounds.h"
#include "support/WaveFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace platform;
using wavefile::Bytes;

// A Wave describes a file field by field, and its defaults make one that plays, so a case sets
// just the fields it is about. Both parameterized suites go through checked(). NotPlayed holds
// finished bytes, since many of its files are no wave at all, and expects no result. Played holds
// the Wave itself, builds the file in the test, and has partsOf take the result apart to compare
// it with that Wave and with the WaveShape filled in on the way. The last test reaches the limit
// on decoded size, which comes into play there before the one on seconds.
constexpr std::uint16_t kPcm = 1, kMsAdpcm = 2, kFloat = 3, kALaw = 6, kImaAdpcm = 0x11, kExtensible = 0xFFFE;

// The cases use designated initializers, which must follow the order of declaration: moving a
// field here can stop the lists below from compiling. Untouched, it is 1000 bytes of 16-bit mono,
// or 500 frames.
struct Wave {
    std::uint16_t encoding = kPcm;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 0;    // 0: a frame's bytes
    Bytes extension{};               // after the 16 bytes of the format, with its size before it
    std::uint32_t present = 1000;    // data bytes in the file
    // Apart from present, so that a header can overstate what follows it: 1001 claimed over 1000
    // bytes keeps 1000. An optional also leaves zero free to be a claim.
    std::optional<std::uint32_t> claimed{}; // what the data chunk says; none: the truth
    std::optional<std::uint32_t> claimedFmt{};
    std::optional<std::uint32_t> claimedRiff{};
    bool listChunkFirst = false;
    bool fmtAfterData = false;

    // Serves twice: bytes() writes it into the file, and Played compares the rebuilt format with
    // it.
    Bytes fmt() const
    {
        Bytes b = wavefile::fmtBody({encoding, channels, rate, bits, blockAlign});
        // Plain formats end after 16 bytes, without a size field. With the extension F9 01 the
        // body goes on 02 00 F9 01 and is 20 bytes long; F9 01 is 505, the samples in a 256-byte
        // mono IMA block. An extensible format gets the size field even when its extension is
        // empty.
        if (!extension.empty() || encoding == kExtensible) {
            wavefile::le(b, std::uint32_t(extension.size()), 2);
            b.insert(b.end(), extension.begin(), extension.end());
        }
        return b;
    }
    Bytes bytes() const
    {
        Bytes chunks;
        // Five bytes take six in the file. A reader that left out the pad would look for the
        // format one byte too early.
        if (listChunkFirst)
            wavefile::chunk(chunks, "LIST", {'I', 'N', 'F', 'O', 'x'}); // odd length, padded
        if (!fmtAfterData)
            wavefile::chunk(chunks, "fmt ", fmt(), claimedFmt);
        wavefile::chunk(chunks, "data", Bytes(present, 0x40), claimed);
        // The format is written once, here or above. Last in the file, nothing follows it that an
        // overstated claimedFmt could take in, so the claim runs past the end.
        if (fmtAfterData)
            wavefile::chunk(chunks, "fmt ", fmt(), claimedFmt);
        return wavefile::riff(chunks, claimedRiff);
    }
};

// The 22 bytes of an extensible format after its size: valid bits, channel mask, sub-format.
Bytes extensibleOf(std::uint16_t tag, std::uint16_t validBits)
{
    Bytes b;
    wavefile::le(b, validBits, 2);
    // The mask stays at 4, a single channel, even for the two-channel cases, which are played all
    // the same.
    wavefile::le(b, 4, 4);
    // The tag is the first 2 bytes of the 16-byte sub-format and the next line adds the other 14,
    // so the whole comes to 2 + 4 + 2 + 14 = 22.
    wavefile::le(b, tag, 2);
    b.insert(b.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71});
    return b;
}

// Holds each test to the limit in seconds that Sound.h sets for effects. The shape may be left
// null when just the verdict matters, as in NotPlayed.
std::optional<Bytes> checked(const Bytes& file, WaveShape* shape = nullptr)
{
    return checkedWaveFile(file, kMaxEffectSeconds, shape);
}

struct Refused {
    const char* name;
    Bytes file;
    friend void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }
};

class NotPlayed : public ::testing::TestWithParam<Refused> {};

TEST_P(NotPlayed, NothingReachesTheDecoder)
{
    EXPECT_FALSE(checked(GetParam().file).has_value());
}

Bytes bytesOf(std::size_t n, unsigned char v = 0x40) { return Bytes(n, v); }

// Found by hand: SDL_mixer's own loaders took the first three for sound, crashed on them or
// allocated 4 GB, and synthesized the MIDI file into memory without end.
INSTANTIATE_TEST_SUITE_P(
    OtherFormats, NotPlayed,
    ::testing::Values(Refused{"aiff_at_one_hertz", othersounds::aiff(1, 1, bytesOf(12000))},
                      Refused{"aiff_stereo_at_two_hertz", othersounds::aiff(2, 2, bytesOf(12000))},
                      Refused{"eight_svx_at_two_hertz", othersounds::svx8(2, bytesOf(12000))},
                      Refused{"aiff_that_claims_four_gigabytes",
                              othersounds::aiff(44100, 1, bytesOf(1000), 0xFFFFFFF0u, 0xFFFFFFF0u)},
                      Refused{"midi_of_44_bytes", othersounds::midi44()},
                      Refused{"ogg_vorbis", Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
                      Refused{"empty", Bytes{}},
                      Refused{"text", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'}},
                      Refused{"riff_of_another_kind", wavefile::riff({})},
                      Refused{"riff_avi", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}}),
    [](const auto& test) { return std::string(test.param.name); });

// Every field out of what we play, one at a time; the rest a good wave file.
INSTANTIATE_TEST_SUITE_P(
    WaveFields, NotPlayed,
    ::testing::Values(
        Refused{"rate_under_1_khz", Wave{.rate = 999}.bytes()},
        Refused{"rate_over_384_khz", Wave{.rate = 384001}.bytes()},
        Refused{"rate_zero", Wave{.rate = 0}.bytes()},
        Refused{"one_hertz", Wave{.rate = 1}.bytes()},
        Refused{"no_channels", Wave{.channels = 0, .blockAlign = 2}.bytes()},
        Refused{"nine_channels", Wave{.channels = 9}.bytes()},
        Refused{"no_bits", Wave{.bits = 0, .blockAlign = 2}.bytes()},
        Refused{"twelve_bits", Wave{.bits = 12, .blockAlign = 2}.bytes()},
        Refused{"64_bit_float", Wave{.encoding = kFloat, .bits = 64}.bytes()},
        Refused{"16_bit_a_law", Wave{.encoding = kALaw, .bits = 16}.bytes()},
        Refused{"mp3_in_a_wave", Wave{.encoding = 0x55, .bits = 0, .blockAlign = 1}.bytes()},
        Refused{"unknown_encoding", Wave{.encoding = 0x1234}.bytes()},
        Refused{"block_size_far_over_a_frame", Wave{.blockAlign = 0xFFFF}.bytes()},
        Refused{"block_size_not_a_frame", Wave{.channels = 2, .blockAlign = 3}.bytes()},
        Refused{"ms_adpcm_three_channels", Wave{.encoding = kMsAdpcm, .channels = 3, .bits = 4, .blockAlign = 256}.bytes()},
        Refused{"ima_adpcm_block_under_its_header", Wave{.encoding = kImaAdpcm, .channels = 2, .bits = 4, .blockAlign = 7}.bytes()},
        Refused{"extensible_of_unknown_kind", Wave{.encoding = kExtensible, .extension = extensibleOf(0x55, 16)}.bytes()},
        Refused{"extensible_cut_short", Wave{.encoding = kExtensible, .extension = Bytes(10, 0)}.bytes()},
        Refused{"no_data", Wave{.present = 0}.bytes()},
        Refused{"less_than_a_frame", Wave{.channels = 2, .present = 3}.bytes()},
        Refused{"format_claims_more_than_the_file", Wave{.claimedFmt = 0x7FFFFFFFu, .fmtAfterData = true}.bytes()},
        Refused{"format_of_twelve_bytes", [] {
                    // Twelve bytes end after the bytes per second, so the block size and the bits
                    // per sample are not there to be read, though a data chunk follows.
                    Bytes chunks;
                    wavefile::chunk(chunks, "fmt ", Bytes(12, 1));
                    wavefile::chunk(chunks, "data", Bytes(100, 0));
                    return wavefile::riff(chunks);
                }()},
        Refused{"no_data_chunk", [] {
                    // The format is complete, and the file ends right after it.
                    Bytes chunks;
                    wavefile::chunk(chunks, "fmt ", wavefile::fmtBody({}));
                    return wavefile::riff(chunks);
                }()},
        Refused{"no_format_chunk", [] {
                    Bytes chunks;
                    wavefile::chunk(chunks, "data", Bytes(100, 0));
                    return wavefile::riff(chunks);
                }()}),
    [](const auto& test) { return std::string(test.param.name); });

// The rebuilt file: "RIFF", "WAVE", the format chunk as it was and the data kept.
struct Rebuilt {
    Bytes fmt;
    std::uint32_t dataSize = 0;
};

// Expects the format at byte 12 and the data directly behind it, with no room for another chunk.
// That is how the cases with a LIST chunk, or with the format last, show that the file was put in
// order and not just copied.
Rebuilt partsOf(const Bytes& b)
{
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    // Puts the number together byte by byte, so neither the host's byte order nor the alignment of
    // the offset matters.
    const auto le32 = [&](std::size_t at) {
        return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24;
    };
    // The RIFF size leaves out its own 8-byte header: a 16-byte format and 1000 data bytes make a
    // file of 1044 bytes that says 1036.
    EXPECT_EQ(le32(4) + 8, b.size());
    const std::uint32_t fmtSize = le32(16);
    Rebuilt r;
    r.fmt.assign(b.begin() + 20, b.begin() + 20 + fmtSize);
    // A chunk of odd size is followed by a pad byte that its size does not count.
    const std::size_t data = 20 + fmtSize + (fmtSize & 1);
    EXPECT_EQ(std::string(b.begin() + std::ptrdiff_t(data), b.begin() + std::ptrdiff_t(data) + 4), "data");
    r.dataSize = le32(data + 4);
    // Nothing may follow the data but its pad: 999 bytes end at 36 + 8 + 999 + 1 = 1044.
    EXPECT_EQ(b.size(), data + 8 + r.dataSize + (r.dataSize & 1));
    return r;
}

struct Kept {
    const char* name;
    Wave wave;
    // Not rounded down to whole frames when no limit cuts it: 1000 bytes of 16-byte frames stay
    // 1000, though they hold 62 frames and a half.
    std::uint32_t dataSize; // kept
    // A short last block counts as a full one: 300 bytes in blocks of 256 give 2 * 505. Where the
    // seconds run out, whole blocks are kept: 30000 frames at 1000 Hz hold 59 blocks of 505, or
    // 29795, as a sixtieth would make 30300.
    std::uint64_t frames;   // at most, decoded
    friend void PrintTo(const Kept& c, std::ostream* os) { *os << c.name; }
};

class Played : public ::testing::TestWithParam<Kept> {};

TEST_P(Played, RebuiltWithTheDataThatPlays)
{
    const Kept& c = GetParam();
    WaveShape shape;
    const std::optional<Bytes> out = checked(c.wave.bytes(), &shape);
    // Stops the test here, since the lines below dereference the result.
    ASSERT_TRUE(out.has_value());
    const Rebuilt r = partsOf(*out);
    EXPECT_EQ(r.fmt, c.wave.fmt());
    EXPECT_EQ(r.dataSize, c.dataSize);
    EXPECT_EQ(shape.frames, c.frames);
    // Both limits are checked for every case beside its own numbers, so a number written too high
    // in the list cannot hide a breach.
    EXPECT_LE(shape.frames, std::uint64_t(kMaxEffectSeconds) * c.wave.rate);
    EXPECT_LE(shape.decodedBytes, kMaxEffectDecodedBytes);
}

// IMA ADPCM, 256-byte blocks in mono: 4 header bytes with one sample, 504 more; MS ADPCM:
// 7 header bytes with two samples, 498 more.
INSTANTIATE_TEST_SUITE_P(
    Files, Played,
    ::testing::Values(
        Kept{"pcm_whole", Wave{}, 1000, 500},
        Kept{"after_a_list_chunk", Wave{.listChunkFirst = true}, 1000, 500},
        Kept{"format_after_the_data", Wave{.fmtAfterData = true}, 1000, 500},
        Kept{"riff_size_without_the_last_pad", Wave{.present = 999, .claimedRiff = 4 + 24 + 8 + 999}, 999, 499},
        Kept{"data_claims_more_than_the_file", Wave{.claimed = 1001}, 1000, 500},
        Kept{"data_claims_four_gigabytes", Wave{.claimed = 0xFFFFFFFFu}, 1000, 500},
        Kept{"riff_claims_more_than_the_file", Wave{.claimedRiff = 0x7FFFFFFFu}, 1000, 500},
        Kept{"lowest_rate_cut_to_half_a_minute", Wave{.rate = 1000, .bits = 8, .present = 40000}, 30000, 30000},
        Kept{"highest_rate", Wave{.channels = 8, .rate = 384000}, 1000, 62},
        Kept{"ima_adpcm_cut_to_whole_blocks",
             Wave{.encoding = kImaAdpcm, .rate = 1000, .bits = 4, .blockAlign = 256, .extension = {0xF9, 0x01},
                  .present = 256 * 100},
             256 * 59, 59 * 505},
        Kept{"ima_adpcm_last_block_short", Wave{.encoding = kImaAdpcm, .bits = 4, .blockAlign = 256, .present = 300},
             300, 2 * 505},
        Kept{"ms_adpcm", Wave{.encoding = kMsAdpcm, .bits = 4, .blockAlign = 256, .extension = Bytes(32, 0), .present = 512},
             512, 2 * 500},
        Kept{"extensible_pcm", Wave{.encoding = kExtensible, .channels = 2, .extension = extensibleOf(kPcm, 16)}, 1000, 250},
        Kept{"extensible_float", Wave{.encoding = kExtensible, .bits = 32, .extension = extensibleOf(kFloat, 32)}, 1000, 250}),
    [](const auto& test) { return std::string(test.param.name); });

// 384 kHz, 8 channels of A-law: 6 MB a second once decoded, so 64 MB come before half a minute.
TEST(WaveLimitOther, DecodedSizeIsHeldToItsLimitBeforeTheSeconds)
{
    // 40 MB at 8 bytes a frame last under 14 seconds, so the limit in seconds cannot be what cuts
    // them; decoded they double to 80 MB, which is over the limit on size.
    const Wave wave{.encoding = kALaw, .channels = 8, .rate = 384000, .bits = 8, .present = 40u << 20};
    WaveShape shape;
    const std::optional<Bytes> out = checked(wave.bytes(), &shape);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(shape.decodedBytes, kMaxEffectDecodedBytes);
    // Each A-law byte decodes to a 16-bit sample, so half the decoded limit is what may stay in
    // the file.
    EXPECT_EQ(partsOf(*out).dataSize, kMaxEffectDecodedBytes / 2);
    EXPECT_LT(shape.frames, std::uint64_t(kMaxEffectSeconds) * wave.rate);
}

} // namespace
