#pragma once
#include "tools/Canvas.h"
#include "tools/CreatureLook.h"
#include "tools/Rng.h"

#include <cstdint>
#include <vector>

namespace artgen {

std::uint32_t lighten(std::uint32_t hex, double t);  // towards white
std::uint32_t darken(std::uint32_t hex, double f);   // channels times f

// n + 1 points along an elliptic arc from `from` to `to` degrees, y upwards.
std::vector<Pt> arcPoints(Pt c, double rx, double ry, double from, double to, int n);

// What every plan draws with: the canvas in design space (100 x 100,
// ground near y 94, facing left), the look, and the shared body parts.
struct Sketch {
    Canvas& c;
    const CreatureLook& look;
    Rng rng;
    bool small;  // an icon: fewer details, bolder eyes and lines

    bool has(std::uint64_t detail) const { return (look.details & detail) != 0; }
    int part(std::uint32_t colour, unsigned flags = Canvas::Outlined | Canvas::Shaded, int clipTo = -1)
    {
        return c.beginPart(colour, flags, clipTo);
    }
    int flat(std::uint32_t colour, int clipTo = -1) { return c.beginPart(colour, Canvas::Outlined, clipTo); }
    int paint(std::uint32_t colour, int clipTo = -1) { return c.beginPart(colour, Canvas::Plain, clipTo); }
    double thin(double r) const { return small ? r * 1.6 : r; }

    void eye(Pt p, double r);
    void eyes(Pt centre, double gap, double r);  // a pair, slightly turned to the left
    void mouth(Pt p, double w);
    void cheeks(Pt centre, double gap, double r);
    void ears(Pt head, double r);               // by Ears, LongEars or RoundEars
    void horn(Pt base, Pt tip, double width, std::uint32_t colour);
    void tail(Pt root, double length);          // by the tail details; grows right and up
    void flame(Pt base, double size);
    void wings(Pt left, Pt right, double span); // by Wings, FairyWings or BatWings
    void spikesAlong(const std::vector<Pt>& base, double height, std::uint32_t colour);
    void whiskers(Pt centre, double w);
    void gem(Pt p, double r);
    void stick(Pt hand);                        // held diagonally
};

void paintQuadruped(Sketch& s);
void paintBiped(Sketch& s);
void paintHumanoid(Sketch& s);
void paintBird(Sketch& s);
void paintFish(Sketch& s);
void paintSeal(Sketch& s);
void paintSeahorse(Sketch& s);
void paintSerpent(Sketch& s);
void paintBlob(Sketch& s);
void paintGhost(Sketch& s);
void paintLarva(Sketch& s);
void paintCocoon(Sketch& s);
void paintButterfly(Sketch& s);
void paintCrab(Sketch& s);
void paintPlant(Sketch& s);
void paintShell(Sketch& s);
void paintJelly(Sketch& s);
void paintRock(Sketch& s);
void paintMagnet(Sketch& s);
void paintStar(Sketch& s);
void paintPolygon(Sketch& s);
void paintMound(Sketch& s);
void paintEggs(Sketch& s);

} // namespace artgen
