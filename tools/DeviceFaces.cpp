/*
 * Paints the closed and the open device as fixed-size pictures, with coordinates in pixels. Both
 * faces start from a silver background and share the helpers for the hinge and the left half.
 * Drawing order matters, because later parts hide the edges of earlier ones: the lid goes under
 * the hinge, and the hinge under the body. At the end the picture is flattened onto the same
 * silver, so that no transparency remains.
 */
#include "tools/DeviceFaces.h"

#include "tools/Canvas.h"

namespace artgen {
namespace {

constexpr std::uint32_t Silver = 0xC0C0C0, Red = 0xD42030, TopRed = 0xE23A40, DeepRed = 0xA01622,
                        Hinge = 0xB01A26, Slot = 0x7A1018, Dark = 0x2A2A30, Grey = 0xA4A4A8, White = 0xF6F6F6,
                        KeyBlue = 0x2850D0;

// Client coordinates of the viewer are one row below the face's own.
double Y(double clientY) { return clientY - 1; }

void background(Canvas& c, int width)
{
    c.beginPart(Silver, Canvas::Plain);
    c.rect(0, 0, width, 314);
}

void hinge(Canvas& c, double x0, double x1)
{
    c.beginPart(DeepRed, Canvas::Outlined);
    c.roundRect(x0, 6, x1, 308, 5);
    // Three segments, 88 high and 100 apart, cover rows 14 to 102, 114 to 202 and 214 to 302, all
    // inside the strip from 6 to 308.
    for (int i = 0; i < 3; ++i) {
        double y0 = 14 + i * 100.0;
        c.beginPart(Hinge, Canvas::Outlined);
        c.roundRect(x0 + 1, y0, x1 - 1, y0 + 88, 4);
        c.beginPart(0xE0606A, Canvas::Plain);
        c.rect(x0 + 4, y0 + 6, x0 + 6, y0 + 82);
    }
}

// The left half shared by both faces: body, top band, lens and lights.
void body(Canvas& c)
{
    // The cover's number serves as the clip for the band and its line, whose points run past the
    // cover's edge and would otherwise show outside the rounded corners.
    const int cover = c.beginPart(Red, Canvas::Outlined);
    c.roundRect(1, 1, 187, 312, 9);
    c.beginPart(TopRed, Canvas::Plain, cover);
    c.polygon({{0, 0}, {190, 0}, {190, 44}, {122, 44}, {100, 62}, {0, 62}});
    c.beginPart(DeepRed, Canvas::Plain, cover);
    // Follows the lower edge of the band above, including its slanted step.
    c.stroke({{2, 62}, {100, 62}, {122, 44}, {186, 44}}, 1.2);

    c.beginPart(0x505058, Canvas::Outlined);
    c.circle(30.5, Y(36.5), 21);
    c.beginPart(0xDCDCE0, Canvas::Shaded);
    c.circle(30.5, Y(36.5), 18.5);
    for (double x : {62.0, 81.0, 99.0}) {
        c.beginPart(Dark, Canvas::Outlined);
        c.circle(x, Y(31), 7);
    }
}

// Takes the rectangle of the control and draws one pixel beyond it on each side, so the edge of
// the key surrounds the control instead of lying under it.
void key(Canvas& c, double x, double y, double w, double h, std::uint32_t colour, double radius = 2)
{
    c.beginPart(colour, Canvas::Outlined);
    c.roundRect(x - 1, y - 1, x + w + 1, y + h + 1, radius);
}

} // namespace

Image paintClosedFace()
{
    Canvas c(200, 314, 3, 1.0);
    background(c, 200);
    // The hinge starts at 184 and the cover reaches 187, so drawing the body afterwards hides the
    // hinge's left edge.
    hinge(c, 184, 199);
    body(c);
    const int panel = c.beginPart(0xC81C2A, Canvas::Outlined);
    c.roundRect(16, 80, 170, 292, 12);
    c.beginPart(0xE04A54, Canvas::Plain, panel);
    c.rect(20, 84, 166, 86);
    c.beginPart(0xF2C830, Canvas::Outlined);
    c.polygon({{150, 172}, {166, 186}, {150, 200}});
    c.beginPart(DeepRed, Canvas::Plain);
    for (int i = 0; i < 4; ++i) c.rect(28, 250 + i * 8.0, 70, 253 + i * 8.0);
    return flattenOnto(c.resolve(), {192, 192, 192, 255});
}

Image paintOpenFace()
{
    Canvas c(381, 314, 3, 1.0);
    background(c, 381);

    // The lid, right of the hinge.
    c.beginPart(Red, Canvas::Outlined);
    c.roundRect(196, 1, 380, 312, 9);
    c.beginPart(Slot, Canvas::Outlined);
    c.roundRect(221, Y(4), 360, Y(29), 4);
    for (int i = 0; i < 2; ++i) {
        c.beginPart(Dark, Canvas::Outlined);
        c.circle(232 + i * 16.0, Y(52), 5);
        c.beginPart(i ? 0xF0C020 : 0xE03030, Canvas::Shaded);
        c.circle(232 + i * 16.0, Y(52), 3.2);
    }
    c.beginPart(DeepRed, Canvas::Plain);
    for (int i = 0; i < 4; ++i) c.rect(300, Y(42 + i * 6.0), 362, Y(44 + i * 6.0));
    c.beginPart(0x8C8C90, Canvas::Outlined);
    c.roundRect(201, Y(77), 377, Y(160), 5);
    c.beginPart(0x000000, Canvas::Plain);
    c.rect(204, Y(81), 374, Y(157));
    // Keys are 23 wide and 24 apart, and the extra pixel around them makes neighbours overlap. The
    // rows start at client rows 166 and 191, so their drawn edges meet at 190.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) key(c, 241 + i * 24.0, Y(row ? 191 : 166), 23, 23, KeyBlue);
    // The two rows of keys touch, and touching parts share one edge line: the lamps above would
    // leave a line of key showing between them and it. Each row gets its own edge line.
    c.beginPart(KeyBlue, Canvas::Outlined);
    // Straddles that meeting line by one pixel up and one down.
    c.rect(241, Y(189), 360, Y(191));
    key(c, 226, Y(233), 22, 22, White);
    key(c, 249, Y(233), 22, 22, White);
    c.beginPart(0x8A3A10, Canvas::Outlined);
    c.circle(330, Y(244), 13);
    c.beginPart(0xF08428, Canvas::Shaded);
    c.circle(330, Y(244), 11);
    key(c, 221, Y(277), 53, 23, Grey, 5);
    key(c, 307, Y(277), 53, 23, Grey, 5);

    // The hinge ends at 200 and the lid starts at 196, so the hinge has to come after the lid to
    // cover its left edge.
    hinge(c, 184, 200);
    body(c);

    // The body's screen, lamps, button and pads.
    c.beginPart(0xE2E2E6, Canvas::Outlined);
    c.roundRect(24, Y(68), 150, Y(198), 7);
    c.beginPart(0x808088, Canvas::Outlined);
    c.rect(33, Y(77), 141, Y(181));
    // One pixel smaller than the part before it on each side, which leaves a thin frame.
    c.beginPart(0xFFFFFF, Canvas::Plain);
    c.rect(34, Y(78), 140, Y(180));
    for (double x : {46.5, 60.0}) {
        c.beginPart(0xE03030, Canvas::Outlined);
        c.circle(x, Y(186.5), 3.2);
    }
    c.beginPart(0x606068, Canvas::Plain);
    for (int i = 0; i < 3; ++i) c.rect(110, Y(184 + i * 4.0), 140, Y(185.5 + i * 4.0));
    c.beginPart(Dark, Canvas::Shaded | Canvas::Outlined);
    c.circle(24, Y(222), 10);
    c.beginPart(Dark, Canvas::Outlined);
    c.roundRect(52, Y(211), 81, Y(223), 3);
    c.beginPart(0x1E6A2A, Canvas::Outlined);
    c.roundRect(32, Y(251), 88, Y(289), 4);
    c.beginPart(Dark, Canvas::Outlined);
    // A cross walked clockwise from the top left of its upper arm. It is 42 pixels in both
    // directions with arms 16 wide, so its middle is at (132, 266) in client coordinates, where
    // the dot below goes.
    c.polygon({{124, Y(245)}, {140, Y(245)}, {140, Y(258)}, {153, Y(258)}, {153, Y(274)}, {140, Y(274)},
               {140, Y(287)}, {124, Y(287)}, {124, Y(274)}, {111, Y(274)}, {111, Y(258)}, {124, Y(258)}});
    c.beginPart(0x505058, Canvas::Plain);
    c.circle(132, Y(266), 3);
    return flattenOnto(c.resolve(), {192, 192, 192, 255});
}

} // namespace artgen
