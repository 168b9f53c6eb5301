/*
 * Paints flat shapes into an oversized sample grid and reduces the result to a picture with soft
 * edges and dark outlines. Two planes are shared by all drawing: one holds the number of the part
 * that last painted each sample, the other its colour. A caller sets the transform, begins a part,
 * then adds shapes; these are converted to samples at once, so later changes of transform or clip
 * leave them alone. Shapes test samples with writable() and store them with put(). Outlines exist
 * only in resolve(), which finds them by comparing neighbouring part numbers and changes nothing,
 * so drawing may go on afterwards.
 */
#include "tools/Canvas.h"

#include "tools/DetMath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

// Moves each colour channel from a towards b by the share t, while alpha stays that of a. Keep t
// within 0 to 1, as the result is cut to 8 bits without a clamp. A channel of 100 mixed with 255
// at 0.55 gives 185.
Rgba mix(Rgba a, Rgba b, double t)
{
    auto m = [t](int x, int y) { return std::uint8_t(roundToInt(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), a.a};
}

// Multiplies the colour channels and keeps alpha. Only the upper end is capped, so f must not be
// negative.
Rgba scaleColour(Rgba c, double f)
{
    auto s = [f](int x) { return std::uint8_t(std::min(255, roundToInt(x * f))); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// Blends by each pixel's alpha and returns an opaque picture of the same size; the alpha of the
// background plays no part.
Image flattenOnto(const Image& img, Rgba background)
{
    Image out(img.width, img.height);
    for (std::size_t i = 0; i < img.pixels.size(); ++i) {
        const Rgba p = img.pixels[i];
        // Adding 127 before the division rounds to the nearest value. Channel 200 with alpha 128
        // over 255 gives (25600 + 32385 + 127) / 255 = 227.
        auto m = [&](int c, int bg) { return std::uint8_t((c * p.a + bg * (255 - p.a) + 127) / 255); };
        out.pixels[i] = {m(p.r, background.r), m(p.g, background.g), m(p.b, background.b), 255};
    }
    return out;
}

// The planes are sized from m_sw and m_sh, which works because those members are declared before
// the planes and so are initialised first. Label 0 everywhere means that nothing has been painted.
Canvas::Canvas(int width, int height, int supersample, double lineWidth)
    : m_w(width), m_h(height), m_ss(supersample), m_sw(width * supersample), m_sh(height * supersample),
      m_lineSamples(lineWidth * supersample),
      m_label(std::size_t(m_sw) * std::size_t(m_sh), 0), m_colour(std::size_t(m_sw) * std::size_t(m_sh))
{
}

// Affects only later calls. A clip rectangle already set is stored in samples and does not move
// with the new transform, so set the transform first.
void Canvas::setTransform(double scale, double offsetX, double offsetY, bool mirror, double designWidth)
{
    m_scale = scale;
    m_offX = offsetX;
    m_offY = offsetY;
    m_mirror = mirror;
    m_designWidth = designWidth;
}

// Returns the part's label, which is its position in m_parts plus one, because 0 stands for the
// empty background. Pass that value as clipTo of a later part to confine it. A clip rectangle set
// earlier stays in force for the new part.
int Canvas::beginPart(std::uint32_t colour, unsigned flags, int clipTo)
{
    // Labels are stored in 16 bits, so the count must stay within that range or numbers would wrap
    // round to those of other parts.
    if (m_parts.size() >= 65534) throw std::runtime_error("too many parts");
    Part p;
    p.colour = rgbOf(colour);
    // The other tones are derived from the base colour here. For a channel of 200 the shadow is
    // 156, the highlight 230 and the outline 56.
    p.shadow = scaleColour(p.colour, 0.78);
    p.highlight = mix(p.colour, {255, 255, 255, 255}, 0.55);
    p.outline = scaleColour(p.colour, 0.28);
    p.flags = flags;
    p.clipTo = clipTo;
    m_parts.push_back(p);
    return int(m_parts.size());
}

// Replaces the derived outline tone. A part must have been begun, as the last one is changed.
// Since edges are painted in resolve(), this also works after the part's shapes are drawn.
void Canvas::setOutlineColour(std::uint32_t colour) { m_parts.back().outline = rgbOf(colour); }

void Canvas::clipRect(double x0, double y0, double x1, double y1)
{
    // Mirroring swaps left and right, so the corners are sorted again below. With a design width
    // of 100, x from 10 to 30 turns into 90 to 70, which would otherwise be an empty range.
    Pt a = toSamples({x0, y0}), b = toSamples({x1, y1});
    m_clip[0] = std::min(a.x, b.x);
    m_clip[1] = std::min(a.y, b.y);
    m_clip[2] = std::max(a.x, b.x);
    m_clip[3] = std::max(a.y, b.y);
    m_clipped = true;
}

void Canvas::noClip() { m_clipped = false; }

Pt Canvas::toSamples(Pt d) const
{
    // Mirroring comes before scale and offset, so it happens in design units. With scale 2, offset
    // 5 and 4 samples per pixel, x = 10 lands at (20 + 5) * 4 = 100; mirrored about a width of 100
    // it becomes 90 and lands at 740.
    double x = m_mirror ? m_designWidth - d.x : d.x;
    return {(x * m_scale + m_offX) * m_ss, (d.y * m_scale + m_offY) * m_ss};
}

// Decides whether the current part may paint a sample: it must lie in the grid, have its centre
// inside the clip rectangle if one is set, and show the part named by clipTo if that is not
// negative. Reads the last part, so one must have been begun.
bool Canvas::writable(int sx, int sy) const
{
    if (sx < 0 || sy < 0 || sx >= m_sw || sy >= m_sh) return false;
    if (m_clipped && (sx + 0.5 < m_clip[0] || sx + 0.5 > m_clip[2] || sy + 0.5 < m_clip[1] || sy + 0.5 > m_clip[3]))
        return false;
    int clip = m_parts.back().clipTo;
    // Painting replaces the label, so a sample painted by a clipped part no longer matches clipTo.
    // Where shapes of such a part overlap, the first one therefore keeps its colour, while in an
    // unclipped part the last one wins.
    return clip < 0 || m_label[index(sx, sy)] == clip;
}

// Does no checks of its own; callers ask writable() first. The number of parts is also the label
// of the current one.
void Canvas::put(int sx, int sy, Rgba colour)
{
    std::size_t i = index(sx, sy);
    m_label[i] = std::uint16_t(m_parts.size());
    m_colour[i] = colour;
}

// Tests each sample centre near the ellipse against the ellipse equation in its own rotated axes.
// Since y grows downwards, a positive angle turns it clockwise on the screen.
void Canvas::ellipse(double cx, double cy, double rx, double ry, double angleDeg)
{
    if (m_parts.empty()) throw std::logic_error("no part begun");
    const Part& part = m_parts.back();
    Pt c = toSamples({cx, cy});
    double ax = toSamples(rx), ay = toSamples(ry);
    // A radius of zero or less draws nothing, which also keeps the divisions by ax and ay valid.
    if (ax <= 0 || ay <= 0) return;
    // A mirrored drawing must turn the other way, as toSamples() flips only the centre.
    double a = m_mirror ? -angleDeg : angleDeg;
    double cs = degCos(a), sn = degSin(a);
    // The larger radius covers the ellipse at every angle, so the box needs no exact extents; the
    // extra sample leaves room for rounding.
    double bound = std::max(ax, ay) + 1;
    int x0 = std::max(0, int(std::floor(c.x - bound))), x1 = std::min(m_sw - 1, int(std::ceil(c.x + bound)));
    int y0 = std::max(0, int(std::floor(c.y - bound))), y1 = std::min(m_sh - 1, int(std::ceil(c.y + bound)));
    bool shaded = part.flags & Shaded;
    // The light comes from the top left whichever way the drawing faces.
    double lx = -0.32, ly = -0.36;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
            // Projects the offset onto the two axes and divides by the radii, so the ellipse
            // becomes the unit circle u * u + v * v <= 1.
            double u = (dx * cs + dy * sn) / ax, v = (-dx * sn + dy * cs) / ay;
            if (u * u + v * v > 1 || !writable(x, y)) continue;
            Rgba col = part.colour;
            if (shaded) {
                double wx = dx / ax, wy = dy / ay;  // unrotated, for the light
                // Squared distance from the light centre, set up and left of the middle. On a
                // circle the lower right rim at (0.71, 0.71) gives about 2.2, above 1.28 * 1.28 =
                // 1.64, and is in shadow; the middle gives 0.23 and keeps the base colour.
                double s = (wx - lx) * (wx - lx) + (wy - ly) * (wy - ly);
                // Squared distance from the middle of the highlight, a spot with a radius of about
                // 0.21 of the ellipse's radii.
                double h = (wx + 0.42) * (wx + 0.42) + (wy + 0.46) * (wy + 0.46);
                if (s > 1.28 * 1.28) col = part.shadow;
                else if (h < 0.045) col = part.highlight;
            }
            put(x, y, col);
        }
}

// Fills by scan line: each row collects its crossings with the outline, sorts them and paints
// between pairs. The outline closes itself and may run in either direction. Where it crosses
// itself, areas enclosed twice stay unpainted. The fill is the plain part colour, even if the part
// is Shaded.
void Canvas::polygon(const std::vector<Pt>& points)
{
    if (m_parts.empty()) throw std::logic_error("no part begun");
    if (points.size() < 3) return;
    std::vector<Pt> p;
    p.reserve(points.size());
    for (Pt q : points) p.push_back(toSamples(q));
    double miny = p[0].y, maxy = p[0].y;
    for (Pt q : p) { miny = std::min(miny, q.y); maxy = std::max(maxy, q.y); }
    int y0 = std::max(0, int(std::floor(miny))), y1 = std::min(m_sh - 1, int(std::ceil(maxy)));
    std::vector<double> xs;
    Rgba col = m_parts.back().colour;
    for (int y = y0; y <= y1; ++y) {
        double yc = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < p.size(); ++i) {
            Pt a = p[i], b = p[(i + 1) % p.size()];
            // An edge counts when exactly one end lies at or above the row's centre line. A corner
            // lying on that line is thus not counted twice where the outline passes through it,
            // horizontal edges drop out before the division by b.y - a.y, and the number of
            // crossings is even.
            if ((a.y <= yc) != (b.y <= yc)) xs.push_back(a.x + (yc - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Picks the samples whose centres lie between the two crossings. From 2.3 to 5.6 these
            // are samples 2 to 5, with centres 2.5 to 5.5.
            int xa = std::max(0, int(std::ceil(xs[k] - 0.5))), xb = std::min(m_sw - 1, int(std::floor(xs[k + 1] - 0.5)));
            for (int x = xa; x <= xb; ++x)
                if (writable(x, y)) put(x, y, col);
        }
    }
}

// Paints a line with round ends: each sample whose centre is within the radius of the nearest
// point on the segment from a to b.
void Canvas::capsule(Pt a, Pt b, double radius)
{
    if (m_parts.empty()) throw std::logic_error("no part begun");
    Pt pa = toSamples(a), pb = toSamples(b);
    double r = toSamples(radius);
    int x0 = std::max(0, int(std::floor(std::min(pa.x, pb.x) - r - 1)));
    int x1 = std::min(m_sw - 1, int(std::ceil(std::max(pa.x, pb.x) + r + 1)));
    int y0 = std::max(0, int(std::floor(std::min(pa.y, pb.y) - r - 1)));
    int y1 = std::min(m_sh - 1, int(std::ceil(std::max(pa.y, pb.y) + r + 1)));
    double ex = pb.x - pa.x, ey = pb.y - pa.y, len2 = ex * ex + ey * ey;
    Rgba col = m_parts.back().colour;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double px = x + 0.5 - pa.x, py = y + 0.5 - pa.y;
            // Position of the nearest point along the segment, held to its ends. From (0, 0) to
            // (10, 0) the point (12, 1) gives 1.2, held to 1, so its distance is taken from the
            // end point. Equal end points would divide by zero, so t stays 0 and a disc results.
            double t = len2 > 0 ? std::clamp((px * ex + py * ey) / len2, 0.0, 1.0) : 0.0;
            double dx = px - t * ex, dy = py - t * ey;
            if (dx * dx + dy * dy <= r * r && writable(x, y)) put(x, y, col);
        }
}

// Neighbouring capsules share an end point, whose round cap fills the joint. A single point
// becomes a dot, and an empty list draws nothing.
void Canvas::stroke(const std::vector<Pt>& points, double radius)
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i) capsule(points[i], points[i + 1], radius);
    if (points.size() == 1) capsule(points[0], points[0], radius);
}

