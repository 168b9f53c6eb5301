// Writes the fuzzers' seed corpora: small files of each kind the readers meet, whole and
// damaged. Usage: fuzz_seeds <corpus-folder>; it fills <corpus-folder>/{jpeg,wav,bmp}.
#include "support/CraftedJpeg.h"
#include "support/EncodedJpeg.h"
#include "support/OtherSounds.h"
#include "support/WaveFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

fs::path corpus;

// A file of the same name is replaced, so running the program again refreshes the corpus instead
// of adding to it.
void write(const std::string& kind, const std::string& name, const Bytes& bytes)
{
    // An existing folder is no error here, so each call may ask for it; a real failure throws and
    // ends the run.
    fs::create_directories(corpus / kind);
    std::ofstream(corpus / kind / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Returns width * height * components bytes, row by row with the components of a pixel side by
// side.
Bytes gradient(int width, int height, int components)
{
    Bytes pixels;
    // The comparisons act as 0 or 1 factors: component 0 follows x alone, component 1 follows y
    // alone, and the others add both, wrapping at 256. In a 16 x 16 image the last pixel has 15 *
    // 255 / 16 = 239 for the first two, and 478 - 256 = 222 for the rest.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                pixels.push_back(std::uint8_t(x * 255 / width * (c != 1) + y * 255 / height * (c != 0)));
    return pixels;
}

Bytes jpeg(int components, bool progressive, bool arithmetic = false)
{
    return testfiles::encodeJpeg(gradient(16, 16, components), 16, 16, components, progressive, arithmetic);
}

void jpegSeeds()
{
    write("jpeg", "baseline_colour.jpg", jpeg(3, false));
    write("jpeg", "progressive_colour.jpg", jpeg(3, true));
    write("jpeg", "grey.jpg", jpeg(1, false));
    write("jpeg", "grey_progressive.jpg", jpeg(1, true));
    write("jpeg", "cmyk.jpg", jpeg(4, false));
    write("jpeg", "arithmetic.jpg", jpeg(3, false, true));
    write("jpeg", "arithmetic_progressive.jpg", jpeg(3, true, true));

    const Bytes whole = jpeg(3, true);
    // Both cuts copy from the start of one valid progressive file, which must be at least 60 bytes
    // long for this range to exist.
    write("jpeg", "truncated_header.jpg", Bytes(whole.begin(), whole.begin() + 60));
    write("jpeg", "truncated_scan.jpg", Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() * 2 / 3)));

    // The frame claims 60000 x 60000.
    Bytes oversized = jpeg(3, false);
    // Starts after the two SOI bytes and looks for FF C0, the baseline frame marker; a progressive
    // file has FF C2 instead, so the source must be baseline. The bound keeps i + 8 inside the
    // file.
    for (std::size_t i = 2; i + 9 < oversized.size(); ++i)
        if (oversized[i] == 0xFF && oversized[i + 1] == 0xC0) {
            // After the marker come two length bytes and one for precision, then height at i + 5
            // and width at i + 7, high byte first: 0xEA60 is 60000.
            oversized[i + 5] = oversized[i + 7] = 0xEA;
            oversized[i + 6] = oversized[i + 8] = 0x60;
            break;
        }
    write("jpeg", "oversized_header.jpg", oversized);

    write("jpeg", "empty_scans.jpg", craftedjpeg::emptyScanFlood(true, 40, craftedjpeg::Coding::Arithmetic, {}, 64, 64));
    craftedjpeg::Frame restarts{.width = 24, .height = 24, .progressive = false, .coding = craftedjpeg::Coding::Huffman,
                                .components = {{1, 2, 2}, {2}, {3}}, .restartInterval = 1};
    // The scan data is filler rather than an encoded picture. It holds no 0xFF, so nothing in it
    // can pass for a marker.
    write("jpeg", "restart_every_mcu.jpg",
          craftedjpeg::build(restarts, {{.components = {0, 1, 2}, .se = 63, .data = Bytes(64, 0x5A)}}));
    // For the fuzzer's recipes (inputs that do not start with SOI): a small frame, then choices.
    write("jpeg", "recipe_small.bin", {1, 17, 1, 9, 1, 1, 0, 2, 0x11, 3, 0, 0, 0, 0, 0, 16, 1, 2, 3, 4, 5, 6, 7, 8});
}

