/*
 * Builds a TrueType font in memory from one strike of a bitmap font. makePixelFont has FreeType
 * load each mapped character, outline merges its lit pixels into rectangles, and the tables are
 * then serialised through Writer into one file. A glyph's position in the sorted vector is its
 * glyph index, and loca, hmtx and cmap all rely on it, so that order must not change once table
 * building starts. Checksums come last because they need the finished bytes. A failure while
 * reading the strike returns an empty PixelFont before any table is built.
 */
#include "platform/drawing/PixelFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;
constexpr int P = PixelFont::UnitsPerPixel;

// Appends big-endian values, the byte order of TrueType, to a vector it only refers to, so the
// vector must outlive it. Code may also insert into that vector directly, since no position is
// kept here.
struct Writer {
    Bytes& out;
    void u8(unsigned v) { out.push_back(static_cast<unsigned char>(v)); }
    void u16(unsigned v) { u8(v >> 8); u8(v); }
    // Negative values go out in two's complement: -192 becomes 0xFF40.
    void s16(int v) { u16(static_cast<unsigned>(v) & 0xFFFF); }
    void u32(std::uint32_t v) { u16(v >> 16); u16(v & 0xFFFF); }
    void tag(std::string_view t) { for (char c : t) u8(static_cast<unsigned char>(c)); }
    // Alignment counts from the start of the vector, so it is right for the file only if the
    // vector starts on a four-byte bound there.
    void pad4() { while (out.size() % 4) u8(0); }
};

struct Rect {
    int x0, y0, x1, y1;  // font units, y up
};

struct Glyph {
    std::uint32_t code = 0;
    int advance = 0;  // font units
    std::vector<Rect> squares;
};

// Runs of lit pixels, row by row; a run exactly under one of the row above extends it.
std::vector<Rect> outline(const FT_Bitmap& bm, int left, int top)
{
    // `open` holds the rectangles that end at the row above and can still grow; `done` holds those
    // that cannot. A straight stem nine rows high thus becomes one rectangle, not nine, which
    // saves points.
    std::vector<Rect> done, open;
    for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* line = bm.buffer + static_cast<long>(row) * bm.pitch;
        const auto lit = [&](unsigned col) {
            // One-bit rows keep the leftmost pixel in the highest bit; other modes are read as a
            // byte per pixel, lit from half intensity up.
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) return (line[col / 8] >> (7 - col % 8) & 1) != 0;
            return line[col] >= 128;
        };
        std::vector<Rect> next;
        // `top` counts pixel rows from the baseline up to the bitmap's upper edge, while rows run
        // downwards: with top 9, row 0 spans 576 down to 512 units.
        const int yTop = (top - static_cast<int>(row)) * P, yBottom = yTop - P;
        for (unsigned col = 0; col < bm.width;) {
            if (!lit(col)) { ++col; continue; }
            unsigned end = col;
            while (end < bm.width && lit(end)) ++end;
            // These are edges, not pixel positions: with left 0, lit columns 2 to 4 give x0 = 128
            // and x1 = 320.
            const int x0 = (left + static_cast<int>(col)) * P, x1 = (left + static_cast<int>(end)) * P;
            // Both edges must agree, or the merged shape would no longer be a rectangle. Runs in a
            // row never touch, so at most one open rectangle fits.
            auto above = std::find_if(open.begin(), open.end(), [&](const Rect& r) { return r.x0 == x0 && r.x1 == x1; });
            if (above != open.end()) {
                next.push_back({x0, yBottom, x1, above->y1});
                // The rectangle lives on in `next`; left here it would also be written to `done`
                // and overlap itself.
                open.erase(above);
            } else {
                next.push_back({x0, yBottom, x1, yTop});
            }
            col = end;
        }
        // Whatever this row did not extend is finished.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    // The last row has none below it to close its rectangles. A blank bitmap, such as a space,
    // yields an empty list.
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

