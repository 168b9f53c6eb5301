/*
 * Encodes a picture as a JPEG file in memory. Pixels become luma and chroma blocks of 8 by 8,
 * which are transformed, quantised and kept in zigzag order before any output is written. The
 * headers and tables follow, then the entropy-coded scans: one for everything in baseline mode, or
 * a DC scan and six AC scans in progressive mode. The byte writer and the bit writers append to
 * the same buffer, so a scan's bits must be finished before the next marker is written.
 */
#include "tools/JpegFile.h"

#include "tools/DetMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {
namespace {

using Block = std::array<int, 64>;  // quantised, in zigzag order

// Gives the natural (row by row) index for a zigzag position: position 2 is index 8, the first
// coefficient of the second row.
constexpr std::array<int, 64> ZigZag = {
    0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// position in zigzag order of each coefficient in natural order
constexpr std::array<int, 64> ZigZagOf = [] {
    std::array<int, 64> inv{};
    // Inverts the table above: ZigZag[2] is 8, so inv[8] becomes 2.
    for (std::size_t k = 0; k < 64; ++k) inv[std::size_t(ZigZag[k])] = int(k);
    return inv;
}();

// Both base tables are in natural order, as transform() expects; they are put into zigzag order
// only when written to the file.
constexpr std::array<int, 64> LumaBase = {
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57,
    69, 56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};

constexpr std::array<int, 64> ChromaBase = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// counts[i] is the number of codes of i + 1 bits, and symbols lists their values from the shortest
// code to the longest. The counts must add up to the number of symbols.
struct HuffTable {
    std::array<std::uint8_t, 16> counts;
    std::vector<std::uint8_t> symbols;
};

// A DC symbol is the number of extra bits that follow it, 0 to 11.
const HuffTable DcLuma = {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
const HuffTable DcChroma = {{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
// An AC symbol holds the run of zeros before a coefficient in its high half and the number of
// extra bits in its low half.
const HuffTable AcLuma = {
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
    {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
     0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
     0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
     0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
     0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
     0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
     0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
     0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
     0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};
const HuffTable AcChroma = {
    {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
    {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
     0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
     0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36,
     0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
     0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
     0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a,
     0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba,
     0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
     0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};

// Indexed by symbol; a length of 0 marks a symbol without a code.
struct HuffCode {
    std::array<std::uint16_t, 256> code{};
    std::array<std::uint8_t, 256> length{};
};

// Codes of one length count upwards, and a zero bit is appended when moving to the next length.
// For DcLuma, symbol 0 gets 00, symbols 1 to 5 get 010 to 110, and symbol 6 gets 1110. A decoder
// rebuilds the same codes from the counts, so the numbering can't be changed here alone.
HuffCode buildCodes(const HuffTable& table)
{
    HuffCode h;
    unsigned code = 0;
    std::size_t k = 0;
    for (int len = 1; len <= 16; ++len) {
        for (int i = 0; i < table.counts[std::size_t(len - 1)]; ++i, ++k) {
            h.code[table.symbols[k]] = std::uint16_t(code++);
            h.length[table.symbols[k]] = std::uint8_t(len);
        }
        code <<= 1;
    }
    return h;
}

// Packs bits into bytes, highest bit first. Up to 7 bits wait in m_acc until finish(), so a writer
// dropped without that call loses them.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : m_out(out) {}
    void put(unsigned bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_acc = (m_acc << 1) | ((bits >> i) & 1);
            if (++m_n == 8) flushByte();
        }
    }
    // Pads the last byte with ones, as the format asks. The loop ends because flushByte() sets m_n
    // back to 0; on a byte boundary it adds nothing.
    void finish()
    {
        while (m_n) put(1, 1);
    }

private:
    void flushByte()
    {
        m_out.push_back(std::uint8_t(m_acc));
        // Inside a scan 0xFF would start a marker, so a zero byte is stuffed after it.
        if (m_acc == 0xFF) m_out.push_back(0);
        m_acc = 0;
        m_n = 0;
    }
    Bytes& m_out;
    unsigned m_acc = 0;
    int m_n = 0;
};

// Bits needed for the absolute value: 0 gives 0, 5 and -5 both give 3.
int magnitudeBits(int v)
{
    int a = v < 0 ? -v : v, n = 0;
    while (a) { ++n; a >>= 1; }
    return n;
}

void putValue(BitWriter& bw, const HuffCode& h, int symbol, int value, int bits)
{
    bw.put(h.code[std::size_t(symbol)], h.length[std::size_t(symbol)]);
    // Negative values are shifted so that their first bit is 0: with 3 bits, 5 is sent as 101 and
    // -5 as -5 + 7 = 2, or 010. Zero has no extra bits.
    if (bits) bw.put(unsigned(value < 0 ? value + (1 << bits) - 1 : value), bits);
}

void putDc(BitWriter& bw, const HuffCode& h, int diff)
{
    int n = magnitudeBits(diff);
    putValue(bw, h, n, diff, n);
}

// Coefficients ss..se of one block; trailing zeros end with EOB.
void putAcBand(BitWriter& bw, const HuffCode& h, const Block& b, int ss, int se)
{
    int run = 0;
    for (auto k = std::size_t(ss); k <= std::size_t(se); ++k) {
        if (b[k] == 0) { ++run; continue; }
        // A symbol can hold a run of at most 15, so 0xF0 stands for 16 zeros. With 20 zeros before
        // the value 3, one 0xF0 is sent and then symbol 0x42. Waiting for a nonzero value keeps
        // trailing zeros from producing any 0xF0.
        while (run > 15) { bw.put(h.code[0xF0], h.length[0xF0]); run -= 16; }
        int n = magnitudeBits(b[k]);
        putValue(bw, h, (run << 4) | n, b[k], n);
        run = 0;
    }
    // Not sent when the band's last coefficient is nonzero, since the decoder then knows that the
    // block is full.
    if (run) bw.put(h.code[0x00], h.length[0x00]);
}

// cos(m * pi / 16) from exact constants, so no library cosine is involved.
double cos16(int m)
{
    static constexpr double C[9] = {1.0, 0.98078528040323044913, 0.92387953251128675613, 0.83146961230254523708,
                                    0.70710678118654752440, 0.55557023301960222474, 0.38268343236508977173,
                                    0.19509032201612826785, 0.0};
    // Folds the angle into the table's quarter turn; m must not be negative. The largest use, 15 *
    // 7 = 105, becomes 9 and yields -C[7].
    m %= 32;
    if (m > 16) m = 32 - m;
    return m > 8 ? -C[16 - m] : C[m];
}

// The two-dimensional cosine transform, done along the rows into tmp and then down the columns.
// Input and quant are in natural order, the result in zigzag order.
Block transform(const double (&px)[64], const std::array<int, 64>& quant)
{
    double tmp[64];
    for (int y = 0; y < 8; ++y)
        for (int u = 0; u < 8; ++u) {
            double s = 0;
            for (int x = 0; x < 8; ++x) s += px[y * 8 + x] * cos16((2 * x + 1) * u);
            tmp[y * 8 + u] = s;
        }
    Block out{};
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            double s = 0;
            for (int y = 0; y < 8; ++y) s += tmp[y * 8 + u] * cos16((2 * y + 1) * v);
            // Zero frequencies are scaled by 1/sqrt(2) per direction. A flat block of 100 sums to
            // 6400 and gives 0.25 * 0.5 * 6400 = 800 before division by its quantiser.
            double cu = u ? 1.0 : 0.70710678118654752440, cv = v ? 1.0 : 0.70710678118654752440;
            double f = 0.25 * cu * cv * s / quant[std::size_t(v * 8 + u)];
            // Rounds halves away from zero, so 2.5 and -2.5 give 3 and -3.
            int q = f >= 0 ? int(std::floor(f + 0.5)) : -int(std::floor(-f + 0.5));
            out[std::size_t(ZigZagOf[std::size_t(v * 8 + u)])] = q;
        }
    return out;
}

std::array<int, 64> scaledTable(const std::array<int, 64>& base, int quality)
{
    // Keeps the division below away from zero and the scale from going negative.
    quality = std::clamp(quality, 1, 100);
    int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<int, 64> t{};
    // At quality 75 the scale is 50 and a base of 16 becomes 8. The lower limit prevents division
    // by zero in transform(), which matters at quality 100, where the scale is 0; the upper one
    // fits the single byte written per entry.
    for (std::size_t i = 0; i < 64; ++i) t[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
    return t;
}

void marker(ByteWriter& w, unsigned m) { w.be16(0xFF00 | m); }

void writeDht(ByteWriter& w, unsigned cls, unsigned id, const HuffTable& table)
{
    marker(w, 0xC4);
    // The length counts its own two bytes, the class and id byte, the 16 counts and the symbols,
    // but not the marker.
    w.be16(unsigned(2 + 1 + 16 + table.symbols.size()));
    w.u8((cls << 4) | id);
    for (auto c : table.counts) w.u8(c);
    for (auto s : table.symbols) w.u8(s);
}

} // namespace

Bytes encodeJpeg(const Image& img, int quality, JpegMode mode)
{
    const auto lumaQ = scaledTable(LumaBase, quality);
    const auto chromaQ = scaledTable(ChromaBase, quality);
    // Partial blocks count as whole ones: a width of 381 gives 48 blocks.
    const int bw = (img.width + 7) / 8, bh = (img.height + 7) / 8;

    // Colour conversion and the transform, one block list per component.
    std::vector<Block> blocks[3];
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            double ch[3][64];
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i) {
                    // Blocks that reach past the right or bottom edge repeat the last column or
                    // row, which avoids a false edge there.
                    int x = std::min(bx * 8 + i, img.width - 1), y = std::min(by * 8 + j, img.height - 1);
                    // Alpha is ignored, so a transparent pixel is encoded with whatever colour it
                    // stores.
                    const Rgba p = img.at(x, y);
                    double r = p.r, g = p.g, b = p.b;
                    // Luma is shifted to be centred on zero. The chroma weights already sum to
                    // zero, so grey gives about 0 there.
                    ch[0][j * 8 + i] = 0.299 * r + 0.587 * g + 0.114 * b - 128;
                    ch[1][j * 8 + i] = -0.168735892 * r - 0.331264108 * g + 0.5 * b;
                    ch[2][j * 8 + i] = 0.5 * r - 0.418687589 * g - 0.081312411 * b;
                }
            for (int c = 0; c < 3; ++c) blocks[c].push_back(transform(ch[c], c ? chromaQ : lumaQ));
        }

    Bytes out;
    ByteWriter w{out};
    marker(w, 0xD8);
    marker(w, 0xE0);
    w.be16(16);
    w.text(std::string_view("JFIF\0", 5));
    w.u8(1);
    w.u8(1);
    w.u8(1);     // dots per inch
    w.be16(96);
    w.be16(96);
    w.u8(0);
    w.u8(0);
    for (int t = 0; t < 2; ++t) {
        marker(w, 0xDB);
        w.be16(67);
        w.u8(unsigned(t));
        const auto& q = t ? chromaQ : lumaQ;
        // The file wants zigzag order, while the tables stay in natural order for transform().
        for (std::size_t k = 0; k < 64; ++k) w.u8(unsigned(q[std::size_t(ZigZag[k])]));
    }
    marker(w, mode == JpegMode::Baseline ? 0xC0 : 0xC2);
    w.be16(17);
    w.u8(8);
    w.be16(unsigned(img.height));
    w.be16(unsigned(img.width));
    w.u8(3);
    for (int c = 0; c < 3; ++c) {
        w.u8(unsigned(c + 1));
        // One sample per pixel in both directions, so the three components have equally many
        // blocks.
        w.u8(0x11);
        w.u8(c ? 1 : 0);
    }
    // Written once ahead of the scans, which refer to them by class and id.
    writeDht(w, 0, 0, DcLuma);
    writeDht(w, 1, 0, AcLuma);
    writeDht(w, 0, 1, DcChroma);
    writeDht(w, 1, 1, AcChroma);

    const HuffCode dc[2] = {buildCodes(DcLuma), buildCodes(DcChroma)};
    const HuffCode ac[2] = {buildCodes(AcLuma), buildCodes(AcChroma)};
    const std::size_t count = blocks[0].size();

    // Components 0 (Y), 1 (Cb), 2 (Cr); a scan names only the tables it uses.
    auto startScan = [&](const std::vector<int>& comps, int ss, int se) {
        marker(w, 0xDA);
        w.be16(unsigned(6 + 2 * comps.size()));
        w.u8(unsigned(comps.size()));
        for (int c : comps) {
            unsigned t = c ? 1 : 0;
            w.u8(unsigned(c + 1));
            // DC table in the high half, AC table in the low half. For chroma this gives 0x11 in a
            // baseline scan, 0x10 in a DC scan and 0x01 in an AC scan.
            w.u8(ss == 0 && se == 0 ? t << 4 : ss == 0 ? (t << 4) | t : t);
        }
        w.u8(unsigned(ss));
        w.u8(unsigned(se));
        w.u8(0);
    };

    if (mode == JpegMode::Baseline) {
        startScan({0, 1, 2}, 0, 63);
        BitWriter bits(out);
        // A DC value is sent as the difference from the previous block of the same component,
        // starting from 0 in a scan.
        int pred[3] = {0, 0, 0};
        for (std::size_t i = 0; i < count; ++i)
            for (int c = 0; c < 3; ++c) {
                const Block& b = blocks[c][i];
                putDc(bits, dc[c ? 1 : 0], b[0] - pred[c]);
                pred[c] = b[0];
                putAcBand(bits, ac[c ? 1 : 0], b, 1, 63);
            }
        bits.finish();
    } else {
        // The DC scan must come first, as the AC scans of a progressive file build on it.
        startScan({0, 1, 2}, 0, 0);
        {
            BitWriter bits(out);
            int pred[3] = {0, 0, 0};
            for (std::size_t i = 0; i < count; ++i)
                for (int c = 0; c < 3; ++c) {
                    putDc(bits, dc[c ? 1 : 0], blocks[c][i][0] - pred[c]);
                    pred[c] = blocks[c][i][0];
                }
            bits.finish();
        }
        // Zigzag positions, both ends included; together the bands must cover 1 to 63 without
        // overlap.
        const int bands[2][2] = {{1, 5}, {6, 63}};
        for (const auto& band : bands)
            for (int c = 0; c < 3; ++c) {
                // The format allows just one component in an AC scan, hence a scan and a fresh bit
                // writer for each pairing of band and component.
                startScan({c}, band[0], band[1]);
                BitWriter bits(out);
                for (const Block& b : blocks[c]) putAcBand(bits, ac[c ? 1 : 0], b, band[0], band[1]);
                bits.finish();
            }
    }
    marker(w, 0xD9);
    return out;
}

} // namespace artgen
