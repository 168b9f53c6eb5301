/*
 * Builds an icon file in memory. Each picture is first turned into a complete image block of
 * header, palette, colour rows and mask; the directory is written afterwards, because its entries
 * need the sizes of those blocks. The blocks then follow in directory order, which the running
 * offset relies on.
 */
#include "tools/IcoFile.h"

#include "tools/Quantize.h"

#include <stdexcept>

namespace artgen {
namespace {

Bytes imageData(const IconImage& icon)
{
    const Image& pic = icon.picture;
    const int bpp = icon.bitsPerPixel;
    if (bpp != 4 && bpp != 8) throw std::invalid_argument("icon depth");
    const int colours = 1 << bpp;
    const IndexedImage ix = quantize(pic, colours);
    // Rows are padded to whole 4-byte units. A 32-pixel row takes 16 bytes at 4 bits and its mask
    // row 4, so 32 rows give 640 bytes.
    const std::uint32_t rowBytes = ((std::uint32_t(pic.width) * std::uint32_t(bpp) + 31) / 32) * 4;
    const std::uint32_t maskRow = ((std::uint32_t(pic.width) + 31) / 32) * 4;
    const std::uint32_t sizeImage = (rowBytes + maskRow) * std::uint32_t(pic.height);

    Bytes out;
    ByteWriter w{out};
    w.le32(40);
    w.le32(std::uint32_t(pic.width));
    // Doubled because the colour rows and the mask rows are counted together.
    w.le32(std::uint32_t(pic.height) * 2);
    w.le16(1);
    w.le16(unsigned(bpp));
    w.le32(0);
    w.le32(sizeImage);
    w.le32(0);
    w.le32(0);
    w.le32(std::uint32_t(colours));
    w.le32(0);
    for (const Rgba c : ix.palette) {
        w.u8(c.b);
        w.u8(c.g);
        w.u8(c.r);
        w.u8(0);
    }
    // Bitmap rows are stored bottom row first, here and in the mask.
    for (int y = pic.height - 1; y >= 0; --y) {
        Bytes row(rowBytes, 0);
        for (int x = 0; x < pic.width; ++x) {
            // At 4 bits the even pixel takes the high half of the byte: indices 3 and 10 give
            // 0x3A.
            std::uint8_t v = ix.indices[std::size_t(y * pic.width + x)];
            if (bpp == 8) row[std::size_t(x)] = v;
            else row[std::size_t(x / 2)] |= std::uint8_t(x % 2 ? v : v << 4);
        }
        w.bytes(row);
    }
    // A set mask bit means transparent, leftmost pixel in the top bit: x = 10 sets 0x20 in byte 1.
    for (int y = pic.height - 1; y >= 0; --y) {
        Bytes row(maskRow, 0);
        for (int x = 0; x < pic.width; ++x)
            if (ix.transparent[std::size_t(y * pic.width + x)]) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        w.bytes(row);
    }
    return out;
}

} // namespace

Bytes encodeIco(const std::vector<IconImage>& images)
{
    std::vector<Bytes> data;
    for (const IconImage& icon : images) data.push_back(imageData(icon));

    Bytes out;
    ByteWriter w{out};
    w.le16(0);
    w.le16(1);
    w.le16(unsigned(images.size()));
    // Image data starts after the 6-byte header and the 16-byte entries, so at 38 for two images.
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& pic = images[i].picture;
        w.u8(unsigned(pic.width));
        w.u8(unsigned(pic.height));
        // The format writes 256 colours as 0.
        w.u8(images[i].bitsPerPixel == 4 ? 16 : 0);
        w.u8(0);
        w.le16(0);
        w.le16(0);
        w.le32(std::uint32_t(data[i].size()));
        w.le32(offset);
        offset += std::uint32_t(data[i].size());
    }
    for (const Bytes& d : data) w.bytes(d);
    return out;
}

} // namespace artgen
