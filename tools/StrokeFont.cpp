/*
 * Draws text from letter shapes held as lists of points. decode turns UTF-8 into code points,
 * glyphFor gives each its strokes in a box 10 units high, and drawLettering scales, slants and
 * places them on the canvas, while letteringWidth adds up the same advances. Both throw
 * std::invalid_argument on a character without a glyph, so a new letter first needs a case in
 * glyphFor.
 */
#include "tools/StrokeFont.h"

#include "tools/DetMath.h"

#include <stdexcept>
#include <vector>

namespace artgen {
namespace {

using Stroke = std::vector<Pt>;

// `advance` is the step to the next letter, gap included: E is 5.8 wide and advances 7.
struct Glyph {
    double advance;
    std::vector<Stroke> strokes;
};

// Points along an ellipse arc, angles in degrees counted upwards from the
// right (so 90 is the top), in a box 10 units high with y downwards.
Stroke arc(double cx, double cy, double rx, double ry, double from, double to, int steps = 14)
{
    Stroke s;
    // Both ends are included, giving steps + 1 points. With `to` below `from` they run clockwise
    // on the picture.
    for (int i = 0; i <= steps; ++i) {
        double a = from + (to - from) * i / steps;
        s.push_back({cx + rx * degCos(a), cy - ry * degSin(a)});
    }
    return s;
}

// Makes one stroke of two, so the line runs on from a's last point to b's first. In P the bowl
// ends at (3.6, 5.4) and continues to (0, 5.4).
Stroke join(Stroke a, const Stroke& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Glyph glyphFor(char32_t c)
{
    switch (c) {
    case ' ': return {3.5, {}};
    case '.': return {2.6, {{{0.9, 9.6}}}};
    case '1': return {5.0, {{{0.8, 2.2}, {3.0, 0}, {3.0, 10}}}};
    case '3': return {6.8, {join(arc(2.9, 2.6, 2.6, 2.4, 155, -90), arc(2.9, 7.4, 2.9, 2.6, 90, -155))}};
    case 'E': return {7.0, {{{5.8, 0}, {0, 0}, {0, 10}, {5.8, 10}}, {{0, 5}, {4.8, 5}}}};
    case 'K': return {7.2, {{{0, 0}, {0, 10}}, {{6, 0}, {0, 6.2}}, {{2.1, 4.2}, {6.2, 10}}}};
    case 'M': return {9.6, {{{0, 10}, {0, 0}, {4, 7}, {8, 0}, {8, 10}}}};
    case 'N': return {8.2, {{{0, 10}, {0, 0}, {6.4, 10}, {6.4, 0}}}};
    case 'O': return {8.6, {arc(3.6, 5, 3.6, 5, 0, 360, 28)}};
    case 'P': return {7.4, {join(Stroke{{0, 10}, {0, 0}, {3.6, 0}}, join(arc(3.6, 2.7, 2.7, 2.7, 90, -90), Stroke{{0, 5.4}}))}};
    case 'T': return {8.0, {{{0, 0}, {7, 0}}, {{3.5, 0}, {3.5, 10}}}};
    case 'V': return {8.0, {{{0, 0}, {3.5, 10}, {7, 0}}}};
    case 'a': return {7.2, {arc(2.8, 6.5, 2.8, 3.5, 0, 360, 24), {{5.6, 3}, {5.6, 10}}}};
    case 'e': return {7.0, {join(Stroke{{0, 6.5}, {5.6, 6.5}}, arc(2.8, 6.5, 2.8, 3.5, 0, 315, 22))}};
    case 'i': return {2.8, {{{0.9, 3}, {0.9, 10}}, {{0.9, 0.6}}}};
    case 'l': return {2.8, {{{0.9, 0}, {0.9, 10}}}};
    case 'n': return {6.8, {{{0.5, 3}, {0.5, 10}}, join(arc(3.2, 6.0, 2.7, 2.9, 180, 0, 12), Stroke{{5.9, 10}})}};
    case 'o': return {7.2, {arc(2.8, 6.5, 2.8, 3.5, 0, 360, 24)}};
    case 'r': return {5.0, {{{0.5, 3}, {0.5, 10}}, arc(3.3, 6.4, 2.8, 3.4, 180, 70, 8)}};
    case 's': return {6.2, {join(arc(2.8, 4.75, 2.3, 1.75, 30, 270, 12), arc(2.8, 8.25, 2.6, 1.75, 90, -150, 12))}};
    case 'v': return {6.6, {{{0, 3}, {2.8, 10}, {5.6, 3}}}};
    // Takes the plain letter with its advance and adds the accent in the free space above y = 3.
    case U'\u00E3': {
        Glyph g = glyphFor('a');
        g.strokes.push_back({{0.5, 1.7}, {1.5, 0.7}, {2.8, 1.3}, {4.1, 1.9}, {5.1, 0.9}});
        return g;
    }
    case U'\u00F3': {
        Glyph g = glyphFor('o');
        g.strokes.push_back({{2.3, 1.8}, {3.9, 0.2}});
        return g;
    }
    default: throw std::invalid_argument("letter not in the stroke font");
    }
}

// Accepts one-byte and two-byte sequences: C3 A3 gives 3 << 6 | 0x23 = 0xE3. A longer sequence, or
// one cut off at the end, throws.
std::u32string decode(std::string_view utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) out.push_back(c);
        else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size())
            out.push_back(char32_t(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F)));
        else throw std::invalid_argument("letter not in the stroke font");
    }
    return out;
}

} // namespace

double letteringWidth(std::string_view text, const Lettering& style)
{
    double scale = style.capHeight / 10, w = 0;
    std::u32string s = decode(text);
    for (std::size_t i = 0; i < s.size(); ++i) {
        w += glyphFor(s[i]).advance * scale;
        if (i + 1 < s.size()) w += style.spacing;
    }
    // The stroke radius sticks out on both sides. With height 20, weight 1 and no spacing, "1." is
    // (5.0 + 2.6) * 2 + 2 = 17.2 wide.
    return w + 2 * style.weight;
}

void drawLettering(Canvas& canvas, std::string_view text, double x, double y, const Lettering& style)
{
    double scale = style.capHeight / 10;
    double pen = x + style.weight;
    for (char32_t c : decode(text)) {
        Glyph g = glyphFor(c);
        for (const Stroke& s : g.strokes) {
            Stroke placed;
            // The slant leaves the baseline, y = 10, in place and moves the top most: with scale 2
            // and slant 0.2, a point at y = 0 goes 4 to the right.
            for (Pt p : s) placed.push_back({pen + p.x * scale + (10 - p.y) * scale * style.slant, y + p.y * scale});
            canvas.stroke(placed, style.weight);
        }
        pen += g.advance * scale + style.spacing;
    }
}

} // namespace artgen
