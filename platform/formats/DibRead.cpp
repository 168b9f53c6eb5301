/*
 * Reads the bitmap structure shared by Windows icons and bitmaps. readDib checks the header and
 * works out where palette, pixels and mask lie; readColours then decodes from those offsets
 * without further checks. It must therefore get only a Dib that readDib returned for the same
 * bytes, and an image already allocated at that size with 32-bit pixels.
 */
#include "platform/formats/DibRead.h"

namespace platform::dibfile {
namespace {

constexpr int kMaxIconSide = 1024;
constexpr int kMaxBitmapSide = 8192;

// Rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes and are stored in 16.
std::size_t rowBytes(std::uint64_t width, int bpp) { return (width * unsigned(bpp) + 31) / 32 * 4; }

} // namespace

// Reads the BITMAPINFOHEADER at `at`; everything it describes must end before `end`.
// Bitmaps give the offset of their pixels; in an icon they follow the palette.
std::optional<Dib> readDib(const Bytes& b, std::uint64_t at, std::uint64_t end, Kind kind,
                           std::optional<std::uint32_t> pixelsAt)
{
    if (!b.holds(at, 40, end))
        return std::nullopt;
    const std::uint32_t headerSize = b.u32(at);
    // Longer headers pass, as their first 40 bytes have the same layout; the palette is then found
    // by headerSize.
    if (headerSize < 40 || !b.holds(at, headerSize, end))
        return std::nullopt;
    Dib dib;
    const std::int32_t width = b.s32(at + 4);
    const std::int32_t height = b.s32(at + 8);
    dib.bpp = b.u16(at + 14);
    const std::uint32_t compression = b.u32(at + 16);
    const std::uint32_t used = b.u32(at + 32);
    const int maxSide = kind == Kind::Icon ? kMaxIconSide : kMaxBitmapSide;

    if (width < 1 || width > maxSide)
        return std::nullopt;
    dib.width = width;
    if (kind == Kind::Icon) {
        // The stored height counts colour and mask rows together, so 64 means a 32-pixel icon, and
        // 2 is the least that leaves a row.
        if (height < 2 || height / 2 > maxSide)
            return std::nullopt;
        dib.height = height / 2;
    } else {
        // The range check comes before the negation below, which would overflow for the smallest
        // 32-bit value.
        if (height == 0 || height < -maxSide || height > maxSide)
            return std::nullopt;
        dib.height = height < 0 ? -height : height;
        dib.topDown = height < 0;
    }
    if (compression != 0 /* BI_RGB */)
        return std::nullopt;
    switch (dib.bpp) {
    case 1: case 4: case 8:
        // Zero means a full palette, 16 entries at 4 bits. A shorter one is allowed, a longer one
        // refused.
        dib.colours = used ? used : 1u << dib.bpp;
        if (dib.colours > 1u << dib.bpp)
            return std::nullopt;
        break;
    case 24: case 32:
        // A palette may still be there, as a hint for displays; it is skipped.
        dib.colours = used;
        if (dib.colours > 256)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    dib.paletteAt = at + headerSize;
    if (!b.holds(dib.paletteAt, 4ull * dib.colours, end))
        return std::nullopt;

    // A given offset counts from the start of the data, not from the header. Otherwise, a 40-byte
    // header at 22 with 16 colours puts the palette at 62 and the pixels at 126.
    dib.pixelsAt = pixelsAt ? *pixelsAt : dib.paletteAt + 4 * dib.colours;
    dib.stride = rowBytes(std::uint64_t(dib.width), dib.bpp);
    if (!b.holds(dib.pixelsAt, dib.stride * unsigned(dib.height), end))
        return std::nullopt;
    if (kind == Kind::Icon) {
        // The one-bit mask follows the colour rows directly, with its own padding: 16 pixels still
        // take 4 bytes.
        dib.maskAt = dib.pixelsAt + dib.stride * unsigned(dib.height);
        dib.maskStride = rowBytes(std::uint64_t(dib.width), 1);
        if (!b.holds(dib.maskAt, dib.maskStride * unsigned(dib.height), end))
            return std::nullopt;
    }
    return dib;
}

// Colour rows into `image` (top row first); 32-bit alpha is kept as stored.
void readColours(const Bytes& b, const Dib& dib, QImage& image)
{
    // Always 256 entries, so that no 8-bit index can fall outside the array.
    QRgb palette[256] = {}; // indices past the palette come out black
    for (std::uint32_t i = 0; i < dib.colours && dib.bpp <= 8; ++i) {
        const unsigned char* q = b.at(dib.paletteAt + 4 * i);
        // Entries are stored blue, green, red, then an unused byte.
        palette[i] = qRgb(q[2], q[1], q[0]);
    }
    for (int y = 0; y < dib.height; ++y) {
        // Rows are normally stored bottom first: with height 3, the top row is stored row 2.
        const int stored = dib.topDown ? y : dib.height - 1 - y;
        const unsigned char* row = b.at(dib.pixelsAt + dib.stride * unsigned(stored));
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < dib.width; ++x) {
            // Needs no default, since readDib refuses other depths.
            switch (dib.bpp) {
            // The leftmost pixel is the highest bit: x = 9 reads bit 6 of byte 1. At 4 bits, even
            // x takes the high half.
            case 1: out[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 1]; break;
            case 4: out[x] = palette[(row[x >> 1] >> (x & 1 ? 0 : 4)) & 0xF]; break;
            case 8: out[x] = palette[row[x]]; break;
            case 24: out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            case 32: out[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]); break;
            }
        }
    }
}

} // namespace platform::dibfile