void wavSeeds()
{
    using wavefile::Format;
    using wavefile::wave;
    Bytes tone;
    // A sawtooth with a period of 16 samples, from -16000 to 14000. The mask keeps the low 16 bits
    // of the sign-extended value, so -16000 is stored as 0xC180. The 64 samples make 128 bytes.
    for (int i = 0; i < 64; ++i)
        wavefile::le(tone, std::uint32_t(std::int16_t((i % 16 - 8) * 2000)) & 0xFFFF, 2);
    // The first 32 bytes of the tone, which is 16 of its samples.
    const Bytes half(tone.begin(), tone.begin() + 32);
    write("wav", "short_s16_mono.wav", wave({}, tone));
    write("wav", "short_u8_stereo.wav", wave({.channels = 2, .rate = 11025, .bits = 8}, half));
    write("wav", "short_float.wav", wave({.encoding = 3, .rate = 44100, .bits = 32}, tone));
    write("wav", "alaw.wav", wave({.encoding = 6, .rate = 8000, .bits = 8}, half));
    const Bytes whole = wave({.channels = 2, .rate = 44100}, tone);
    write("wav", "truncated_in_data.wav", Bytes(whole.begin(), whole.begin() + 60));
    write("wav", "truncated_in_header.wav", Bytes(whole.begin(), whole.begin() + 30));
    write("wav", "data_size_lies.wav", wave({}, tone, 0x7FFFFFF0u));
    write("wav", "riff_size_lies.wav", wave({}, tone, {}, 0xFFFFFFFFu));
    write("wav", "no_channels.wav", wave({.channels = 0}, tone));
    write("wav", "zero_rate.wav", wave({.rate = 0}, tone));
    write("wav", "one_hertz.wav", wave({.rate = 1}, tone));
    write("wav", "ima_adpcm_no_extension.wav", wave({.encoding = 0x11, .bits = 4, .blockAlign = 36}, tone));
    // Other formats under a wave file's name: none may reach a decoder.
    write("wav", "aiff_one_hertz.wav", othersounds::aiff(1, 1, half));
    write("wav", "aiff_claims_4_gb.wav", othersounds::aiff(44100, 1, half, 0xFFFFFFF0u, 0xFFFFFFF0u));
    write("wav", "svx8_two_hertz.wav", othersounds::svx8(2, half));
    write("wav", "midi_44_bytes.wav", othersounds::midi44());
}

// 24 bits, 3 x 2, bottom-up; and 8 bits with a palette, 5 x 3, top-down.
void bmpSeeds()
{
    // The sign of height gives the row order, negative meaning top-down. Sizes therefore use its
    // absolute value, while the header keeps the sign: -3 is written as 0xFFFFFFFD.
    const auto bitmap = [](int width, int height, int bits) {
        const int colours = bits <= 8 ? 1 << bits : 0;
        // Rows are padded to whole 4-byte units: 3 pixels of 24 bits take 12 bytes, 5 of 8 bits
        // take 8, and 9 of 1 bit take 4.
        const std::uint32_t stride = std::uint32_t((width * bits + 31) / 32 * 4);
        Bytes b = {'B', 'M'};
        wavefile::le(b, 14 + 40 + 4 * colours + stride * std::uint32_t(std::abs(height)), 4);
        wavefile::le(b, 0, 4);
        // Where the pixels start: after both headers and the palette, so 54 for 24 bits and 54 + 4
        // * 256 = 1078 for 8 bits.
        wavefile::le(b, std::uint32_t(14 + 40 + 4 * colours), 4);
        wavefile::le(b, 40, 4);
        wavefile::le(b, std::uint32_t(width), 4);
        wavefile::le(b, std::uint32_t(height), 4);
        wavefile::le(b, 1, 2);
        wavefile::le(b, std::uint32_t(bits), 2);
        // The rest of the 40-byte header. Zero means uncompressed in the first field and a full
        // palette in the colour count.
        for (int i = 0; i < 6; ++i)
            wavefile::le(b, 0, 4);
        // Entries are stored blue, green, red, zero, so entry 1 is 3, 2, 1, 0.
        for (int i = 0; i < colours; ++i)
            wavefile::le(b, std::uint32_t(i * 0x010203), 4);
        for (std::uint32_t i = 0; i < stride * std::uint32_t(std::abs(height)); ++i)
            b.push_back(std::uint8_t(i * 7));
        return b;
    };
    write("bmp", "rgb24_bottom_up.bmp", bitmap(3, 2, 24));
    write("bmp", "palette8_top_down.bmp", bitmap(5, -3, 8));
    write("bmp", "mono1.bmp", bitmap(9, 4, 1));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus-folder>\n", argv[0]);
        return 2;
    }
    // Must come before the seed functions, since write() builds its paths from it.
    corpus = argv[1];
    jpegSeeds();
    wavSeeds();
    bmpSeeds();
    return 0;
}