// A simple glyph: one clockwise four-point contour per rectangle, every point on the curve.
Bytes glyphData(const Glyph& g)
{
    Bytes out;
    // No data at all is how a blank glyph is stored: its two loca offsets come out equal.
    if (g.squares.empty()) return out;
    Writer w{out};
    int xMin = g.squares[0].x0, yMin = g.squares[0].y0, xMax = g.squares[0].x1, yMax = g.squares[0].y1;
    for (const Rect& r : g.squares) {
        xMin = std::min(xMin, r.x0), yMin = std::min(yMin, r.y0);
        xMax = std::max(xMax, r.x1), yMax = std::max(yMax, r.y1);
    }
    w.s16(static_cast<int>(g.squares.size()));
    w.s16(xMin), w.s16(yMin), w.s16(xMax), w.s16(yMax);
    // Each contour is given by the index of its last point: 3, 7, 11 and so on.
    for (std::size_t i = 0; i < g.squares.size(); ++i) w.u16(static_cast<unsigned>(4 * i + 3));
    w.u16(0);  // no instructions
    constexpr unsigned OnCurve = 1;
    // With no other flag set, every coordinate is a full signed 16-bit delta, which is what the
    // loops below write.
    for (std::size_t i = 0; i < 4 * g.squares.size(); ++i) w.u8(OnCurve);
    std::vector<std::pair<int, int>> points;
    for (const Rect& r : g.squares)
        points.insert(points.end(), {{r.x0, r.y0}, {r.x0, r.y1}, {r.x1, r.y1}, {r.x1, r.y0}});
    int last = 0;
    // Deltas run on from one contour to the next, so `last` is reset only between the x and the y
    // pass.
    for (const auto& [x, y] : points) w.s16(x - last), last = x;
    last = 0;
    for (const auto& [x, y] : points) w.s16(y - last), last = y;
    w.pad4();
    return out;
}

// Sums the data as big-endian 32-bit words, wrapping on overflow. Missing bytes at the end count
// as zero, so a table gives the same sum before and after padding.
std::uint32_t checksum(const Bytes& b)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < b.size(); i += 4) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) v = v << 8 | (i + k < b.size() ? b[i + k] : 0);
        sum += v;
    }
    return sum;
}

// The records must stay in ascending name id, and string offsets count from the end of the
// records: 6 + 12 * 4 = 54 bytes in. Each character is widened to UTF-16 with a zero high byte, so
// `family` has to be plain ASCII. The PostScript name may not contain spaces, hence the stripped
// copy.
Bytes nameTable(const std::string& family)
{
    const std::string postscript = [&] {
        std::string s;
        for (char c : family) if (c != ' ') s += c;
        return s;
    }();
    const std::pair<unsigned, std::string> names[] = {{1, family}, {2, "Regular"}, {4, family}, {6, postscript}};
    Bytes strings;
    Bytes out;
    Writer w{out};
    w.u16(0);
    w.u16(std::size(names));
    w.u16(6 + 12 * std::size(names));
    for (const auto& [id, text] : names) {
        w.u16(3), w.u16(1), w.u16(0x409), w.u16(id);  // Windows, Unicode BMP, US English
        w.u16(static_cast<unsigned>(2 * text.size()));
        w.u16(static_cast<unsigned>(strings.size()));
        for (char c : text) strings.push_back(0), strings.push_back(static_cast<unsigned char>(c));
    }
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

// Format 4: one segment per run of consecutive codes, whose glyphs are consecutive too.
Bytes cmapTable(const std::vector<Glyph>& glyphs)
{
    struct Segment {
        unsigned start, end, firstGlyph;
    };
    std::vector<Segment> segs;
    // Starts at 1 because glyph 0 is .notdef, which has no code. The codes must already be
    // ascending.
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        const unsigned c = glyphs[i].code;
        // Format 4 holds 16-bit codes and keeps 0xFFFF for the closing segment, so higher codes
        // stay unmapped.
        if (c > 0xFFFE) break;
        if (!segs.empty() && segs.back().end + 1 == c) segs.back().end = c;
        else segs.push_back({c, c, static_cast<unsigned>(i)});
    }
    segs.push_back({0xFFFF, 0xFFFF, 0});
    const unsigned n = static_cast<unsigned>(segs.size());
    // Search hints derived from the largest power of two not above n: three segments give
    // searchRange 4, entrySelector 1 and a remainder of 2.
    unsigned searchRange = 2, entrySelector = 0;
    while (searchRange * 2 <= 2 * n) searchRange *= 2, ++entrySelector;
    Bytes sub;
    Writer s{sub};
    s.u16(4);
    s.u16(16 + 8 * n);
    s.u16(0);
    s.u16(2 * n), s.u16(searchRange), s.u16(entrySelector), s.u16(2 * n - searchRange);
    for (const Segment& g : segs) s.u16(g.end);
    s.u16(0);
    for (const Segment& g : segs) s.u16(g.start);
    // The delta is added to the code modulo 65536. If code 32 is glyph 1, it is 0xFFE1, and code
    // 65 gives glyph 34. For the closing segment, 0xFFFF + 1 wraps to glyph 0.
    for (const Segment& g : segs) s.u16(g.start == 0xFFFF ? 1 : (g.firstGlyph - g.start) & 0xFFFF);
    for (std::size_t i = 0; i < segs.size(); ++i) s.u16(0);
    Bytes out;
    Writer w{out};
    w.u16(0), w.u16(1);
    w.u16(3), w.u16(1), w.u32(12);
    out.insert(out.end(), sub.begin(), sub.end());
    return out;
}

