#pragma once
// Pictures as the decoders take them, made byte by byte: the bytes, the error a decode throws,
// and a DIB (the bitmap inside an icon or a BMP file) whose every pixel tells its place.
#include "platform/core/Exceptions.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace picturebytes {

using Bytes = std::vector<unsigned char>;

// The text of what `decode` throws; "" when it returns a picture.
inline std::string errorOf(const std::function<QImage()>& decode)
{
    try {
        decode();
    } catch (const platform::Exception& e) {
        return e.what();
    }
    return "";
}

inline void put16(Bytes& b, unsigned v) { b.insert(b.end(), {uchar(v), uchar(v >> 8)}); }
inline void put32(Bytes& b, std::uint32_t v) { b.insert(b.end(), {uchar(v), uchar(v >> 8), uchar(v >> 16), uchar(v >> 24)}); }
inline void set32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = uchar(v >> (8 * i));
}

// A DIB whose pixel (x, y) has a colour we can tell from its place.
struct Dib {
    int width;
    int height;
    int bpp;
    bool alpha = false; // 32 bits: alpha channel set
    bool topDown = false;

    int colours() const { return bpp <= 8 ? 1 << bpp : 0; }
    static QRgb paletteColour(int i) { return qRgb(i * 37 % 256, 255 - i, i * 11 % 256); }
    unsigned index(int x, int y) const { return unsigned(x + 3 * y) % unsigned(colours()); }
    QRgb colour(int x, int y) const
    {
        if (bpp <= 8)
            return paletteColour(int(index(x, y)));
        return qRgba(x * 7 % 256, y * 13 % 256, 90, alpha ? (x * 16 + y) % 256 : 255);
    }
    static bool masked(int x, int y) { return (x + y) % 5 == 0; }

    // BITMAPINFOHEADER, palette, colour rows (and for icons the AND mask), bottom row first.
    Bytes bytes(bool icon) const
    {
        Bytes b;
        put32(b, 40);
        put32(b, std::uint32_t(width));
        put32(b, std::uint32_t(icon ? 2 * height : topDown ? -height : height));
        put16(b, 1);
        put16(b, unsigned(bpp));
        put32(b, 0); // BI_RGB
        for (int i = 0; i < 5; ++i)
            put32(b, 0);
        for (int i = 0; i < colours(); ++i) {
            const QRgb c = paletteColour(i);
            b.insert(b.end(), {uchar(qBlue(c)), uchar(qGreen(c)), uchar(qRed(c)), 0});
        }
        const std::size_t stride = std::size_t((width * bpp + 31) / 32 * 4);
        for (int row = 0; row < height; ++row) {
            const int y = topDown ? row : height - 1 - row;
            Bytes line(stride, 0);
            for (int x = 0; x < width; ++x) {
                const QRgb c = colour(x, y);
                switch (bpp) {
                case 1: line[std::size_t(x / 8)] |= uchar(index(x, y) << (7 - x % 8)); break;
                case 4: line[std::size_t(x / 2)] |= uchar(index(x, y) << (x % 2 ? 0 : 4)); break;
                case 8: line[std::size_t(x)] = uchar(index(x, y)); break;
                case 24: std::copy_n(Bytes{uchar(qBlue(c)), uchar(qGreen(c)), uchar(qRed(c))}.begin(), 3, &line[std::size_t(3 * x)]); break;
                case 32:
                    std::copy_n(Bytes{uchar(qBlue(c)), uchar(qGreen(c)), uchar(qRed(c)), uchar(alpha ? qAlpha(c) : 0)}.begin(), 4,
                                &line[std::size_t(4 * x)]);
                    break;
                }
            }
            b.insert(b.end(), line.begin(), line.end());
        }
        if (icon) {
            const std::size_t maskStride = std::size_t((width + 31) / 32 * 4);
            for (int row = 0; row < height; ++row) {
                Bytes line(maskStride, 0);
                for (int x = 0; x < width; ++x)
                    if (masked(x, height - 1 - row))
                        line[std::size_t(x / 8)] |= uchar(0x80 >> (x % 8));
                b.insert(b.end(), line.begin(), line.end());
            }
        }
        return b;
    }

    // What the icon decoder must give for (x, y).
    QRgb iconPixel(int x, int y) const
    {
        if (bpp == 32 && alpha)
            return colour(x, y);
        return masked(x, y) ? 0 : colour(x, y) | 0xFF000000u;
    }

    friend void PrintTo(const Dib& d, std::ostream* os)
    {
        *os << d.width << "x" << d.height << "_" << d.bpp << (d.alpha ? "_alpha" : "") << (d.topDown ? "_top_down" : "");
    }
};

} // namespace picturebytes
