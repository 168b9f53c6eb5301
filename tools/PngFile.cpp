/*
 * Turns an image into the bytes of a PNG. encodePng lays the pixels out in rows with a leading
 * filter byte, deflate compresses them through BitWriter, and the result gets its zlib header and
 * checksum before chunk wraps it with a length and CRC. deflate depends on that row layout: its
 * two match distances are the size of a pixel and of a row with its filter byte, so the two must
 * change together.
 */
#include "tools/PngFile.h"

#include <array>
#include <string_view>

namespace artgen {
namespace {

constexpr int MinMatch = 3;
constexpr int MaxMatch = 258;

// Bytes before `from` stay out of the sum, which lets chunk checksum its data in place within the
// output.
std::uint32_t crc32(const Bytes& data, std::size_t from)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < data.size(); ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Both sums are reduced at each byte, so b stays below 65521 and fits the upper half of the
// result. A single byte 1 gives a = 2, b = 2 and so 0x00020002.
std::uint32_t adler32(const Bytes& data)
{
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : data) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// Deflate's bit order: fields least significant bit first, Huffman codes most significant first.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : out_(out) {}
    void bits(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) put(value >> i & 1);
    }
    void code(std::uint32_t value, int length)
    {
        for (int i = length - 1; i >= 0; --i) put(value >> i & 1);
    }
    // Pads a partial byte with zero bits, and adds nothing when the last byte was just completed.
    // put calls it for full bytes, deflate once after the last code.
    void flush()
    {
        if (used_) out_.push_back(acc_);
        acc_ = 0;
        used_ = 0;
    }

private:
    void put(unsigned bit)
    {
        acc_ |= std::uint8_t(bit << used_);
        if (++used_ == 8) flush();
    }
    Bytes& out_;
    std::uint8_t acc_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of deflate.
void literalOrLength(BitWriter& w, unsigned symbol)
{
    if (symbol < 144) w.code(0x30 + symbol, 8);
    else if (symbol < 256) w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280) w.code(symbol - 256, 7);
    else w.code(0xC0 + symbol - 280, 8);
}

// Finds the largest table base not above the value and sends the rest as extra bits. Length 20 has
// base 19 at index 12: symbol 269, then 1 in two bits. Distance 401 has base 385 at index 17: code
// 17, then 16 in seven bits. Length must be at least 3 and distance at least 1, or the searches
// would run below index 0.
void match(BitWriter& w, int length, int distance)
{
    static constexpr std::array<int, 29> lengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<int, 29> lengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr std::array<int, 30> distBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                     33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                     1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int l = 28;
    while (lengthBase[std::size_t(l)] > length) --l;
    literalOrLength(w, 257 + unsigned(l));
    w.bits(std::uint32_t(length - lengthBase[std::size_t(l)]), lengthExtra[std::size_t(l)]);
    int d = 29;
    while (distBase[std::size_t(d)] > distance) --d;
    w.code(unsigned(d), 5);
    w.bits(std::uint32_t(distance - distBase[std::size_t(d)]), d < 4 ? 0 : d / 2 - 1);
}

// One fixed-code block; looks back one pixel and one row, which is where a drawing repeats itself.
Bytes deflate(const Bytes& data, int pixelBytes, int rowBytes)
{
    Bytes out;
    BitWriter w(out);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed codes
    const int distances[] = {pixelBytes, rowBytes};
    std::size_t i = 0;
    while (i < data.size()) {
        int bestLength = 0, bestDistance = 0;
        for (int d : distances) {
            if (std::size_t(d) > i) continue;
            int n = 0;
            // A match may be longer than its distance, since a decoder can copy bytes it has just
            // written: a large picture of zeros becomes four literals and then 258-byte matches at
            // distance 4.
            while (n < MaxMatch && i + std::size_t(n) < data.size() && data[i + std::size_t(n)] == data[i + std::size_t(n) - std::size_t(d)])
                ++n;
            if (n > bestLength) {
                bestLength = n;
                bestDistance = d;
            }
        }
        if (bestLength >= MinMatch) {
            match(w, bestLength, bestDistance);
            i += std::size_t(bestLength);
        } else {
            literalOrLength(w, data[i]);
            ++i;
        }
    }
    // Symbol 256 ends the block.
    literalOrLength(w, 256);
    w.flush();
    return out;
}

void chunk(ByteWriter& w, std::string_view type, const Bytes& body)
{
    w.be32(std::uint32_t(body.size()));
    // Taken after the length field, because the CRC covers only type and body.
    const std::size_t start = w.out.size();
    w.text(type);
    w.bytes(body);
    w.be32(crc32(w.out, start));
}

} // namespace

Bytes encodePng(const Image& img)
{
    const int rowBytes = 1 + img.width * 4;
    Bytes raw;
    raw.reserve(std::size_t(rowBytes) * std::size_t(img.height));
    for (int y = 0; y < img.height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < img.width; ++x) {
            const Rgba c = img.at(x, y);
            // Fully transparent pixels all alike, so they compress to nothing.
            const Rgba v = c.a == 0 ? Rgba{} : c;
            for (std::uint8_t b : {v.r, v.g, v.b, v.a}) raw.push_back(b);
        }
    }
    Bytes zlib;
    ByteWriter z{zlib};
    z.u8(0x78);  // deflate, 32 KiB window
    // Makes the pair 0x7801 = 30721 = 31 * 991, a multiple of 31 as the zlib header check
    // requires.
    z.u8(0x01);
    z.bytes(deflate(raw, 4, rowBytes));
    z.be32(adler32(raw));

    Bytes header;
    ByteWriter h{header};
    h.be32(std::uint32_t(img.width));
    h.be32(std::uint32_t(img.height));
    h.u8(8);  // bits per channel
    h.u8(6);  // RGBA
    // Compression method, filter method and interlacing, all 0; they bring the header to the 13
    // bytes of an IHDR.
    h.u8(0);
    h.u8(0);
    h.u8(0);

    Bytes out;
    ByteWriter w{out};
    for (unsigned b : {0x89u, 0x50u, 0x4Eu, 0x47u, 0x0Du, 0x0Au, 0x1Au, 0x0Au}) w.u8(b);
    chunk(w, "IHDR", header);
    chunk(w, "IDAT", zlib);
    chunk(w, "IEND", {});
    return out;
}

} // namespace artgen
