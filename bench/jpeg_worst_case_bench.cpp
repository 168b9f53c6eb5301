// The longest any picture file can hold the GUI thread: crafted files built to make the decoder
// work as long as it lets them, beside a shipped figure and the largest honest photographs it
// takes in. Goal: every file shown or refused within 0.2 s.
#include "platform/core/Exceptions.h"
#include "platform/formats/PictureDecode.h"

#include "support/CraftedJpeg.h"
#include "support/EncodedJpeg.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

using craftedjpeg::Band;
using craftedjpeg::Bytes;
using craftedjpeg::Coding;

// Shown or refused, the time is what counts.
void decode(benchmark::State& state, const Bytes& jpeg)
{
    bool refused = false;
    for (auto _ : state) {
        try {
            QImage image = platform::decodeJpegData(jpeg.data(), jpeg.size());
            benchmark::DoNotOptimize(image.constBits());
        } catch (const platform::Exception&) {
            refused = true;
        }
    }
    state.counters["bytes"] = double(jpeg.size());
    state.counters["refused"] = refused;
}

Bytes shippedFigure()
{
    std::ifstream in(std::filesystem::path(TALVERO_SOURCE_DIR) / "data" / "figuras" / "010.jpg", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_ShippedFigure80x80Progressive(benchmark::State& state) { decode(state, shippedFigure()); }

// The start marker, stray zeros, then a shipped figure: libjpeg passes over the zeros one by one.
// The most a file may hold (kMaxPictureFileBytes), and as many as the work budget allows.
void BM_StrayZeros(benchmark::State& state, std::size_t zeros)
{
    const Bytes figure = shippedFigure();
    Bytes jpeg = {0xFF, 0xD8};
    jpeg.resize(2 + zeros, 0);
    jpeg.insert(jpeg.end(), figure.begin() + 2, figure.end());
    decode(state, jpeg);
}

// The same as a sparse file of 4 GB, which libjpeg took 19 s to pass over: refused unread.
void BM_SparseFile4GB(benchmark::State& state)
{
    const testfiles::ScratchDir dir("talvero-bench");
    const Bytes figure = shippedFigure();
    const std::string path =
        testfiles::writeSparse(dir.file("sparse.jpg"), {0xFF, 0xD8}, 4ull << 30, Bytes(figure.begin() + 2, figure.end()));
    bool refused = false;
    for (auto _ : state) {
        try {
            QImage image = platform::decodeJpegFile(path);
            benchmark::DoNotOptimize(image.constBits());
        } catch (const platform::Exception&) {
            refused = true;
        }
    }
    state.counters["refused"] = refused;
}

// Smooth colour with grain, so every block has coefficients to decode.
void BM_HonestPhotograph(benchmark::State& state, int width, int height, bool progressive)
{
    Bytes pixels(std::size_t(width) * std::size_t(height) * 3);
    std::minstd_rand grain(1);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = std::uint8_t((i / 3 % unsigned(width)) / 40 + (i % 3) * 60 + grain() % 16);
    decode(state, testfiles::encodeJpeg(pixels, width, height, 3, progressive));
}

// 999 scans without data over a frame whose pixels the budget allows (grey 4096x2048, colour
// 2048x2048), and over the largest frame the loader has taken in, which it now refuses at once.
void BM_EmptyScans(benchmark::State& state, bool colour, Coding coding, Band band, unsigned width)
{
    decode(state, craftedjpeg::emptyScanFlood(colour, 999, coding, band, width));
}

// As many scans full of random data as the budget lets a 2048x2048 grey picture start.
void BM_RandomScans(benchmark::State& state, Coding coding, Band band)
{
    const std::uint64_t blocks = 2048 / 8 * 2048 / 8;
    const std::uint64_t perScan = blocks * (platform::kJpegBlockWork + band.se - band.ss + 1);
    const std::uint64_t output = blocks * platform::kJpegTransformWork + 2048 * 2048 * platform::kJpegSampleWork;
    const std::uint64_t scans = (platform::kJpegWorkBudget - output) / perScan;
    craftedjpeg::Frame frame{.width = 2048, .height = 2048, .progressive = true, .coding = coding};
    std::vector<craftedjpeg::Scan> script(scans);
    std::minstd_rand random(7);
    for (std::size_t i = 0; i < script.size(); ++i) {
        auto& s = script[i];
        s.components = {0};
        if (i > 0) {
            s.ss = band.ss, s.se = band.se, s.ah = band.ah, s.al = band.al;
        }
        s.data.resize(blocks * 8);
        for (auto& b : s.data)
            b = std::uint8_t(random());
    }
    decode(state, craftedjpeg::build(frame, script));
}

// Four components, which libjpeg brings to full size and converts on its slow paths, at about
// the largest size the budget allows: one sampled 3x3 (random data in the three small ones'
// scans), or all full size, each in a scan of its own.
void BM_FourComponents(benchmark::State& state, unsigned side, std::uint8_t sampling)
{
    craftedjpeg::Frame frame{.width = side, .height = side, .progressive = false, .coding = Coding::Huffman,
                             .components = {{1}, {2}, {3}, {4, sampling, sampling}}};
    std::vector<craftedjpeg::Scan> scans;
    std::minstd_rand random(3);
    for (const std::uint8_t c : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
        if (sampling > 1 && c == 3)
            continue;
        craftedjpeg::Scan s{.components = {c}, .se = 63, .data = Bytes(200000)};
        for (auto& b : s.data)
            b = std::uint8_t(random());
        scans.push_back(s);
    }
    decode(state, craftedjpeg::build(frame, scans));
}

constexpr Band kDc{};
constexpr Band kAcFirst{1, 63, 0, 0};
constexpr Band kAcRefine{1, 63, 1, 0};

BENCHMARK(BM_ShippedFigure80x80Progressive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrayZeros, largest_file, platform::kMaxPictureFileBytes - 4096)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrayZeros, up_to_the_budget_refused, platform::kJpegWorkBudget / platform::kJpegByteWork)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SparseFile4GB)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HonestPhotograph, progressive_1920x1280, 1920, 1280, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HonestPhotograph, baseline_2560x1920, 2560, 1920, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HonestPhotograph, baseline_8192x2048_refused, 8192, 2048, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmptyScans, largest_grey_arithmetic_refused, false, Coding::Arithmetic, kDc, 8192)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmptyScans, grey_arithmetic_dc, false, Coding::Arithmetic, kDc, 4096)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmptyScans, colour_arithmetic_dc, true, Coding::Arithmetic, kDc, 2048)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmptyScans, grey_huffman_dc, false, Coding::Huffman, kDc, 4096)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmptyScans, colour_huffman_dc, true, Coding::Huffman, kDc, 2048)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmptyScans, grey_arithmetic_ac_refine, false, Coding::Arithmetic, kAcRefine, 4096)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RandomScans, huffman_ac_refine, Coding::Huffman, kAcRefine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RandomScans, arithmetic_ac_first, Coding::Arithmetic, kAcFirst)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RandomScans, huffman_dc, Coding::Huffman, kDc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FourComponents, one_sampled_3x3, 2048, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FourComponents, cmyk_full_size, 1800, 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
