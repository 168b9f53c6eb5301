// The pictures and sounds in the tree are exactly what tools/ generates,
// in the file shapes the program and its players rely on.
#include "support/TestFiles.h"
#include "tools/AssetSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using artgen::Bytes;

namespace {

const fs::path SourceDir = TALVERO_SOURCE_DIR;

// A file that cannot be opened reads as empty, so a missing file shows up as a failed comparison,
// not as an exception.
Bytes readFile(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// These readers go through at(), so an offset past the end throws and fails the test. The bytes 28
// 00 read as 40 in little-endian order and as 0x2800 in big-endian order.
unsigned le16(const Bytes& b, std::size_t at) { return unsigned(b.at(at)) | unsigned(b.at(at + 1)) << 8; }
std::uint32_t le32(const Bytes& b, std::size_t at) { return le16(b, at) | std::uint32_t(le16(b, at + 2)) << 16; }
unsigned be16(const Bytes& b, std::size_t at) { return unsigned(b.at(at)) << 8 | unsigned(b.at(at + 1)); }
std::uint32_t be32(const Bytes& b, std::size_t at) { return std::uint32_t(be16(b, at)) << 16 | be16(b, at + 2); }
std::string tag(const Bytes& b, std::size_t at, std::size_t n) { return std::string(b.begin() + long(at), b.begin() + long(at + n)); }

// Takes 0 to 999: 7 becomes "007". A longer number would make the padding count wrap around.
std::string threeDigits(int n)
{
    std::string s = std::to_string(n);
    return std::string(3 - s.size(), '0') + s;
}

std::string iconPath(int n) { return "resources/gallery/icon" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".ico"; }

// Generated once per run and shared by every test below.
const std::map<std::string, Bytes>& generatedAssets()
{
    static const std::map<std::string, Bytes> all = [] {
        std::map<std::string, Bytes> m;
        for (artgen::Asset& a : artgen::makeAllAssets()) m[a.path] = std::move(a.bytes);
        return m;
    }();
    return all;
}

class ShippedAssets : public ::testing::Test {
protected:
    const std::map<std::string, Bytes>& generated = generatedAssets();
    // Throws with the path in the message, so a test that asks for an absent asset fails by name.
    // The reference stays valid for the whole run because the map is static.
    const Bytes& asset(const std::string& path) const
    {
        auto it = generated.find(path);
        if (it == generated.end()) throw std::out_of_range("not generated: " + path);
        return it->second;
    }
};

} // namespace

TEST_F(ShippedAssets, RegeneratedFilesAreByteForByteTheCommittedOnes)
{
    // A second generation goes to disk and is read back. Comparing it with the first one in memory
    // shows that the generator is repeatable and the writer loses nothing; comparing it with the
    // tree shows that the committed files are current.
    const testfiles::ScratchDir scratch("talvero-artgen");
    artgen::writeAssets(scratch.path(), artgen::makeAllAssets());
    int compared = 0;
    for (const auto& [path, bytes] : generated) {
        const Bytes written = readFile(scratch.path() / path);
        EXPECT_EQ(written, bytes) << path << ": a second run wrote other bytes";
        EXPECT_TRUE(readFile(SourceDir / path) == written)
            << path << " in the tree is not what the generator makes; run the artgen target";
        ++compared;
    }
    // The sum is 255 and has to change when an asset is added or dropped. The map holds one entry
    // per path, so two assets with the same path would leave the count short.
    EXPECT_EQ(compared, 150 + 9 + 7 + 84 + 5);
}

TEST_F(ShippedAssets, EveryShippedPictureAndSoundComesFromTheGenerator)
{
    // The opposite direction to the test above: it walks the tree and looks for files the
    // generator does not know. Files with other extensions may lie in these folders and are
    // skipped.
    const std::set<std::string> kinds = {".bmp", ".ico", ".jpg", ".wav", ".mid", ".png"};
    for (const std::string& folder : artgen::generatedFolders())
        for (const auto& entry : fs::recursive_directory_iterator(SourceDir / folder)) {
            if (!entry.is_regular_file() || !kinds.count(entry.path().extension().string())) continue;
            // The map's keys are relative paths with forward slashes, so the path found on disk is
            // brought to that form before the lookup.
            const std::string rel = fs::relative(entry.path(), SourceDir).generic_string();
            EXPECT_TRUE(generated.count(rel)) << rel << " is shipped but not generated";
        }
    // The names the program opens: one picture per entry number, five effects, four tracks.
    for (int n = 1; n <= 150; ++n) EXPECT_TRUE(generated.count("data/figuras/" + threeDigits(n) + ".jpg")) << n;
    for (const char* name : {"inicio", "bleep", "bleep1", "bleep2", "pikachu"})
        EXPECT_TRUE(generated.count(std::string("data/sons/") + name + ".wav")) << name;
    for (int t = 1; t <= 4; ++t) EXPECT_TRUE(generated.count("data/sons/music" + std::to_string(t) + ".mid")) << t;
}

namespace {

// One image of an ICO file: its directory entry and bitmap header.
void expectIconImage(const Bytes& ico, int index, int bitsPerPixel, std::uint32_t offset, const std::string& what)
{
    SCOPED_TRACE(what + ", image " + std::to_string(index));
    // The file header takes 6 bytes and each directory entry 16, so entry 1 starts at 22.
    const std::size_t e = 6 + 16 * std::size_t(index);
    // Header, palette, pixels and mask: 40 + 64 + 512 + 128 = 744 for 4 bits, 40 + 1024 + 1024 +
    // 128 = 2216 for 8 bits.
    const std::uint32_t size = bitsPerPixel == 4 ? 744 : 2216;
    EXPECT_EQ(ico.at(e), 32);
    EXPECT_EQ(ico.at(e + 1), 32);
    // The field is one byte wide, so 256 colours are written as 0.
    EXPECT_EQ(ico.at(e + 2), bitsPerPixel == 4 ? 16 : 0);  // colour count
    EXPECT_EQ(ico.at(e + 3), 0);
    // The directory leaves planes and bit count at zero; the real values, 1 and the depth, are
    // checked in the bitmap header below.
    EXPECT_EQ(le16(ico, e + 4), 0u);  // planes
    EXPECT_EQ(le16(ico, e + 6), 0u);  // bit count
    EXPECT_EQ(le32(ico, e + 8), size);
    EXPECT_EQ(le32(ico, e + 12), offset);
    EXPECT_EQ(le32(ico, offset), 40u);
    EXPECT_EQ(le32(ico, offset + 4), 32u);
    EXPECT_EQ(le32(ico, offset + 8), 64u);  // colour rows and mask rows
    EXPECT_EQ(le16(ico, offset + 12), 1u);
    EXPECT_EQ(le16(ico, offset + 14), unsigned(bitsPerPixel));
    EXPECT_EQ(le32(ico, offset + 16), 0u);
    // Pixels and mask without the palette: 512 + 128 or 1024 + 128.
    EXPECT_EQ(le32(ico, offset + 20), bitsPerPixel == 4 ? 640u : 1152u);
    EXPECT_EQ(le32(ico, offset + 32), bitsPerPixel == 4 ? 16u : 256u);
}

Bytes iconMask(const Bytes& ico, std::uint32_t offset, int bitsPerPixel)
{
    // The mask follows the header, palette and pixels. It has one bit per pixel, 32 rows of 4
    // bytes, and a set bit means transparent. For a 4-bit image at offset 38 it starts at 38 + 40
    // + 576 = 654.
    const std::size_t start = offset + 40 + (bitsPerPixel == 4 ? 64 + 512 : 1024 + 1024);
    return Bytes(ico.begin() + long(start), ico.begin() + long(start + 128));
}

} // namespace

TEST_F(ShippedAssets, GalleryIconsHaveTheirTwoFileShapes)
{
    // The icons that carry a 16-colour image ahead of the 256-colour one; the others hold the
    // 256-colour image alone.
    const std::set<int> twoImages = {1, 3, 7, 25, 27, 29, 44, 58, 62, 74, 76, 80, 81, 82};
    for (int n = 1; n <= 84; ++n) {
        const Bytes& ico = asset(iconPath(n));
        const bool two = twoImages.count(n) > 0;
        // 6 + 2 * 16 + 744 + 2216 = 2998, and 6 + 16 + 2216 = 2238. The assertion comes first
        // because iconMask below takes its range without a bounds check.
        ASSERT_EQ(ico.size(), two ? 2998u : 2238u) << "icon " << n;
        EXPECT_EQ(le16(ico, 0), 0u);
        EXPECT_EQ(le16(ico, 2), 1u);
        EXPECT_EQ(le16(ico, 4), two ? 2u : 1u);
        if (two) {
            // The first image follows the directory: 6 + 2 * 16 = 38, or 22 with a single entry.
            // The second follows the first: 38 + 744 = 782.
            expectIconImage(ico, 0, 4, 38, "icon " + std::to_string(n));
            expectIconImage(ico, 1, 8, 782, "icon " + std::to_string(n));
            // Both images show the same creature: the same transparent outline.
            EXPECT_EQ(iconMask(ico, 38, 4), iconMask(ico, 782, 8)) << "icon " << n;
        } else {
            expectIconImage(ico, 0, 8, 22, "icon " + std::to_string(n));
        }
        const Bytes mask = iconMask(ico, two ? 782 : 22, 8);
        // Counts mask bytes, not pixels: a byte other than 0xFF has at least one opaque pixel
        // among its eight.
        const auto opaqueBytes = std::count_if(mask.begin(), mask.end(), [](std::uint8_t b) { return b != 0xFF; });
        EXPECT_GT(opaqueBytes, 20) << "icon " << n << " shows hardly anything";
    }
}

TEST_F(ShippedAssets, TheProgramIconIsOneSixteenColourImage)
{
    const Bytes& ico = asset("resources/MAINICON.ico");
    ASSERT_EQ(ico.size(), 6u + 16 + 744);
    EXPECT_EQ(le16(ico, 4), 1u);
    expectIconImage(ico, 0, 4, 22, "MAINICON");
    // Round: the corners are transparent, the middle is not.
    const Bytes mask = iconMask(ico, 22, 4);
    // Rows are stored bottom-up and the high bit is the leftmost pixel. Byte 0 therefore starts at
    // the bottom left corner, the low bit of byte 127 is the top right one, and byte 66 opens with
    // column 16 of stored row 16.
    EXPECT_EQ(mask.at(0) & 0x80, 0x80);
    EXPECT_EQ(mask.at(127) & 0x01, 0x01);
    EXPECT_EQ(mask.at(16 * 4 + 2) & 0x80, 0x00);
}

namespace {

struct BitmapRow {
    const char* path;
    int width, height;
    // The printed stem, such as BITMAP_1, also serves as the test's name, which may not contain
    // the slashes and dots of the path.
    friend void PrintTo(const BitmapRow& r, std::ostream* os) { *os << std::filesystem::path(r.path).stem().string(); }
};

class Bitmaps : public ShippedAssets, public ::testing::WithParamInterface<BitmapRow> {};

} // namespace

TEST_P(Bitmaps, AreUncompressed24BitBottomUpAt96Dpi)
{
    const BitmapRow& r = GetParam();
    const Bytes& bmp = asset(r.path);
    // Rows are padded to a multiple of four bytes: 381 pixels take 1143 bytes, stored as 1144,
    // while 200 pixels take exactly 600.
    const std::uint32_t row = (std::uint32_t(r.width) * 3 + 3) & ~3u;
    ASSERT_EQ(bmp.size(), 54 + row * std::uint32_t(r.height));
    EXPECT_EQ(tag(bmp, 0, 2), "BM");
    EXPECT_EQ(le32(bmp, 2), bmp.size());
    EXPECT_EQ(le32(bmp, 10), 54u);
    EXPECT_EQ(le32(bmp, 14), 40u);
    EXPECT_EQ(le32(bmp, 18), std::uint32_t(r.width));
    EXPECT_EQ(le32(bmp, 22), std::uint32_t(r.height));  // positive: rows stored bottom-up
    EXPECT_EQ(le16(bmp, 26), 1u);
    EXPECT_EQ(le16(bmp, 28), 24u);
    EXPECT_EQ(le32(bmp, 30), 0u);
    EXPECT_EQ(le32(bmp, 38), 3780u);  // 96 dpi in pixels per metre
    EXPECT_EQ(le32(bmp, 42), 3780u);
}

INSTANTIATE_TEST_SUITE_P(Faces, Bitmaps,
                         ::testing::Values(BitmapRow{"resources/BITMAP_1.bmp", 200, 314},
                                           BitmapRow{"resources/BITMAP_2.bmp", 381, 314},
                                           BitmapRow{"resources/SPLASH_TITLE.bmp", 200, 100}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(ShippedAssets, TheSplashTitleKeepsItsLetteringInsideTheShownPart)
{
    // The splash card shows the left 176 columns; red and green letters there, only black beyond.
    const Bytes& bmp = asset("resources/SPLASH_TITLE.bmp");
    const std::size_t row = (200 * 3 + 3) & ~3u;
    bool red = false, green = false;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // Turns the row around, as the file is bottom-up: y = 0 is stored row 99, at 54 + 99 *
            // 600 = 59454. The three bytes of a pixel are in the order blue, green, red.
            const std::size_t p = 54 + std::size_t(99 - y) * row + std::size_t(x) * 3;
            const int b = bmp.at(p), g = bmp.at(p + 1), r = bmp.at(p + 2);
            if (x >= 176) {
                ASSERT_EQ(r + g + b, 0) << "lettering at " << x << "," << y;
                continue;
            }
            red = red || (r > 200 && g < 80 && b < 80);
            green = green || (g > 180 && r < 100 && b < 120);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);
}

namespace {

struct JpegInfo {
    bool progressive = false;
    int width = 0, height = 0, components = 0, precision = 0, scans = 0;
    bool endsWithEoi = false;
};

// Walks the marker segments without decoding pixels. Data that does not begin with SOI returns the
// defaults, whose zero sizes then fail the caller's checks.
JpegInfo scanJpeg(const Bytes& j)
{
    JpegInfo info;
    if (j.size() < 4 || j[0] != 0xFF || j[1] != 0xD8) return info;
    std::size_t p = 2;
    while (p + 4 <= j.size() && j[p] == 0xFF) {
        const int m = j[p + 1];
        if (m == 0xD9) break;
        // The length counts its own two bytes but not the marker, so 2 + len leads to the next
        // marker.
        const std::size_t len = be16(j, p + 2);
        // C0 is a baseline frame header, C2 a progressive one; the fields at 4, 5, 7 and 9 are
        // precision, height, width and component count.
        if (m == 0xC0 || m == 0xC2) {
            info.progressive = m == 0xC2;
            info.precision = j.at(p + 4);
            info.height = int(be16(j, p + 5));
            info.width = int(be16(j, p + 7));
            info.components = j.at(p + 9);
        }
        p += 2 + len;
        // Compressed data follows a scan header and has no length, so the loop searches for the
        // next marker. FF 00 is a data byte and FF D0 to FF D7 are restart markers inside the
        // scan; neither ends it.
        if (m == 0xDA) {
            ++info.scans;
            while (p + 1 < j.size() && !(j[p] == 0xFF && j[p + 1] != 0x00 && !(j[p + 1] >= 0xD0 && j[p + 1] <= 0xD7))) ++p;
        }
    }
    // Looks at the last two bytes of the file, independent of where the walk stopped, so bytes
    // trailing after EOI are noticed.
    info.endsWithEoi = j.size() >= 2 && j[j.size() - 2] == 0xFF && j.back() == 0xD9;
    return info;
}

} // namespace

TEST_F(ShippedAssets, EntryPicturesAre80By80ColourJpegsOfBothKinds)
{
    int progressive = 0;
    for (int n = 1; n <= 150; ++n) {
        const JpegInfo info = scanJpeg(asset("data/figuras/" + threeDigits(n) + ".jpg"));
        EXPECT_EQ(info.width, 80) << n;
        EXPECT_EQ(info.height, 80) << n;
        EXPECT_EQ(info.components, 3) << n;
        EXPECT_EQ(info.precision, 8) << n;
        EXPECT_TRUE(info.endsWithEoi) << n;
        // A progressive file must have seven scans, a baseline one a single scan.
        EXPECT_EQ(info.scans, info.progressive ? 7 : 1) << n;
        progressive += info.progressive;
    }
    // Both decoder paths meet real data.
    EXPECT_GT(progressive, 0);
    EXPECT_LT(progressive, 150);

    const JpegInfo logo = scanJpeg(asset("resources/ABOUT_LOGO.jpg"));
    EXPECT_EQ(logo.width, 115);
    EXPECT_EQ(logo.height, 45);
    EXPECT_TRUE(logo.endsWithEoi);
}

TEST_F(ShippedAssets, EffectsAreShortAudibleMonoPcmWaves)
{
    for (const char* name : {"inicio", "bleep", "bleep1", "bleep2", "pikachu"}) {
        SCOPED_TRACE(name);
        const Bytes& w = asset(std::string("data/sons/") + name + ".wav");
        // The header fields reach up to byte 43, and tag does not check its range, so the length
        // is asserted first.
        ASSERT_GE(w.size(), 44u);
        EXPECT_EQ(tag(w, 0, 4), "RIFF");
        EXPECT_EQ(le32(w, 4), w.size() - 8);
        EXPECT_EQ(tag(w, 8, 8), "WAVEfmt ");
        EXPECT_EQ(le16(w, 20), 1u);      // PCM
        EXPECT_EQ(le16(w, 22), 1u);      // mono
        EXPECT_EQ(le32(w, 24), 44100u);
        EXPECT_EQ(le16(w, 34), 16u);
        EXPECT_EQ(tag(w, 36, 4), "data");
        const std::uint32_t samples = le32(w, 40) / 2;
        // Two bytes per sample. The data must end exactly with the file; an odd data length fails
        // too, because the division rounds down.
        EXPECT_EQ(44 + samples * 2, w.size());
        EXPECT_GT(samples, 44100u / 20) << "shorter than 50 ms";
        EXPECT_LT(samples, 44100u * 2) << "longer than 2 s";
        int peak = 0;
        // The cast to a signed 16-bit value restores the sign: 0xFF38 is -200. Widening to int
        // before abs keeps -32768 in range.
        for (std::uint32_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(int(std::int16_t(le16(w, 44 + 2 * i)))));
        EXPECT_GT(peak, 16000);
        // no click when it stops
        EXPECT_LT(std::abs(int(std::int16_t(le16(w, 44 + 2 * (samples - 1))))), 200);
    }
}

namespace {

struct TrackRow {
    int track;
    std::uint32_t sixteenths;  // the end position the loop watcher waits for
    friend void PrintTo(const TrackRow& r, std::ostream* os) { *os << "music" << r.track << "_ends_at_" << r.sixteenths; }
};

class MusicTracks : public ShippedAssets, public ::testing::WithParamInterface<TrackRow> {};

// Reads a MIDI variable-length number and moves p past it. Each byte gives seven bits, and a set
// high bit means another follows: 81 48 is 1 * 128 + 72 = 200.
std::uint32_t varLen(const Bytes& b, std::size_t& p)
{
    std::uint32_t v = 0;
    for (;;) {
        const std::uint8_t c = b.at(p++);
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return v;
    }
}

} // namespace

TEST_P(MusicTracks, EndExactlyAtTheirLoopPositionWithNoNoteLeftSounding)
{
    const TrackRow& r = GetParam();
    const Bytes& m = asset("data/sons/music" + std::to_string(r.track) + ".mid");
    ASSERT_EQ(tag(m, 0, 4), "MThd");
    EXPECT_EQ(be32(m, 4), 6u);
    EXPECT_EQ(be16(m, 8), 1u);
    const unsigned tracks = be16(m, 10), division = be16(m, 12);
    // The division is the number of ticks in a quarter note; it must split evenly for a sixteenth
    // to be a whole number of ticks. With a division of 480, 764 sixteenths end at tick 91680.
    ASSERT_EQ(division % 4, 0u);
    const std::uint32_t end = r.sixteenths * (division / 4);
    std::size_t p = 14;
    int notes = 0;
    for (unsigned t = 0; t < tracks; ++t) {
        SCOPED_TRACE("track chunk " + std::to_string(t));
        ASSERT_EQ(tag(m, p, 4), "MTrk");
        const std::size_t stop = p + 8 + be32(m, p + 4);
        p += 8;
        // Time and sounding notes start afresh in each chunk, as delta times count from the
        // chunk's own start.
        std::uint32_t tick = 0;
        std::map<int, int> sounding;
        bool ended = false;
        while (p < stop) {
            tick += varLen(m, p);
            const std::uint8_t status = m.at(p++);
            ASSERT_TRUE(status & 0x80) << "running status is not used";
            if (status == 0xFF) {
                const std::uint8_t type = m.at(p++);
                // varLen first moves p past the length bytes, then the addition skips the payload.
                // This needs the right side evaluated before p is read, which C++ guarantees since
                // C++17.
                p += varLen(m, p);
                if (type == 0x2F) {
                    EXPECT_EQ(tick, end);
                    ended = true;
                }
            } else if ((status & 0xE0) == 0x80) {  // note on / note off
                // Channel and note form one key, so the same note on two channels is tracked
                // apart: channel 9, note 36 gives 0x924.
                const int key = (status & 0x0F) << 8 | m.at(p);
                // A note-on with velocity 0 counts as a note-off, as MIDI defines it.
                const bool on = (status & 0xF0) == 0x90 && m.at(p + 1) > 0;
                p += 2;
                sounding[key] += on ? 1 : -1;
                // A stop without a matching start would push the count below zero.
                EXPECT_GE(sounding[key], 0);
                EXPECT_LE(tick, end);
                notes += on;
            } else {
                // Program change and channel pressure carry one data byte, the other channel
                // messages two; a wrong step would misread everything after it.
                p += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            }
        }
        // Each chunk needs its own end-of-track event, and its tick was compared with the loop
        // position above.
        EXPECT_TRUE(ended);
        for (auto [key, count] : sounding) EXPECT_EQ(count, 0) << "note " << (key & 0xFF) << " never stops";
        p = stop;
    }
    // Over all chunks together there must be more notes than sixteenths, so a nearly silent track
    // fails.
    EXPECT_GT(notes, int(r.sixteenths));
}

INSTANTIATE_TEST_SUITE_P(Loop, MusicTracks,
                         ::testing::Values(TrackRow{1, 764}, TrackRow{2, 1977}, TrackRow{3, 336}, TrackRow{4, 1056}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });
