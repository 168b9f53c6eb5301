/*
 * Paints a catalogue entry's creature in two passes. The first draws it at one pixel per design
 * unit and measures the covered pixels; the second draws it again, scaled and shifted so that the
 * measured area fits the requested square. Both passes share the look, the mirroring, the random
 * seed and the icon switch, because the measurement holds only for an identical drawing.
 */
#include "tools/CreaturePainter.h"

#include "tools/CatalogueNames.h"
#include "tools/CreatureSketch.h"

#include <algorithm>

namespace artgen {

namespace {

void drawPlan(Sketch& s)
{
    switch (s.look.plan) {
    case Plan::Quadruped: paintQuadruped(s); break;
    case Plan::Biped: paintBiped(s); break;
    case Plan::Humanoid: paintHumanoid(s); break;
    case Plan::Bird: paintBird(s); break;
    case Plan::Fish: paintFish(s); break;
    case Plan::Seal: paintSeal(s); break;
    case Plan::Seahorse: paintSeahorse(s); break;
    case Plan::Serpent: paintSerpent(s); break;
    case Plan::Blob: paintBlob(s); break;
    case Plan::Ghost: paintGhost(s); break;
    case Plan::Larva: paintLarva(s); break;
    case Plan::Cocoon: paintCocoon(s); break;
    case Plan::Butterfly: paintButterfly(s); break;
    case Plan::Crab: paintCrab(s); break;
    case Plan::Plant: paintPlant(s); break;
    case Plan::Shell: paintShell(s); break;
    case Plan::Jelly: paintJelly(s); break;
    case Plan::Rock: paintRock(s); break;
    case Plan::Magnet: paintMagnet(s); break;
    case Plan::Star: paintStar(s); break;
    case Plan::Polygon: paintPolygon(s); break;
    case Plan::Mound: paintMound(s); break;
    case Plan::Eggs: paintEggs(s); break;
    }
}

struct Bounds {
    double x0, y0, x1, y1;
};

// Covered area of a drawing made at one pixel per design unit.
Bounds coveredArea(const Image& img)
{
    // The bounds start inside out, so the first covered pixel sets all four. The right and lower
    // edges are exclusive: one pixel at (10, 20) gives 10, 20, 11, 21, a width of 1.
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y).a) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    // A blank drawing falls back to the whole design square, which keeps the later division by its
    // size away from zero.
    if (x1 < 0) return {0, 0, 100, 100};
    return {double(x0), double(y0), double(x1), double(y1)};
}

} // namespace

Image paintCreature(std::size_t entryIndex, int pixels)
{
    const CreatureLook& look = CreatureLooks.at(entryIndex);
    const std::string name = creatureName(entryIndex);
    const bool small = pixels <= 32;
    const bool mirror = (Rng(name).next() & 1) != 0;

    // First a plain drawing to see how much room the creature takes, then
    // the real one scaled so that its family size fills the frame.
    Canvas probe(100, 100, 1, 0);
    probe.setTransform(1, 0, 0, mirror);
    Sketch first{probe, look, Rng(name + "/shape"), small};
    drawPlan(first);
    const Bounds b = coveredArea(probe.resolve());

    // For 80 pixels and a family size of 1 the longer side becomes 76 pixels, so a creature 50
    // units wide and 38 high gets a scale of 1.52.
    const double fill = small ? 0.97 : 0.95 * creatureSize(entryIndex);
    const double scale = fill * pixels / std::max(b.x1 - b.x0, b.y1 - b.y0);
    const double offX = pixels / 2.0 - (b.x0 + b.x1) / 2 * scale;
    // Icons are centred vertically; larger pictures stand on a line at 97% of the height.
    const double offY = small ? pixels / 2.0 - (b.y0 + b.y1) / 2 * scale : pixels * 0.97 - b.y1 * scale;

    Canvas canvas(pixels, pixels, small ? 6 : 4, small ? 0.85 : 1.15);
    // The bounds were taken after mirroring, which the offsets apply to.
    canvas.setTransform(scale, offX, offY, mirror);
    Sketch s{canvas, look, Rng(name + "/shape"), small};
    drawPlan(s);
    return canvas.resolve();
}

} // namespace artgen
