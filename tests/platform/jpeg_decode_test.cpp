// The JPEG decoder: real files of other origins, files made here and then damaged, and the
// work a file may ask for.
#include "platform/core/Exceptions.h"
#include "platform/formats/PictureDecode.h"

#include "support/CraftedJpeg.h"
#include "support/EncodedJpeg.h"
#include "support/PictureBytes.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace {

using namespace platform;
using namespace picturebytes;
namespace fs = std::filesystem;

std::string jpegError(int code) { return "JPEG error #" + std::to_string(code); }

struct ScratchDir : testfiles::ScratchDir {
    ScratchDir() : testfiles::ScratchDir("talvero-pictures") {}
};

// --- JPEG files made at run time ---

// Four quadrants: red, green / blue, white.
const QRgb kQuadrants[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};

QRgb quadrantAt(int x, int y, int width, int height)
{
    return kQuadrants[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
}

Bytes quadrantPixels(int width, int height, int components)
{
    Bytes pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb c = quadrantAt(x, y, width, height);
            if (components == 1) {
                pixels.push_back(static_cast<unsigned char>(qGray(c)));
            } else if (components == 3) {
                pixels.insert(pixels.end(), {uchar(qRed(c)), uchar(qGreen(c)), uchar(qBlue(c))});
            } else {
                const int k = std::max({qRed(c), qGreen(c), qBlue(c)});
                const auto ink = [k](int v) { return uchar(k ? 255 - (k - v) * 255 / k : 255); };
                pixels.insert(pixels.end(), {ink(qRed(c)), ink(qGreen(c)), ink(qBlue(c)), uchar(k)});
            }
        }
    return pixels;
}

Bytes quadrantJpeg(int width, int height, bool progressive, int components = 3)
{
    return testfiles::encodeJpeg(quadrantPixels(width, height, components), width, height, components, progressive);
}

// Where the parts of a JPEG file are: found by walking its segments, since
// table data may hold any byte.
struct Scan {
    std::size_t marker; // its SOS segment
    std::size_t begin;  // its entropy-coded data
    std::size_t end;
};
struct Layout {
    std::size_t frame = 0; // the SOF segment
    std::vector<Scan> scans;
};

Layout layoutOf(const Bytes& jpeg)
{
    Layout layout;
    std::size_t i = 2;
    while (i + 4 <= jpeg.size() && jpeg[i] == 0xFF && jpeg[i + 1] != 0xD9) {
        const unsigned char marker = jpeg[i + 1];
        const std::size_t segment = i;
        i += 2 + std::size_t(jpeg[i + 2] << 8 | jpeg[i + 3]);
        if (marker == 0xC0 || marker == 0xC2)
            layout.frame = segment;
        if (marker != 0xDA)
            continue;
        const std::size_t begin = i;
        // Data ends at the first marker that is neither a stuffed 0xFF nor a restart.
        while (i + 1 < jpeg.size() && !(jpeg[i] == 0xFF && jpeg[i + 1] != 0 && (jpeg[i + 1] & 0xF8) != 0xD0))
            ++i;
        layout.scans.push_back({segment, begin, i});
    }
    return layout;
}

// The frame header rewritten to claim another size and, optionally, full-size colour planes.
Bytes withFrameSize(Bytes jpeg, unsigned width, unsigned height, bool fullSizeChroma = false)
{
    const std::size_t sof = layoutOf(jpeg).frame;
    jpeg[sof + 5] = uchar(height >> 8);
    jpeg[sof + 6] = uchar(height);
    jpeg[sof + 7] = uchar(width >> 8);
    jpeg[sof + 8] = uchar(width);
    if (fullSizeChroma)
        jpeg[sof + 11] = 0x11; // the first component's sampling factors
    return jpeg;
}

// The last scan of a progressive file repeated `extra` more times.
Bytes withRepeatedLastScan(const Bytes& jpeg, int extra)
{
    const Scan last = layoutOf(jpeg).scans.back();
    Bytes out(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(last.end));
    for (int i = 0; i < extra; ++i)
        out.insert(out.end(), jpeg.begin() + std::ptrdiff_t(last.marker), jpeg.begin() + std::ptrdiff_t(last.end));
    out.insert(out.end(), jpeg.begin() + std::ptrdiff_t(last.end), jpeg.end());
    return out;
}

int colourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// --- Real files of other origins ---

struct FixtureCase {
    const char* file;
    int width;
    int height;
    int error; // libjpeg's message number, 0: decodes
    friend void PrintTo(const FixtureCase& c, std::ostream* os) { *os << fs::path(c.file).stem().string(); }
};