// Releases FreeType on every return path, including those where only the library was opened. The
// face goes first, as closing the library would free it as well.
struct FreeTypeFace {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeFace()
    {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

} // namespace

PixelFont makePixelFont(const std::string& file, int pixelSize, const std::string& family)
{
    FreeTypeFace ft;
    if (FT_Init_FreeType(&ft.lib) || FT_New_Face(ft.lib, file.c_str(), 0, &ft.face)) return {};
    FT_Face face = ft.face;
    if (face->num_fixed_sizes <= 0) return {};
    // The nearest height wins; on a tie the earlier strike stays.
    int strike = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i)
        if (std::abs(face->available_sizes[i].height - pixelSize) < std::abs(face->available_sizes[strike].height - pixelSize))
            strike = i;
    if (FT_Select_Size(face, strike)) return {};
    // The strike found may differ from the size asked for, so everything below uses its own
    // metrics. They are in 1/64 pixel, and the descender is negative below the baseline: -192
    // gives a descent of 3.
    const int ppem = static_cast<int>((face->size->metrics.y_ppem));
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    const int descent = static_cast<int>(-face->size->metrics.descender >> 6);

    std::vector<Glyph> glyphs(1);  // .notdef
    glyphs[0].advance = ppem / 2 * P;
    FT_UInt index = 0;
    // A glyph index of 0 marks the end of the character map. Glyphs that fail to load or are not
    // bitmaps are skipped, since outline reads pixels only.
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0; code = FT_Get_Next_Char(face, code, &index)) {
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) || face->glyph->format != FT_GLYPH_FORMAT_BITMAP) continue;
        const FT_GlyphSlot slot = face->glyph;
        glyphs.push_back({static_cast<std::uint32_t>(code), static_cast<int>((slot->advance.x + 32) >> 6) * P,
                          outline(slot->bitmap, slot->bitmap_left, slot->bitmap_top)});
    }
    if (glyphs.size() == 1) return {};  // a damaged file: no strike to copy
    // .notdef must stay at index 0, so sorting starts after it. cmapTable and the first and last
    // codes in OS/2 need ascending codes.
    std::stable_sort(glyphs.begin() + 1, glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.code < b.code; });

    // The map keeps the tags in byte order, the order the table records must have.
    std::map<std::string, Bytes> tables;
    Bytes glyf, loca;
    Writer locaW{loca};
    int xMin = 0, yMin = -descent * P, xMax = 0, yMax = ascent * P, advanceMax = 0;
    unsigned maxPoints = 0, maxContours = 0;
    for (const Glyph& g : glyphs) {
        // The offset is taken before the glyph is appended; the extra entry after the loop lets
        // the last glyph's length be found as a difference too.
        locaW.u32(static_cast<std::uint32_t>(glyf.size()));
        const Bytes data = glyphData(g);
        glyf.insert(glyf.end(), data.begin(), data.end());
        for (const Rect& r : g.squares)
            xMin = std::min(xMin, r.x0), yMin = std::min(yMin, r.y0), xMax = std::max(xMax, r.x1), yMax = std::max(yMax, r.y1);
        advanceMax = std::max(advanceMax, g.advance);
        maxContours = std::max(maxContours, static_cast<unsigned>(g.squares.size()));
        maxPoints = std::max(maxPoints, static_cast<unsigned>(4 * g.squares.size()));
    }
    locaW.u32(static_cast<std::uint32_t>(glyf.size()));
    tables["glyf"] = glyf;
    tables["loca"] = loca;
    const unsigned numGlyphs = static_cast<unsigned>(glyphs.size());

    Bytes head;
    Writer h{head};
    h.u32(0x00010000), h.u32(0x00010000);
    h.u32(0);  // checksum adjustment, filled in below
    h.u32(0x5F0F3CF5);
    h.u16(0x000B);  // baseline and left side bearing at 0, integer scaling
    // Makes one pixel exactly P units when drawn at ppem pixels: a ppem of 13 gives 832 units per
    // em.
    h.u16(static_cast<unsigned>(ppem * P));
    for (int i = 0; i < 4; ++i) h.u32(0);  // created, modified
    h.s16(xMin), h.s16(yMin), h.s16(xMax), h.s16(yMax);
    h.u16(0), h.u16(static_cast<unsigned>(ppem)), h.s16(2);
    h.s16(1), h.s16(0);  // long offsets in loca
    tables["head"] = head;

    Bytes hhea;
    Writer hh{hhea};
    hh.u32(0x00010000);
    hh.s16(ascent * P), hh.s16(-descent * P), hh.s16(0);
    hh.u16(static_cast<unsigned>(advanceMax));
    hh.s16(xMin), hh.s16(0), hh.s16(xMax);
    hh.s16(1), hh.s16(0), hh.s16(0);
    for (int i = 0; i < 5; ++i) hh.s16(0);
    // As many metrics as glyphs, so hmtx holds a full advance and bearing pair for each one.
    hh.u16(numGlyphs);
    tables["hhea"] = hhea;

    Bytes hmtx;
    Writer hm{hmtx};
    for (const Glyph& g : glyphs) {
        hm.u16(static_cast<unsigned>(g.advance));
        // The bearing must equal the glyph's smallest x, as the flags in head promise; a blank
        // glyph gets 0.
        int lsb = 0;
        if (!g.squares.empty()) {
            lsb = g.squares[0].x0;
            for (const Rect& r : g.squares) lsb = std::min(lsb, r.x0);
        }
        hm.s16(lsb);
    }
    tables["hmtx"] = hmtx;

    Bytes maxp;
    Writer mp{maxp};
    mp.u32(0x00010000);
    mp.u16(numGlyphs), mp.u16(maxPoints), mp.u16(maxContours);
    mp.u16(0), mp.u16(0), mp.u16(2);
    for (int i = 0; i < 7; ++i) mp.u16(0);
    mp.u16(0);
    tables["maxp"] = maxp;

    Bytes os2;
    Writer o{os2};
    o.u16(4);
    o.s16(glyphs.size() > 1 ? glyphs[glyphs.size() / 2].advance : advanceMax);
    o.u16(400), o.u16(5), o.u16(0);
    for (int i = 0; i < 10; ++i) o.s16(0);  // sub- and superscript, strikeout
    o.s16(0);
    for (int i = 0; i < 10; ++i) o.u8(0);  // PANOSE
    o.u32(0x3), o.u32(0), o.u32(0), o.u32(0);  // Basic Latin, Latin-1
    o.tag("TALV");
    o.u16(0x40 | 0x80);  // regular; line metrics from the typographic fields
    o.u16(glyphs.size() > 1 ? std::min<unsigned>(glyphs[1].code, 0xFFFF) : 0);
    o.u16(glyphs.size() > 1 ? std::min<unsigned>(glyphs.back().code, 0xFFFF) : 0);
    o.s16(ascent * P), o.s16(-descent * P), o.s16(0);
    // Here the descent is a positive distance, unlike the signed typographic one above.
    o.u16(static_cast<unsigned>(ascent * P)), o.u16(static_cast<unsigned>(descent * P));
    o.u32(0x1), o.u32(0);  // Latin 1 code page
    o.s16(0), o.s16(0), o.u16(0), o.u16(0x20), o.u16(1);
    tables["OS/2"] = os2;

    Bytes post;
    Writer ps{post};
    ps.u32(0x00030000);
    ps.u32(0);
    ps.s16(-descent * P / 2), ps.s16(P);
    for (int i = 0; i < 5; ++i) ps.u32(0);
    tables["post"] = post;
    tables["name"] = nameTable(family);
    tables["cmap"] = cmapTable(glyphs);

    // The file: offset table, table records in tag order, the tables on four-byte bounds.
    PixelFont result;
    result.pixelSize = ppem;
    Bytes& out = result.sfnt;
    Writer w{out};
    const unsigned n = static_cast<unsigned>(tables.size());
    // The same kind of search hints, in 16-byte records: ten tables give 128, 3 and 32.
    unsigned searchRange = 1, entrySelector = 0;
    while (searchRange * 2 <= n) searchRange *= 2, ++entrySelector;
    w.u32(0x00010000);
    w.u16(n), w.u16(searchRange * 16), w.u16(entrySelector), w.u16(n * 16 - searchRange * 16);
    // Offsets are computed before any body is written, so the rounding here must match pad4 below.
    // The header and records total a multiple of four (172 for ten tables), which keeps both in
    // step. The recorded length stays unpadded.
    std::uint32_t offset = 12 + 16 * n;
    std::size_t headOffset = 0;
    for (auto& [tag, body] : tables) {
        w.tag(tag);
        w.u32(checksum(body));
        w.u32(offset);
        w.u32(static_cast<std::uint32_t>(body.size()));
        if (tag == "head") headOffset = offset;
        offset += static_cast<std::uint32_t>((body.size() + 3) / 4 * 4);
    }
    for (auto& [tag, body] : tables) {
        out.insert(out.end(), body.begin(), body.end());
        w.pad4();
    }
    // Taken while the field in head is still zero, so that with the adjustment stored the whole
    // file sums to 0xB1B0AFBA. It sits 8 bytes into head, on a word bound, and is written
    // big-endian.
    const std::uint32_t adjust = 0xB1B0AFBAu - checksum(out);
    for (int i = 0; i < 4; ++i) out[headOffset + 8 + std::size_t(i)] = static_cast<unsigned char>(adjust >> (24 - 8 * i));
    return result;
}

} // namespace platform
