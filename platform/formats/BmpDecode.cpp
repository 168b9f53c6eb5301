// Windows bitmaps: a file header, then one DIB.
#include "platform/formats/PictureDecode.h"

#include "platform/formats/DibRead.h"
#include "platform/core/Exceptions.h"

namespace platform {
using namespace dibfile;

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
