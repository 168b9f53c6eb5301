#pragma once
// Internal: the device-independent bitmaps (DIBs) that Windows icons and bitmaps both carry; our
// own reader avoids loading Qt's image plugins at start-up. Every offset and size comes from the
// file, so each is checked against the data before use.
#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::dibfile {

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

// Reads the BITMAPINFOHEADER at `at`; everything it describes must end before `end`.
// Bitmaps give the offset of their pixels; in an icon they follow the palette.
std::optional<Dib> readDib(const Bytes& b, std::uint64_t at, std::uint64_t end, Kind kind,
                           std::optional<std::uint32_t> pixelsAt = std::nullopt);

// Colour rows into `image` (top row first); 32-bit alpha is kept as stored.
void readColours(const Bytes& b, const Dib& dib, QImage& image);

} // namespace platform::dibfile
