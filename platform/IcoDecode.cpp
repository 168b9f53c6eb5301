// Windows icons and bitmaps. Both carry device-independent bitmaps (DIBs); our
// own reader avoids loading Qt's image plugins at start-up. Every offset and
// size comes from the file, so each is checked against the data before use.
#include "platform/PictureDecode.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr int kMaxIconSide = 1024;
constexpr int kMaxBitmapSide = 8192;

class Bytes {
public:
    Bytes(const unsigned char* data, std::size_t size) : data_(data), size_(data ? size : 0) {}

    // True when [at, at + length) lies inside [0, end); end is clipped to the data.
    bool holds(std::uint64_t at, std::uint64_t length, std::uint64_t end) const
    {
        end = std::min<std::uint64_t>(end, size_);
        return at <= end && length <= end - at;
    }
    bool holds(std::uint64_t at, std::uint64_t length) const { return holds(at, length, size_); }

    // Readers: the caller has checked holds().
    std::uint16_t u16(std::size_t at) const { return std::uint16_t(data_[at] | data_[at + 1] << 8); }
    std::uint32_t u32(std::size_t at) const { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; }
    std::int32_t s32(std::size_t at) const { return std::int32_t(u32(at)); }
    const unsigned char* at(std::size_t offset) const { return data_ + offset; }

private:
    const unsigned char* data_;
    std::size_t size_;
};

struct Dib {
    int width = 0;
    int height = 0; // of the picture; an icon stores twice this, colour rows then mask rows
    bool topDown = false;
    int bpp = 0;
    std::size_t paletteAt = 0;
    std::uint32_t colours = 0;
    std::size_t pixelsAt = 0;
    std::size_t stride = 0;
    std::size_t maskAt = 0; // icons only
    std::size_t maskStride = 0;
};

enum class Kind { Icon, Bitmap };

std::size_t rowBytes(std::uint64_t width, int bpp) { return std::size_t((width * unsigned(bpp) + 31) / 32 * 4); }

// Reads the BITMAPINFOHEADER at `at`; everything it describes must end before `end`.
// Bitmaps give the offset of their pixels; in an icon they follow the palette.
std::optional<Dib> readDib(const Bytes& b, std::uint64_t at, std::uint64_t end, Kind kind,
                           std::optional<std::uint32_t> pixelsAt = std::nullopt)
{
    if (!b.holds(at, 40, end))
        return std::nullopt;
    const std::uint32_t headerSize = b.u32(at);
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
        if (height < 2 || height / 2 > maxSide)
            return std::nullopt;
        dib.height = height / 2;
    } else {
        if (height == 0 || height < -maxSide || height > maxSide)
            return std::nullopt;
        dib.height = height < 0 ? -height : height;
        dib.topDown = height < 0;
    }
    if (compression != 0 /* BI_RGB */)
        return std::nullopt;
    switch (dib.bpp) {
    case 1: case 4: case 8:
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
    dib.paletteAt = std::size_t(at + headerSize);
    if (!b.holds(dib.paletteAt, 4ull * dib.colours, end))
        return std::nullopt;

    dib.pixelsAt = pixelsAt ? *pixelsAt : dib.paletteAt + 4 * dib.colours;
    dib.stride = rowBytes(std::uint64_t(dib.width), dib.bpp);
    if (!b.holds(dib.pixelsAt, std::uint64_t(dib.stride) * unsigned(dib.height), end))
        return std::nullopt;
    if (kind == Kind::Icon) {
        dib.maskAt = dib.pixelsAt + dib.stride * unsigned(dib.height);
        dib.maskStride = rowBytes(std::uint64_t(dib.width), 1);
        if (!b.holds(dib.maskAt, std::uint64_t(dib.maskStride) * unsigned(dib.height), end))
            return std::nullopt;
    }
    return dib;
}