class JpegFixture : public ::testing::TestWithParam<FixtureCase> {
protected:
    std::string path() const { return std::string(TALVERO_SOURCE_DIR "/tests/fixtures/jpeg/") + GetParam().file; }
};

TEST_P(JpegFixture, DecodesFromFileAndMemoryAlike)
{
    const FixtureCase& c = GetParam();
    std::ifstream in(path(), std::ios::binary);
    const Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(data.empty()) << path();

    if (c.error) {
        EXPECT_EQ(errorOf([&] { return decodeJpegFile(path()); }), jpegError(c.error));
        EXPECT_EQ(errorOf([&] { return decodeJpegData(data.data(), data.size()); }), jpegError(c.error));
        return;
    }
    const QImage fromFile = decodeJpegFile(path());
    EXPECT_EQ(fromFile.size(), QSize(c.width, c.height));
    EXPECT_EQ(fromFile.format(), QImage::Format_RGB32);
    EXPECT_EQ(decodeJpegData(data.data(), data.size()), fromFile);
}

INSTANTIATE_TEST_SUITE_P(Samples, JpegFixture,
                         ::testing::Values(FixtureCase{"testorig.jpg", 227, 149, 0},
                                           FixtureCase{"testimgint.jpg", 227, 149, 0},
                                           FixtureCase{"testimgari.jpg", 227, 149, 0},
                                           FixtureCase{"testprog.jpg", 227, 149, 0},
                                           FixtureCase{"monkey12.jpg", 149, 227, JERR_BAD_PRECISION}),
                         [](const auto& test) { return ::testing::PrintToString(test.param); });

TEST(JpegDecode, ProgressiveCopyOfBaselineFileGivesTheSamePixels)
{
    // testprog.jpg is testorig.jpg rewritten losslessly: same coefficients, same picture.
    const std::string dir = TALVERO_SOURCE_DIR "/tests/fixtures/jpeg/";
    EXPECT_EQ(decodeJpegFile(dir + "testprog.jpg"), decodeJpegFile(dir + "testorig.jpg"));
}

// --- Files that cannot be read ---

TEST(JpegDecode, FileErrorsNameThePathAsGiven)
{
    ScratchDir dir;
    std::mt19937 random(7);
    Bytes noise(4096);
    for (auto& b : noise)
        b = uchar(random());
    noise[0] = 0x47; // not 0xFF: libjpeg sees at once that it is no JPEG

    const std::string relative = "no-such-folder-of-talvero-tests/025.jpg";
    const struct {
        const char* what;
        std::string path;
        std::string expected;
    } cases[] = {
        {"missing, relative path", relative, "Cannot open file " + relative},
        {"missing in an existing folder", dir.file("025.jpg"), "Cannot open file " + dir.file("025.jpg")},
        {"a directory", dir.file(""), "Cannot open file " + dir.file("")},
        {"empty file", dir.write("empty.jpg", {}), jpegError(JERR_INPUT_EMPTY)},
        {"random bytes", dir.write("noise.jpg", noise), jpegError(JERR_NO_SOI)},
        {"a PNG", dir.write("png.jpg", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}),
         jpegError(JERR_NO_SOI)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { return decodeJpegFile(c.path); }), c.expected) << c.what;
}

// Files that are no pictures of ours are refused before libjpeg sees a byte: a pipe with no
// writer would hold the caller in open() for ever, and the sparse file (the start marker, 4 GB
// of zeros, then a real picture) kept libjpeg busy for 19 s passing over the zeros.
TEST(JpegDecode, FilesThatAreNoPicturesAreRefusedUnread)
{
    using namespace std::chrono_literals;
    ScratchDir dir;
    const Bytes picture = quadrantJpeg(16, 16, false);
    Bytes tooLong = picture;
    tooLong.resize(kMaxPictureFileBytes + 1, 0);
    std::vector<std::pair<std::string, std::string>> cases = {{"one byte over the limit", dir.write("long.jpg", tooLong)}};
    for (const testfiles::NotAFile& n : testfiles::NotFiles) {
        cases.emplace_back(n.what, dir.file(std::string(n.what) + ".jpg"));
        n.place(cases.back().second, {0xFF, 0xD8}, Bytes(picture.begin() + 2, picture.end()));
    }
    for (const auto& [what, path] : cases) {
        testfiles::ReleaseIfStuck guard(5s, [&] { testfiles::NamedPipe::releaseAt(path); });
        EXPECT_EQ(errorOf([&] { return decodeJpegFile(path); }), "Cannot open file " + path) << what;
        EXPECT_FALSE(guard.fired()) << what << ": waited in open()";
    }
}

