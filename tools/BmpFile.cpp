/*
 * Builds a whole BMP in memory by appending fields in order through one ByteWriter: a 14-byte file
 * header, a 40-byte info header, then the pixel rows, each padded at its end.
 */
#include "tools/BmpFile.h"

namespace artgen {

Bytes encodeBmp24(const Image& img)
{
    // Each row must fill a multiple of four bytes. A width of 3 needs 9 bytes, (9 + 3) & ~3 gives
    // 12, and the loop after the pixels writes the three missing zeros.
    const std::uint32_t rowBytes = (std::uint32_t(img.width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * std::uint32_t(img.height);
    const std::uint32_t pixelsPerMetre = 3780;  // 96 dpi
    Bytes out;
    ByteWriter w{out};
    w.text("BM");
    w.le32(14 + 40 + imageBytes);
    w.le32(0);
    w.le32(14 + 40);
    w.le32(40);
    w.le32(std::uint32_t(img.width));
    w.le32(std::uint32_t(img.height));
    w.le16(1);
    w.le16(24);
    w.le32(0);
    w.le32(imageBytes);
    w.le32(pixelsPerMetre);
    w.le32(pixelsPerMetre);
    w.le32(0);
    w.le32(0);
    // The height in the header is positive, which tells readers that the last picture row comes
    // first.
    for (int y = img.height - 1; y >= 0; --y) {
        for (int x = 0; x < img.width; ++x) {
            const Rgba p = img.at(x, y);
            // The format stores blue, green, red, the reverse of Rgba.
            w.u8(p.b);
            w.u8(p.g);
            w.u8(p.r);
        }
        for (std::uint32_t pad = std::uint32_t(img.width) * 3; pad < rowBytes; ++pad) w.u8(0);
    }
    return out;
}

} // namespace artgen
