// The icon decoder on icons built byte by byte: every depth, the choice among images, and damage.
#include "platform/formats/PictureDecode.h"

#include "support/PictureBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace platform;
using namespace picturebytes;

// Directory entries give the size but 0 bits per pixel, as many tools write them.
Bytes buildIcon(const std::vector<Bytes>& images, const std::vector<QSize>& sizes)
{
    Bytes b;
    put16(b, 0);
    put16(b, 1);
    put16(b, unsigned(images.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image: with two images
    // the first lies at 6 + 32 = 38.
    std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A size byte of 0 stands for 256 in the ICO format, which is what the modulo writes for a
        // 256-pixel side.
        b.insert(b.end(), {uchar(sizes[i].width() % 256), uchar(sizes[i].height() % 256), 0, 0});
        put16(b, 1);
        put16(b, 0);
        put32(b, std::uint32_t(images[i].size()));
        put32(b, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const Bytes& image : images)
        b.insert(b.end(), image.begin(), image.end());
    return b;
}

// Takes the directory sizes from the images themselves, so the two agree. Tests that need an entry
// unlike its image, such as a PNG, call the other overload.
Bytes buildIcon(const std::vector<Dib>& dibs)
{
    std::vector<Bytes> images;
    std::vector<QSize> sizes;
    for (const Dib& d : dibs) {
        images.push_back(d.bytes(true));
        sizes.emplace_back(d.width, d.height);
    }
    return buildIcon(images, sizes);
}

// Callers take an empty result as a successful decode.
std::string icoError(const Bytes& b)
{
    return errorOf([&] { return decodeIcoData(b.data(), b.size()); });
}

// The size read from the headers alone, which an icon not yet drawn reports: the decoded picture's
// size, or the decoder's own error.
void expectHeadersAgree(const Bytes& b, const std::string& what)
{
    // Damaged icons go through here too: both readers must then fail with the same text. The
    // lambda returns a blank QImage only to match the decoder's return type.
    const std::string error = icoError(b);
    EXPECT_EQ(errorOf([&] {
                  icoImageSize(b.data(), b.size());
                  return QImage();
              }),
              error)
        << what;
    // Sizes are compared only after a clean decode, as both calls throw on a bad icon.
    if (error.empty()) {
        EXPECT_EQ(icoImageSize(b.data(), b.size()), decodeIcoData(b.data(), b.size()).size()) << what;
    }
}

class IconDepth : public ::testing::TestWithParam<Dib> {};

TEST_P(IconDepth, EveryPixelAndTheMask)
{
    const Dib& dib = GetParam();
    const Bytes icon = buildIcon(std::vector<Dib>{dib});
    const QImage image = decodeIcoData(icon.data(), icon.size());
    ASSERT_EQ(image.size(), QSize(dib.width, dib.height));
    // The mask shows up in the alpha channel, so the format must carry alpha before pixels are
    // compared with it.
    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x)
            ASSERT_EQ(image.pixel(x, y), dib.iconPixel(x, y)) << x << "," << y;
}

// Odd widths leave padding at the end of every colour and mask row.
INSTANTIATE_TEST_SUITE_P(Depths, IconDepth,
                         ::testing::Values(Dib{32, 32, 1}, Dib{13, 7, 1}, Dib{32, 32, 4}, Dib{13, 7, 4},
                                           Dib{32, 32, 8}, Dib{13, 7, 8}, Dib{16, 16, 24}, Dib{5, 3, 24},
                                           Dib{16, 16, 32}, Dib{16, 16, 32, true}),
                         [](const auto& test) { return ::testing::PrintToString(test.param); });

// The deepest images here are smaller ones, 16x16 at 32 bits and 24x24 at 24, and the expected one
// stands between two shallower images of its own size. Neither depth alone nor a place at either
// end of the list would pick it. The directory gives 0 bits for each, so the depth has to come
// from the image headers.
TEST(IcoDecode, PicksTheDeepestImageOfTheLargestSize)
{
    const Dib chosen{32, 32, 8};
    const Bytes icon = buildIcon(std::vector<Dib>{Dib{16, 16, 32}, Dib{32, 32, 4}, chosen, Dib{32, 32, 1}, Dib{24, 24, 24}});
    const QImage image = decodeIcoData(icon.data(), icon.size());
    ASSERT_EQ(image.size(), QSize(32, 32));
    expectHeadersAgree(icon, "five images");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(image.pixel(x, y), chosen.iconPixel(x, y)) << x << "," << y;
}

// The PNG entry is written as 0x0, which reads as 256x256, so it would win on size if it were not
// passed over. Its data is only the PNG signature and three filler bytes. With no other image in
// the icon, nothing is left to decode.
TEST(IcoDecode, PassesOverPngImages)
{
    const Dib dib{16, 16, 4};
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};
    const Bytes icon = buildIcon({png, dib.bytes(true)}, {QSize(0, 0), QSize(16, 16)});
    EXPECT_EQ(decodeIcoData(icon.data(), icon.size()).size(), QSize(16, 16));
    expectHeadersAgree(icon, "a PNG before");
    const Bytes onlyPng = buildIcon({png}, {QSize(0, 0)});
    EXPECT_EQ(icoError(onlyPng), "Invalid icon");
    expectHeadersAgree(onlyPng, "only a PNG");
}

