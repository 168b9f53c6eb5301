// The bitmap decoder on files built byte by byte: row order, row padding, and damage.
#include "platform/formats/PictureDecode.h"

#include "support/PictureBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace platform;
using namespace picturebytes;

// Wraps a Dib's bytes in a 14-byte file header and checks that decodeBmpData returns the expected
// pixels for good files and "Invalid bitmap" for damaged ones. The tests share buildBitmap for
// input, and bmpError turns a decoding failure into text that can be compared.
Bytes buildBitmap(const Dib& dib)
{
    const Bytes info = dib.bytes(false);
    Bytes b = {'B', 'M'};
    put32(b, std::uint32_t(14 + info.size()));
    put32(b, 0);
    // Pixels follow the file header, the 40-byte info header and 4 bytes per palette colour, so at
    // 54 when there is no palette.
    put32(b, std::uint32_t(14 + 40 + 4 * dib.colours()));
    b.insert(b.end(), info.begin(), info.end());
    return b;
}

std::string bmpError(const Bytes& b)
{
    return errorOf([&] { return decodeBmpData(b.data(), b.size()); });
}

TEST(BmpDecode, BothRowOrdersAndRowPadding)
{
    // Rows are padded to 4 bytes: 3 pixels at 24 bits take 9 bytes and fill 12, 7 at 8 bits fill
    // 8, while 200 at 24 bits need no padding.
    for (const Dib& dib : {Dib{3, 5, 24}, Dib{3, 5, 24, false, true}, Dib{200, 31, 24}, Dib{7, 4, 8}, Dib{6, 2, 32}}) {
        const Bytes bmp = buildBitmap(dib);
        const QImage image = decodeBmpData(bmp.data(), bmp.size());
        ASSERT_EQ(image.size(), QSize(dib.width, dib.height));
        ASSERT_EQ(image.format(), QImage::Format_RGB32);
        for (int y = 0; y < dib.height; ++y)
            for (int x = 0; x < dib.width; ++x)
                ASSERT_EQ(image.pixel(x, y), dib.colour(x, y) | 0xFF000000u)
                    << dib.bpp << " bpp " << (dib.topDown ? "top-down " : "") << x << "," << y;
    }
}

TEST(BmpDecode, MalformedIsInvalid)
{
    // A row of 27 bytes is padded to 28, so six rows take 168 bytes and the height of 7 below asks
    // for 196.
    const Bytes valid = buildBitmap(Dib{9, 6, 24});
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"not BM", [](Bytes& b) { b[1] = 'A'; }},
        {"pixels past the end", [](Bytes& b) { set32(b, 10, std::uint32_t(b.size() - 10)); }},
        {"pixel offset wraps", [](Bytes& b) { set32(b, 10, 0xFFFFFFFFu); }},
        {"run-length compressed", [](Bytes& b) { set32(b, 14 + 16, 1); }},
        {"bit fields", [](Bytes& b) { set32(b, 14 + 16, 3); }},
        {"zero width", [](Bytes& b) { set32(b, 14 + 4, 0); }},
        {"zero height", [](Bytes& b) { set32(b, 14 + 8, 0); }},
        {"most negative height", [](Bytes& b) { set32(b, 14 + 8, 0x80000000u); }},
        {"taller than its data", [](Bytes& b) { set32(b, 14 + 8, 7); }},
    };
    // The undamaged file has to decode, or the cases below could fail for a reason other than
    // their damage.
    ASSERT_EQ(bmpError(valid), "");
    for (const auto& c : cases) {
        Bytes b = valid;
        c.damage(b);
        EXPECT_EQ(bmpError(b), "Invalid bitmap") << c.what;
    }
    for (std::size_t cut = 0; cut < valid.size(); ++cut)
        ASSERT_EQ(bmpError(Bytes(valid.begin(), valid.begin() + std::ptrdiff_t(cut))), "Invalid bitmap") << "cut at " << cut;
}

} // namespace
