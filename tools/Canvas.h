#pragma once
#include "tools/Image.h"

#include <cstdint>
#include <vector>

namespace artgen {

struct Pt {
    double x = 0, y = 0;
};

// A supersampled drawing surface built from parts. Each part is a colour
// and a set of shapes; where a part lies over another (or over the empty
// background) a dark edge line is drawn on its side, which gives the
// cartoon look without tracing outlines by hand.
class Canvas {
public:
    enum PartFlags : unsigned {
        Plain = 0,
        Outlined = 1,   // dark edge where it meets what lies beneath
        Shaded = 2,     // ellipses get a shadow crescent and a highlight
    };

    // width and height in output pixels; samples per pixel per axis;
    // edge line width in output pixels.
    Canvas(int width, int height, int supersample, double lineWidth);

    // Maps design coordinates to output pixels: p * scale + offset, and
    // mirrored left to right about designWidth when asked.
    void setTransform(double scale, double offsetX, double offsetY, bool mirror = false,
                      double designWidth = 100);

    // Starts a new part; later shapes go into it. A part clipped to an
    // earlier one is only painted where that part shows.
    int beginPart(std::uint32_t colour, unsigned flags = Outlined | Shaded, int clipTo = -1);
    void setOutlineColour(std::uint32_t colour);  // of the current part

    // Limits the shapes that follow to a rectangle (design coordinates).
    void clipRect(double x0, double y0, double x1, double y1);
    void noClip();

    void ellipse(double cx, double cy, double rx, double ry, double angleDeg = 0);
    void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
    void polygon(const std::vector<Pt>& points);
    void capsule(Pt a, Pt b, double radius);
    void stroke(const std::vector<Pt>& points, double radius);
    void rect(double x0, double y0, double x1, double y1);
    void roundRect(double x0, double y0, double x1, double y1, double radius);

    // Parts drawn so far, with edges, averaged down to output pixels;
    // uncovered pixels are transparent.
    Image resolve() const;

private:
    struct Part {
        Rgba colour, shadow, highlight, outline;
        unsigned flags;
        int clipTo;
    };
    Pt toSamples(Pt design) const;
    double toSamples(double designLength) const { return designLength * m_scale * m_ss; }
    void put(int sx, int sy, Rgba colour);
    bool writable(int sx, int sy) const;
    // Where sample (sx, sy) lies in the label and colour planes.
    std::size_t index(int sx, int sy) const { return std::size_t(sy) * std::size_t(m_sw) + std::size_t(sx); }

    int m_w, m_h, m_ss, m_sw, m_sh;
    double m_lineSamples;
    double m_scale = 1, m_offX = 0, m_offY = 0, m_designWidth = 100;
    bool m_mirror = false;
    bool m_clipped = false;
    double m_clip[4] = {0, 0, 0, 0};  // in samples: x0, y0, x1, y1
    std::vector<std::uint16_t> m_label;   // 0: nothing drawn
    std::vector<Rgba> m_colour;
    std::vector<Part> m_parts;            // index = label - 1
};

Rgba mix(Rgba a, Rgba b, double t);
Rgba scaleColour(Rgba c, double f);

} // namespace artgen