TEST(JpegDecode, MemoryThatIsNoJpegRaisesLibjpegsNumber)
{
    const Bytes text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(errorOf([&] { return decodeJpegData(nullptr, 0); }), jpegError(JERR_INPUT_EMPTY));
    EXPECT_EQ(errorOf([&] { return decodeJpegData(text.data(), text.size()); }), jpegError(JERR_NO_SOI));
}

// --- Files made here ---

struct Kind {
    const char* name;
    bool progressive;
    int components;
    friend void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }
};

class JpegRoundTrip : public ::testing::TestWithParam<Kind> {};

TEST_P(JpegRoundTrip, ColoursLandWhereTheyWere)
{
    const Kind& k = GetParam();
    ScratchDir dir;
    const std::string path = dir.write("pic.jpg", quadrantJpeg(80, 80, k.progressive, k.components));
    const QImage image = decodeJpegFile(path);
    ASSERT_EQ(image.size(), QSize(80, 80));
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    for (const QPoint p : {QPoint(20, 20), QPoint(60, 20), QPoint(20, 60), QPoint(60, 60)}) {
        QRgb expected = quadrantAt(p.x(), p.y(), 80, 80);
        if (k.components == 1)
            expected = qRgb(qGray(expected), qGray(expected), qGray(expected));
        EXPECT_LE(colourDistance(image.pixel(p), expected), 8) << p.x() << "," << p.y();
        EXPECT_EQ(qAlpha(image.pixel(p)), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegRoundTrip,
                         ::testing::Values(Kind{"baseline", false, 3}, Kind{"progressive", true, 3},
                                           Kind{"grey", false, 1}, Kind{"cmyk", false, 4}),
                         [](const auto& test) { return ::testing::PrintToString(test.param); });

TEST(JpegDecode, ProgressiveAndBaselineGiveTheSameSize)
{
    for (const QSize size : {QSize(80, 80), QSize(37, 101), QSize(1, 1)}) {
        const Bytes baseline = quadrantJpeg(size.width(), size.height(), false);
        const Bytes progressive = quadrantJpeg(size.width(), size.height(), true);
        EXPECT_EQ(decodeJpegData(baseline.data(), baseline.size()).size(), size);
        EXPECT_EQ(decodeJpegData(progressive.data(), progressive.size()).size(), size);
    }
}

// Cut inside the header: an error. Cut inside a scan's data: libjpeg fills in the rest.
class JpegTruncated : public ::testing::TestWithParam<bool /* progressive */> {};

TEST_P(JpegTruncated, InsideTheHeaderFailsInsideTheScanShows)
{
    ScratchDir dir;
    const Bytes whole = quadrantJpeg(40, 40, GetParam());
    const Layout layout = layoutOf(whole);
    ASSERT_EQ(layout.scans.size(), GetParam() ? 10u : 1u);

    EXPECT_EQ(errorOf([&] { return decodeJpegFile(dir.write("cut.jpg", {})); }), jpegError(JERR_INPUT_EMPTY));
    for (std::size_t cut = 1; cut < layout.scans[0].begin; ++cut) {
        const Bytes part(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
        const std::string path = dir.write("cut.jpg", part);
        const std::string error = errorOf([&] { return decodeJpegFile(path); });
        EXPECT_EQ(error.rfind("JPEG error #", 0), 0u) << "cut at " << cut << " of " << whole.size() << ": " << error;
        EXPECT_EQ(errorOf([&] { return decodeJpegData(part.data(), part.size()); }), error) << "cut at " << cut;
    }
    for (const Scan& scan : layout.scans)
        for (const std::size_t cut : {scan.begin + 1, (scan.begin + scan.end) / 2, scan.end - 1}) {
            if (cut <= scan.begin || cut >= scan.end)
                continue;
            const Bytes part(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
            QImage image;
            EXPECT_NO_THROW(image = decodeJpegFile(dir.write("cut.jpg", part))) << "cut at " << cut;
            EXPECT_EQ(image.size(), QSize(40, 40)) << "cut at " << cut;
        }
}

INSTANTIATE_TEST_SUITE_P(Coding, JpegTruncated, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "progressive" : "baseline"; });

TEST(JpegDecode, RefusesPicturesTooLargeToShowBeforeDecoding)
{
    const Bytes small = quadrantJpeg(16, 16, false);
    const Bytes smallProgressive = quadrantJpeg(16, 16, true);
    const struct {
        const char* what;
        Bytes jpeg;
        int error;
    } cases[] = {
        {"60000 x 60000", withFrameSize(small, 60000, 60000), JERR_IMAGE_TOO_BIG},
        {"one side over 8192", withFrameSize(small, 8193, 8), JERR_IMAGE_TOO_BIG},
        {"over 16 Mpixel", withFrameSize(small, 4097, 4096), JERR_IMAGE_TOO_BIG},
        // Progressive files hold all coefficients at once, 69 MB here, over the decoder's memory
        // cap; but the work budget, which allows at most 48 MB of them, refuses it first.
        {"progressive 4:4:4 at 11.5 Mpixel", withFrameSize(smallProgressive, 4096, 2816, true), JERR_IMAGE_TOO_BIG},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { return decodeJpegData(c.jpeg.data(), c.jpeg.size()); }), jpegError(c.error)) << c.what;

    // At the limit: shown, the missing data filled in.
    const Bytes wide = withFrameSize(small, 8192, 8);
    EXPECT_EQ(decodeJpegData(wide.data(), wide.size()).size(), QSize(8192, 8));
}

TEST(JpegDecode, RefusesEndlessScansButNotManyScans)
{
    const Bytes progressive = quadrantJpeg(16, 16, true);
    const Bytes many = withRepeatedLastScan(progressive, 50);
    const Bytes endless = withRepeatedLastScan(progressive, 1200);
    EXPECT_EQ(decodeJpegData(many.data(), many.size()).size(), QSize(16, 16));
    EXPECT_EQ(errorOf([&] { return decodeJpegData(endless.data(), endless.size()); }), jpegError(JERR_BAD_PROGRESSION));
}

// --- The work a file may ask for ---

std::string craftedError(const Bytes& jpeg)
{
    return errorOf([&] { return decodeJpegData(jpeg.data(), jpeg.size()); });
}

// Grey 1024x1024: 16384 blocks, a million samples.
constexpr std::uint64_t kGreyBlocks = 1024 / 8 * 1024 / 8;
constexpr std::uint64_t kGreyOutput = kGreyBlocks * kJpegTransformWork + 1024 * 1024 * kJpegSampleWork;

// As many DC scans as the budget holds, and one more.
TEST(JpegWorkBudget, TheScanThatGoesOverIsRefused)
{
    const std::uint64_t perScan = kGreyBlocks * (kJpegBlockWork + 1);
    const int fits = int((kJpegWorkBudget - kGreyOutput) / perScan);
    ASSERT_GT(fits, 10) << "room for an ordinary scan script";
    for (const craftedjpeg::Coding coding : {craftedjpeg::Coding::Arithmetic, craftedjpeg::Coding::Huffman}) {
        const char* name = coding == craftedjpeg::Coding::Huffman ? "Huffman" : "arithmetic";
        const Bytes within = craftedjpeg::emptyScanFlood(false, fits, coding, {}, 1024, 1024);
        const Bytes over = craftedjpeg::emptyScanFlood(false, fits + 1, coding, {}, 1024, 1024);
        EXPECT_EQ(decodeJpegData(within.data(), within.size()).size(), QSize(1024, 1024)) << name;
        EXPECT_EQ(craftedError(over), jpegError(JERR_BAD_PROGRESSION)) << name;
    }
}

// A band costs its coefficients: fewer full-band scans fit than DC ones.
TEST(JpegWorkBudget, WideBandsCostMore)
{
    const std::uint64_t left = kJpegWorkBudget - kGreyOutput - kGreyBlocks * (kJpegBlockWork + 1);
    const int fits = 1 + int(left / (kGreyBlocks * (kJpegBlockWork + 63)));
    const craftedjpeg::Band refine{1, 63, 1, 0};
    const Bytes within = craftedjpeg::emptyScanFlood(false, fits, craftedjpeg::Coding::Arithmetic, refine, 1024, 1024);
    const Bytes over = craftedjpeg::emptyScanFlood(false, fits + 1, craftedjpeg::Coding::Arithmetic, refine, 1024, 1024);
    EXPECT_EQ(decodeJpegData(within.data(), within.size()).size(), QSize(1024, 1024));
    EXPECT_EQ(craftedError(over), jpegError(JERR_BAD_PROGRESSION));
}

// Small files that declare the largest frame and then a thousand scans without data, which took
// seconds each: refused before their first scan, or, at smaller frames, at the scan that goes over.
TEST(JpegWorkBudget, ThousandEmptyScansOverTheLargestFrameAreRefused)
{
    const struct {
        const char* what;
        Bytes jpeg;
        int error;
    } cases[] = {
        {"grey, arithmetic", craftedjpeg::emptyScanFlood(false, 999), JERR_IMAGE_TOO_BIG},
        {"grey, Huffman", craftedjpeg::emptyScanFlood(false, 999, craftedjpeg::Coding::Huffman), JERR_IMAGE_TOO_BIG},
        {"colour 4:2:0, arithmetic", craftedjpeg::emptyScanFlood(true, 999), JERR_IMAGE_TOO_BIG},
        {"grey at half the width", craftedjpeg::emptyScanFlood(false, 999, craftedjpeg::Coding::Arithmetic, {}, 4096),
         JERR_BAD_PROGRESSION},
        {"grey at half the width, refinement bands",
         craftedjpeg::emptyScanFlood(false, 999, craftedjpeg::Coding::Arithmetic, {1, 63, 1, 0}, 4096), JERR_BAD_PROGRESSION},
    };
    for (const auto& c : cases) {
        EXPECT_LT(c.jpeg.size(), 15000u) << c.what;
        EXPECT_EQ(craftedError(c.jpeg), jpegError(c.error)) << c.what;
    }
}

// Within the pixel limit, but turning the blocks into pixels alone is over the budget.
TEST(JpegWorkBudget, APictureTooMuchWorkOnItsOwnIsRefusedAtOnce)
{
    const craftedjpeg::Frame cmyk{.width = 8192, .height = 2048, .progressive = false,
                                  .coding = craftedjpeg::Coding::Huffman, .components = {{1}, {2}, {3}, {4}}};
    const craftedjpeg::Scan all{.components = {0, 1, 2, 3}, .se = 63, .data = {}};
    const struct {
        const char* what;
        Bytes jpeg;
    } cases[] = {
        {"CMYK 8192x2048", craftedjpeg::build(cmyk, {all})},
        {"colour 8192x2048", withFrameSize(quadrantJpeg(16, 16, false), 8192, 2048)},
        {"colour 8192x2048 progressive", withFrameSize(quadrantJpeg(16, 16, true), 8192, 2048)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(craftedError(c.jpeg), jpegError(JERR_IMAGE_TOO_BIG)) << c.what;
}

// Found by the fuzzer: 4 components, one of them sampled 3x3, at 3084x3084. Its 199,000 blocks
// looked cheap, but every sample of every component is brought to full size and converted on
// libjpeg's slow path: 38 million of them, 0.2 s.
TEST(JpegWorkBudget, SubsampledComponentsCostTheirFullSize)
{
    const craftedjpeg::Frame frame{.width = 3084, .height = 3084, .progressive = false,
                                   .coding = craftedjpeg::Coding::Huffman,
                                   .components = {{1}, {2}, {3}, {4, 3, 3}}};
    std::vector<craftedjpeg::Scan> scans; // one a component, the full-size one first
    for (const std::uint8_t c : {std::uint8_t{3}, std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}})
        scans.push_back({.components = {c}, .se = 63, .data = {}});
    EXPECT_EQ(craftedError(craftedjpeg::build(frame, scans)), jpegError(JERR_IMAGE_TOO_BIG));
}

// What encoders write keeps its room: large photographs, progressive and baseline.
TEST(JpegWorkBudget, LargePhotographsStillDecode)
{
    for (const auto& [size, progressive] : {std::pair{QSize(1920, 1280), true}, std::pair{QSize(2560, 1920), false}}) {
        const Bytes jpeg = quadrantJpeg(size.width(), size.height(), progressive);
        EXPECT_EQ(decodeJpegData(jpeg.data(), jpeg.size()).size(), size) << (progressive ? "progressive" : "baseline");
    }
}

// Every byte handed to libjpeg is charged, read or skipped: a picture behind stray bytes
// decodes while they fit the budget and is refused once they do not.
TEST(JpegWorkBudget, StrayBytesCountAgainstTheBudget)
{
    const Bytes picture = quadrantJpeg(16, 16, false);
    const auto behind = [&](std::size_t zeros) {
        Bytes b = {0xFF, 0xD8};
        b.resize(2 + zeros, 0);
        b.insert(b.end(), picture.begin() + 2, picture.end());
        return b;
    };
    // The largest file read, nearly all of it zeros, is well within the budget.
    const Bytes fits = behind(kMaxPictureFileBytes - picture.size());
    EXPECT_EQ(decodeJpegData(fits.data(), fits.size()).size(), QSize(16, 16));
    const Bytes over = behind(kJpegWorkBudget / kJpegByteWork);
    EXPECT_EQ(craftedError(over), jpegError(JERR_IMAGE_TOO_BIG));
}

} // namespace