// Colour rows into `image` (top row first); 32-bit alpha is kept as stored.
void readColours(const Bytes& b, const Dib& dib, QImage& image)
{
    QRgb palette[256] = {}; // indices past the palette come out black
    for (std::uint32_t i = 0; i < dib.colours && dib.bpp <= 8; ++i) {
        const unsigned char* q = b.at(dib.paletteAt + 4 * i);
        palette[i] = qRgb(q[2], q[1], q[0]);
    }
    for (int y = 0; y < dib.height; ++y) {
        const int stored = dib.topDown ? y : dib.height - 1 - y;
        const unsigned char* row = b.at(dib.pixelsAt + dib.stride * unsigned(stored));
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < dib.width; ++x) {
            switch (dib.bpp) {
            case 1: out[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 1]; break;
            case 4: out[x] = palette[(row[x >> 1] >> (x & 1 ? 0 : 4)) & 0xF]; break;
            case 8: out[x] = palette[row[x]]; break;
            case 24: out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            case 32: out[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]); break;
            }
        }
    }
}

QImage iconImage(const Bytes& b, const Dib& dib)
{
    QImage image(dib.width, dib.height, QImage::Format_ARGB32);
    if (image.isNull())
        throw Exception("Invalid icon");
    readColours(b, dib, image);

    // 32-bit icons with an alpha channel are drawn by it; all others by the mask.
    bool hasAlpha = false;
    for (int y = 0; dib.bpp == 32 && y < dib.height && !hasAlpha; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < dib.width && !hasAlpha; ++x)
            hasAlpha = qAlpha(row[x]) != 0;
    }
    if (hasAlpha)
        return image;
    for (int y = 0; y < dib.height; ++y) {
        const unsigned char* mask = b.at(dib.maskAt + dib.maskStride * unsigned(dib.height - 1 - y));
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < dib.width; ++x)
            row[x] = (mask[x >> 3] >> (7 - (x & 7))) & 1 ? 0 : row[x] | 0xFF000000u;
    }
    return image;
}

bool isPng(const Bytes& b, std::size_t at, std::uint64_t end)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.holds(at, 8, end) && std::memcmp(b.at(at), signature, 8) == 0;
}

} // namespace

QImage decodeIcoData(const unsigned char* data, std::size_t size)
{
    const Bytes b(data, size);
    const auto invalid = [] { return Exception("Invalid icon"); };
    if (!b.holds(0, 6) || b.u16(0) != 0 || b.u16(2) != 1 /* icon, not cursor */)
        throw invalid();
    const unsigned count = b.u16(4);
    if (count == 0 || !b.holds(6, 16ull * count))
        throw invalid();

    // Directory entries often say 0 bits per pixel; the images' own headers decide.
    std::optional<Dib> best;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const std::uint64_t length = b.u32(entry + 8);
        const std::uint64_t offset = b.u32(entry + 12);
        if (!b.holds(offset, length))
            throw invalid();
        if (isPng(b, offset, offset + length))
            continue; // PNG-compressed images are passed over
        const std::optional<Dib> dib = readDib(b, offset, offset + length, Kind::Icon);
        if (!dib)
            throw invalid();
        const auto area = [](const Dib& d) { return 1ll * d.width * d.height; };
        if (!best || area(*dib) > area(*best) || (area(*dib) == area(*best) && dib->bpp > best->bpp))
            best = dib;
    }
    if (!best)
        throw invalid();
    return iconImage(b, *best);
}

QImage decodeBmpData(const unsigned char* data, std::size_t size)
{
    const Bytes b(data, size);
    if (!b.holds(0, 14) || b.at(0)[0] != 'B' || b.at(0)[1] != 'M')
        throw Exception("Invalid bitmap");
    const std::optional<Dib> dib = readDib(b, 14, size, Kind::Bitmap, b.u32(10));
    if (!dib)
        throw Exception("Invalid bitmap");
    QImage image(dib->width, dib->height, QImage::Format_RGB32);
    if (image.isNull())
        throw Exception("Invalid bitmap");
    readColours(b, *dib, image);
    if (dib->bpp == 32) // the fourth byte of a plain 32-bit bitmap is padding
        for (int y = 0; y < dib->height; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < dib->width; ++x)
                row[x] |= 0xFF000000u;
        }
    return image;
}

} // namespace platform