void Canvas::rect(double x0, double y0, double x1, double y1)
{
    // The corners may be given in any order of low and high, since polygon() accepts both
    // directions.
    polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Approximates each corner by seven points 15 degrees apart; the straight sides arise where one
// corner's last point joins the next corner's first. The radius should not exceed half the shorter
// side, or the corner centres pass each other and the outline folds over itself.
void Canvas::roundRect(double x0, double y0, double x1, double y1, double radius)
{
    std::vector<Pt> p;
    const int steps = 6;
    auto corner = [&](double cx, double cy, double startDeg) {
        for (int i = 0; i <= steps; ++i) {
            double a = startDeg + 90.0 * i / steps;
            p.push_back({cx + radius * degCos(a), cy + radius * degSin(a)});
        }
    };
    // With y pointing down, 270 degrees is the top of a circle. Starting there at the top right,
    // the corners follow clockwise; another order would make the sides cross.
    corner(x1 - radius, y0 + radius, 270);
    corner(x1 - radius, y1 - radius, 0);
    corner(x0 + radius, y1 - radius, 90);
    corner(x0 + radius, y0 + radius, 180);
    polygon(p);
}

Image Canvas::resolve() const
{
    // Edges: where two labels meet, paint a disc of the line width onto the
    // upper (later) part, if that part wants an edge.
    std::vector<std::uint8_t> edge(m_label.size(), 0);
    // Half of each disc falls on the lower part and is dropped by stamp(), so the full line width
    // serves as the radius, not half of it.
    int r = int(std::ceil(m_lineSamples));
    // Offsets painted around each border sample, worked out once. A line width of 2 samples gives
    // 12 offsets; one below about 0.7 gives none, and so no edges.
    std::vector<std::pair<int, int>> disc;
    double r2 = m_lineSamples * m_lineSamples;  // the line lies on one side only
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if ((dx + 0.5) * (dx + 0.5) + (dy + 0.5) * (dy + 0.5) <= r2) disc.push_back({dx, dy});
    // Marks edge samples in a separate plane, so the labels stay intact for the comparisons still
    // to come.
    auto stamp = [&](int bx, int by, std::uint16_t upper) {
        for (auto [dx, dy] : disc) {
            int x = bx + dx, y = by + dy;
            if (x < 0 || y < 0 || x >= m_sw || y >= m_sh) continue;
            std::size_t i = index(x, y);
            // Keeps the line within the upper part, so it never spreads over its neighbours.
            if (m_label[i] == upper) edge[i] = 1;
        }
    };
    // Comparing each sample with its right and lower neighbours meets each adjoining pair once.
    // The border of the picture has no neighbour beyond it, so a part cut off there gets no line
    // along it.
    for (int y = 0; y < m_sh; ++y)
        for (int x = 0; x < m_sw; ++x) {
            std::uint16_t a = m_label[index(x, y)];
            if (x + 1 < m_sw) {
                std::uint16_t b = m_label[index(x + 1, y)];
                std::uint16_t up = std::max(a, b);
                // The a != b test must come first: two empty samples give up = 0, which has no
                // part. When the labels differ, the larger is at least 1. The stamp is centred on
                // the side that holds it.
                if (a != b && (m_parts[up - 1].flags & Outlined)) stamp(a > b ? x : x + 1, y, up);
            }
            if (y + 1 < m_sh) {
                std::uint16_t b = m_label[index(x, y + 1)];
                std::uint16_t up = std::max(a, b);
                if (a != b && (m_parts[up - 1].flags & Outlined)) stamp(x, a > b ? y : y + 1, up);
            }
        }

    Image out(m_w, m_h);
    const int n = m_ss * m_ss;
    for (int oy = 0; oy < m_h; ++oy)
        for (int ox = 0; ox < m_w; ++ox) {
            int sr = 0, sg = 0, sb = 0, covered = 0;
            for (int j = 0; j < m_ss; ++j)
                for (int i = 0; i < m_ss; ++i) {
                    std::size_t k = index(ox * m_ss + i, oy * m_ss + j);
                    std::uint16_t l = m_label[k];
                    // Empty samples are left out of the colour sums and count only towards alpha,
                    // so soft rims are not darkened by the background.
                    if (!l) continue;
                    Rgba c = edge[k] ? m_parts[l - 1].outline : m_colour[k];
                    sr += c.r; sg += c.g; sb += c.b;
                    ++covered;
                }
            // Avoids a division by zero and leaves the pixel as the new image had it.
            if (!covered) continue;
            // Colours are averaged over the covered samples and alpha is their share of all
            // samples, both rounded. With 4 x 4 samples and 4 covered, alpha is (4 * 255 + 8) / 16
            // = 64.
            out.at(ox, oy) = {std::uint8_t((sr + covered / 2) / covered), std::uint8_t((sg + covered / 2) / covered),
                              std::uint8_t((sb + covered / 2) / covered), std::uint8_t((covered * 255 + n / 2) / n)};
        }
    return out;
}

} // namespace artgen
