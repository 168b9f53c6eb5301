// Windows icons: the largest, deepest of the DIB images in the file.
#include "platform/formats/PictureDecode.h"

#include "platform/formats/DibRead.h"
#include "platform/core/Exceptions.h"

#include <cstring>

namespace platform {
using namespace dibfile;
namespace {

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

namespace {

// The image decodeIcoData shows: the largest, and of those the deepest.
Dib chosenImage(const Bytes& b)
{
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
    return *best;
}

} // namespace

QImage decodeIcoData(const unsigned char* data, std::size_t size)
{
    const Bytes b(data, size);
    return iconImage(b, chosenImage(b));
}

QSize icoImageSize(const unsigned char* data, std::size_t size)
{
    const Dib dib = chosenImage(Bytes(data, size));
    return {dib.width, dib.height};
}

} // namespace platform