TEST(IcoDecode, EveryTruncationIsInvalid)
{
    for (const Dib& dib : {Dib{32, 32, 4}, Dib{16, 16, 8}}) {
        const Bytes whole = buildIcon(std::vector<Dib>{dib});
        // Stops one short of the full size, since the whole icon is valid.
        for (std::size_t cut = 0; cut < whole.size(); ++cut) {
            // A buffer of exactly the cut length, so reading past it is reading past the data.
            const Bytes part(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
            ASSERT_EQ(icoError(part), "Invalid icon") << dib.bpp << " bpp cut at " << cut;
            expectHeadersAgree(part, std::to_string(dib.bpp) + " bpp cut at " + std::to_string(cut));
        }
    }
}

TEST(IcoDecode, MalformedFieldsAreInvalid)
{
    const Bytes valid = buildIcon(std::vector<Dib>{Dib{16, 16, 8}});
    // The damage is aimed by offset. In the directory entry, +8 is the image's length and +12 its
    // offset. In the bitmap header, +4 is the width, +8 the height, +14 the bits per pixel, +16
    // the compression and +32 the colours used.
    const std::size_t entry = 6;
    const std::size_t header = 6 + 16;
    // Each case breaks one rule. In the wrapping case 0xFFFFFFF0 + 0x20 comes to 0x10 in 32 bits,
    // so a plain check of the sum against the size would let it through. A width of 64 at 8 bits
    // needs 64 bytes a row where the image holds 16.
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"a cursor", [](Bytes& b) { b[2] = 2; }},
        {"no images", [](Bytes& b) { b[4] = 0; }},
        {"more entries than data", [](Bytes& b) { b[4] = 0xFF; b[5] = 0xFF; }},
        {"offset past the end", [&](Bytes& b) { set32(b, entry + 12, std::uint32_t(b.size())); }},
        {"offset plus length wraps", [&](Bytes& b) { set32(b, entry + 12, 0xFFFFFFF0u); set32(b, entry + 8, 0x20); }},
        {"length past the end", [&](Bytes& b) { set32(b, entry + 8, std::uint32_t(b.size())); }},
        {"header size past the image", [&](Bytes& b) { set32(b, header, 100000); }},
        {"header size too small", [&](Bytes& b) { set32(b, header, 12); }},
        {"absurd width", [&](Bytes& b) { set32(b, header + 4, 100000); }},
        {"negative width", [&](Bytes& b) { set32(b, header + 4, 0xFFFFFFF0u); }},
        {"zero height", [&](Bytes& b) { set32(b, header + 8, 0); }},
        {"absurd height", [&](Bytes& b) { set32(b, header + 8, 0x7FFFFFFEu); }},
        {"16 bits per pixel", [&](Bytes& b) { b[header + 14] = 16; }},
        {"run-length compressed", [&](Bytes& b) { set32(b, header + 16, 1); }},
        {"more colours than 8 bits hold", [&](Bytes& b) { set32(b, header + 32, 300); }},
        {"wider than its data", [&](Bytes& b) { set32(b, header + 4, 64); }},
    };
    // The undamaged icon must decode, or the cases below would pass for some other reason.
    ASSERT_EQ(icoError(valid), "");
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the damage from adding up.
        Bytes b = valid;
        c.damage(b);
        EXPECT_EQ(icoError(b), "Invalid icon") << c.what;
        expectHeadersAgree(b, c.what);
    }
    EXPECT_EQ(errorOf([] { return decodeIcoData(nullptr, 0); }), "Invalid icon");
}

} // namespace
