/*
 * These functions draw the builds that do not share a common skeleton, many from fixed coordinates
 * and with several variants in one function. Each takes its canvas, look and random source from
 * the Sketch and draws from back to front, so the order of calls decides what hides what. Variants
 * are chosen by trait flags, by the look's count or, in one place, by an exact body colour, and
 * some finish with an early return. Where a clip is set it is lifted again as soon as the clipped
 * shape is drawn, because it would cut all later shapes as well.
 */
#include "tools/CreatureSketch.h"

#include "tools/DetMath.h"

// Plans for round, shelled, floating, plant-like and many-bodied creatures.
namespace artgen {

using namespace look;

namespace {
// Fixed colours shared by the builds below; they stay the same whichever body and accent colours a
// look has.
constexpr std::uint32_t Ivory = 0xF2ECDA, Dark = 0x22222A, Metal = 0x9AA0AA;

// Returns the outline of a five-pointed star, with tips on the outer radius and notches on the
// inner one.
std::vector<Pt> starPoints(Pt c, double outer, double inner, double rotateDeg)
{
    std::vector<Pt> p;
    for (int i = 0; i < 10; ++i) {
        // Even steps are tips and odd ones notches, 36 degrees apart. With centre (50, 54), outer
        // 38 and no rotation, the first tip is at (50, 16), straight up; a rotation of 36 puts
        // tips where the notches were.
        double a = 90 + rotateDeg + i * 36, r = i % 2 ? inner : outer;
        p.push_back({c.x + r * degCos(a), c.y - r * degSin(a)});
    }
    return p;
}
} // namespace

// Draws a ball-shaped body that other traits can turn into a floating gas ball, a puddle, a
// two-coloured sphere or a tangle of vines. Parts that stick out from behind come first, then the
// body, its markings and last the face.
void paintBlob(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const bool floating = s.has(Gas);
    const double r = 26 * s.rng.range(0.94, 1.06);
    // A resting ball has its centre one radius above y 90, so it touches the ground whatever size
    // was drawn; a floating one hangs at mid-height.
    const Pt b{50, floating ? 50 : 90 - r};

    if (s.has(Gas)) {
        s.flat(lighten(L.body, 0.55));
        // The four puffs stand at x offsets -24, -8, 8 and 24, and every second one is 4 units
        // higher.
        for (int i = 0; i < 4; ++i) c.circle(b.x - 24 + i * 16, b.y + r + 4 - (i % 2) * 4, 5);
    }
    // A count above one adds a single smaller ball behind the main one, however high the count is;
    // it gets a face only with Spots.
    if (L.count > 1) {
        s.part(L.body);
        c.circle(b.x + 20, b.y - 18, r * 0.62);
        if (s.has(Spots)) {
            s.eyes({b.x + 19, b.y - 22}, 7, 2.6);
            s.mouth({b.x + 18, b.y - 12}, 3);
        }
    }
    // Together with long ears the crest is a small ball behind the head; without them it is the
    // curl drawn after the body.
    if (s.has(Crest) && s.has(LongEars)) {
        s.flat(L.body);
        c.circle(b.x - 2, b.y - r - 2, 5);
    }
    if (s.has(ThinTail)) {
        s.flat(lighten(L.body, 0.6));
        c.polygon({{b.x + r * 0.6, b.y}, {b.x + r + 18, b.y - 14}, {b.x + r + 14, b.y + 8}});
    }
    s.ears(b, r * 0.85);
    if (s.has(Fists)) {
        s.part(L.body);
        c.circle(b.x - r - 3, b.y + 4, 6);
        c.circle(b.x + r + 3, b.y + 4, 6);
    }
    if (s.has(Antennae)) {
        s.flat(L.body);
        c.capsule({b.x - 8, b.y - r * 0.8}, {b.x - 14, b.y - r - 12}, s.thin(1.0));
        c.capsule({b.x + 8, b.y - r * 0.8}, {b.x + 14, b.y - r - 12}, s.thin(1.0));
    }
    // Feet are left out for a floating body and for a puddle, which spreads over the ground
    // itself.
    if (!floating && !s.has(Drip)) {
        s.part(darken(L.body, 0.85));
        c.ellipse(b.x - 13, 89, 8, 4.5);
        c.ellipse(b.x + 13, 89, 8, 4.5);
    }
    const int body = s.part(L.body);
    if (s.has(Drip)) {
        // The puddle is three overlapping shapes under one part: a wide flat base, a dome and a
        // blob at the left edge.
        c.ellipse(b.x, 86, r + 12, 7);
        c.ellipse(b.x, b.y + 6, r, r - 4);
        c.circle(b.x - r - 4, 80, 4);
    } else {
        c.circle(b.x, b.y, r);
    }
    if (s.has(Split)) {
        s.paint(L.accent, body);
        // The clip limits the accent circle to the lower half. Its radius is 1 more than the
        // body's, so no rim of body colour is left, and the dark band then covers the seam.
        c.clipRect(0, b.y, 100, 100);
        c.circle(b.x, b.y, r + 1);
        c.noClip();
        s.paint(Dark, body);
        c.rect(b.x - r, b.y - 0.8, b.x + r, b.y + 0.8);
    }
    if (s.has(Belly | Spiral)) {
        s.paint(L.accent, body);
        c.ellipse(b.x, b.y + r * 0.35, r * 0.62, r * 0.55);
        if (s.has(Spiral)) {
            s.paint(Dark);
            std::vector<Pt> sp;
            for (int i = 0; i <= 24; ++i) {
                // Two turns with the radius growing from 1 to 11, around a point a little below
                // the body's centre.
                double t = i / 24.0, a = 720 * t, rr = 1 + 10 * t;
                sp.push_back({b.x + rr * degCos(a), b.y + r * 0.3 - rr * degSin(a)});
            }
            c.stroke(sp, s.thin(0.9));
        }
    }
    if (s.has(Spots)) {
        s.paint(L.accent, body);
        c.circle(b.x - r * 0.5, b.y + r * 0.5, 4);
        c.circle(b.x + r * 0.55, b.y - r * 0.1, 3.5);
        c.circle(b.x + r * 0.2, b.y - r * 0.7, 3);
    }
    if (s.has(Egg)) {
        s.flat(darken(L.body, 0.9));
        // The pouch opening goes on first and the egg over it, so the egg appears to sit inside.
        c.ellipse(b.x, b.y + r * 0.45, r * 0.5, r * 0.3);
        s.part(L.accent);
        c.ellipse(b.x, b.y + r * 0.25, r * 0.25, r * 0.32);
    }
    if (s.has(Vines)) {
        for (int i = 0; i < 14; ++i) {
            // Each vine takes four draws in a fixed order: angle, distance, then the x and y
            // offsets of its end. The offsets stand in braces, which are evaluated left to right,
            // so they need no statements of their own.
            double a = s.rng.range(0, 360), rr = s.rng.range(0.3, 0.95) * r;
            Pt p{b.x + rr * degCos(a), b.y - rr * degSin(a)};
            s.flat(i % 2 ? L.body : lighten(L.body, 0.15));
            c.capsule(p, {p.x + s.rng.range(-10, 10), p.y + s.rng.range(-10, 10)}, s.thin(2.2));
        }
        s.paint(Dark, body);
        // The dark patch is painted over the vines and shares its centre with the eyes drawn at
        // the end, which look out of it.
        c.ellipse(b.x, b.y - 2, 11, 6);
        s.part(L.accent, Canvas::Outlined);
        c.ellipse(b.x - 11, 90, 7, 3.5);
        c.ellipse(b.x + 11, 90, 7, 3.5);
    }
    if (s.has(Crest) && !s.has(LongEars)) {
        s.flat(L.body);
        std::vector<Pt> curl;
        for (int i = 0; i <= 12; ++i) {
            // The curl covers 300 degrees while its radius shrinks from 7 to 3, starting 3 units
            // above the top of the body and ending just inside it.
            double t = i / 12.0, a = 90 + 300 * t, rr = 7 - 4 * t;
            curl.push_back({b.x - 4 + rr * degCos(a), b.y - r + 4 - rr * degSin(a)});
        }
        c.stroke(curl, s.thin(1.6));
    }
    const double eyeY = b.y - r * 0.22;
    // The face has three forms. A snout wins over the others, and a body of vines without one gets
    // small eyes and no mouth.
    if (s.has(Snout)) {
        s.eyes({b.x, eyeY - 4}, 15, 3.8);
        s.part(L.accent);
        c.ellipse(b.x - 1, b.y + 3, 7, 5);
        s.paint(Dark);
        c.circle(b.x - 3.5, b.y + 3, 1.2);
        c.circle(b.x + 1.5, b.y + 3, 1.2);
        s.mouth({b.x - 1, b.y + 11}, 4);
    } else if (!s.has(Vines)) {
        s.eyes({b.x - 1, eyeY}, 16, 5.2);
        s.mouth({b.x - 1, b.y + r * 0.2}, 5);
    } else {
        s.eyes({b.x, b.y - 2}, 10, 2.6);
    }
}

// Draws either a core wrapped in a cloud of gas or a round head with a ragged tail; both use the
// same centre, so the angry face at the end fits either.
void paintGhost(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const Pt b{50, 48};
    if (s.has(Gas)) {
        s.part(L.accent, Canvas::Outlined);
        for (int i = 0; i < 10; ++i) {
            // Ten puffs stand about 36 degrees apart, each with a jittered angle and then a
            // jittered radius between 9 and 14. The large disc drawn after them fills the middle
            // of the ring.
            double a = i * 36 + s.rng.range(-8, 8);
            c.circle(b.x + 24 * degCos(a), b.y - 24 * degSin(a), 11 + s.rng.range(-2, 3));
        }
        c.circle(b.x, b.y, 28);
        s.part(L.body);
        c.circle(b.x, b.y, 20);
    } else {
        if (s.has(Fists)) {
            s.part(L.body);
            c.ellipse(18, 66, 7, 6, 20);
            c.ellipse(82, 66, 7, 6, -20);
        }
        s.part(L.body);
        c.circle(b.x, b.y, 23);
        // The lower points alternate between long and short to make a torn, trailing edge, and the
        // upper ones lie within the head circle.
        c.polygon({{b.x - 20, b.y + 10}, {b.x + 22, b.y + 8}, {b.x + 28, b.y + 42}, {b.x + 10, b.y + 26}, {b.x - 4, b.y + 36}});
        if (s.has(Spikes)) s.spikesAlong(arcPoints(b, 22, 22, 150, 30, 6), 10, L.body);
    }
    for (int side = -1; side <= 1; side += 2) {
        s.flat(0xFFFFFF);
        // The outer corner of each eye is 7 units higher than the inner one, which gives the
        // scowl; side mirrors the shape.
        c.polygon({{b.x + side * 3, b.y - 2}, {b.x + side * 14, b.y - 9}, {b.x + side * 12, b.y + 1}});
        s.paint(Dark);
        c.circle(b.x + side * 10, b.y - 3.5, 1.8);
    }
    s.mouth({b.x, b.y + 9}, 8);
}

// A chain of round segments is drawn from the rear forwards, so each one overlaps the one behind
// it and the head overlaps the last.
void paintLarva(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const Pt segs[4] = {{84, 82}, {72, 80}, {59, 76}, {48, 67}};
    const double radii[4] = {7.5, 9, 10, 11};
    if (s.has(Horn)) s.horn({86, 78}, {94, 68}, 4, darken(L.body, 0.8));
    for (int i = 0; i < 4; ++i) {
        // The foot is drawn just before its segment, so the segment lies in front of it wherever
        // the two overlap.
        s.paint(Dark);
        c.circle(segs[i].x - 2, 90, 2);
        s.part(L.body);
        c.circle(segs[i].x, segs[i].y, radii[i]);
    }
    const Pt h{38, 50};
    if (s.has(Antennae)) {
        s.flat(L.accent);
        c.capsule({h.x + 4, h.y - 10}, {h.x + 8, h.y - 22}, s.thin(1.6));
        // The feeler forks: both short strokes start where the stem ends, at (h.x + 8, h.y - 22),
        // so the three calls have to move together.
        c.capsule({h.x + 8, h.y - 22}, {h.x + 2, h.y - 28}, s.thin(1.4));
        c.capsule({h.x + 8, h.y - 22}, {h.x + 14, h.y - 27}, s.thin(1.4));
    }
    // The same trait already placed a horn at the rear before the segments; this one is longer and
    // goes in before the head, which covers its root.
    if (s.has(Horn)) s.horn({h.x + 2, h.y - 11}, {h.x + 4, h.y - 26}, 5, darken(L.body, 0.7));
    s.part(L.body);
    c.circle(h.x, h.y, 14);
    s.eyes({h.x - 2, h.y - 2}, 12, 4.2);
    s.flat(L.accent);
    c.ellipse(h.x - 12, h.y + 4, 3, 2.4);
}

// Draws a still shell from fixed positions, with the oval and the peak above it belonging to one
// part.
void paintCocoon(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const int b = s.part(L.body);
    c.ellipse(50, 62, 20, 28, -8);
    c.polygon({{36, 46}, {60, 12}, {66, 46}});
    s.paint(darken(L.body, 0.7), b);
    // The bands start at y 62, 71 and 80 on the left and end 4 units higher on the right. The
    // factor is 9.0 because braces reject a run-time int where a double is stored.
    for (int i = 0; i < 3; ++i) c.capsule({30, 62 + i * 9.0}, {70, 58 + i * 9.0}, s.thin(0.8));
    // The body colour acts as a switch here: only a look with exactly this value gets the small
    // limb, so recolouring it removes the limb.
    if (L.body == 0xE6C23E) {
        s.part(L.body);
        c.ellipse(32, 60, 4, 7, 30);
    }
    s.paint(Dark);
    c.capsule({38, 44}, {46, 46}, s.thin(1.2));
    c.capsule({52, 46}, {59, 43}, s.thin(1.2));
}

// Handles both broad-winged insects and a striped, bee-like one. Stripes shrinks the wings, lowers
// and lengthens the body and adds a sting and two lances; the head and eyes are common to both.
void paintButterfly(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const bool bee = s.has(Stripes);
    int wing = s.part(L.accent, Canvas::Outlined);
    c.ellipse(28, 36, bee ? 14 : 21, bee ? 9 : 15, -30);
    c.ellipse(72, 36, bee ? 14 : 21, bee ? 9 : 15, 30);
    c.ellipse(33, 64, bee ? 9 : 14, bee ? 6 : 10, 30);
    c.ellipse(67, 64, bee ? 9 : 14, bee ? 6 : 10, -30);
    if (!bee) {
        s.paint(s.has(Spots) ? lighten(L.body, 0.3) : Dark, wing);
        c.circle(16, 28, 5);
        c.circle(84, 28, 5);
        c.circle(26, 70, 3.5);
        c.circle(74, 70, 3.5);
    }
    const int body = s.part(L.body);
    c.ellipse(50, bee ? 66 : 60, bee ? 10 : 8, bee ? 18 : 16);
    if (bee) {
        s.paint(Dark, body);
        // The bands cover y 60 to 63, 69 to 72 and 78 to 81, within a body that ends at 84. They
        // are wider than the body's 20 units and are tied to it by its part.
        for (int i = 0; i < 3; ++i) c.rect(38, 60 + i * 9.0, 62, 63 + i * 9.0);
        s.horn({50, 82}, {50, 94}, 5, darken(L.body, 0.6));
        s.horn({38, 52}, {22, 66}, 6, Ivory);
        s.horn({62, 52}, {78, 66}, 6, Ivory);
    }
    if (s.has(Antennae)) {
        s.flat(Dark);
        c.capsule({46, 28}, {38, 12}, s.thin(0.8));
        c.capsule({54, 28}, {62, 12}, s.thin(0.8));
    }
    s.part(L.body);
    c.circle(50, 38, 11);
    s.eyes({50, 36}, 11, 3.6);
    // Big eyes take the place of the mouth.
    if (!s.has(BigEyes)) s.mouth({49, 43}, 3);
}

// Draws a low body on six legs with optional claws or mushroom caps. Legs, caps and claws come
// before the body, so it covers the places where they are attached.
void paintCrab(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const bool shroom = s.has(Mushroom);
    const Pt b{50, shroom ? 70.0 : 64.0};
    s.flat(darken(L.body, 0.8));
    // Each leg bends at a knee and ends at y 91. The hips are 8, 14 and 20 units from the middle
    // and the feet 22, 29 and 36, so the legs splay outwards.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i)
            c.stroke({{b.x + side * (8 + i * 6), b.y + 6}, {b.x + side * (20 + i * 7), b.y + 14}, {b.x + side * (22 + i * 7), 91}}, s.thin(1.8));
    if (shroom) {
        const bool big = s.has(Sleepy);
        const int cap = s.part(L.accent);
        // Sleepy merges the two small caps into one broad cap; the five dots zigzag across either
        // form.
        if (big) {
            c.ellipse(b.x + 2, b.y - 20, 34, 20);
        } else {
            c.ellipse(b.x - 10, b.y - 16, 12, 9);
            c.ellipse(b.x + 12, b.y - 16, 12, 9);
        }
        s.paint(0xF2D060, cap);
        for (int i = 0; i < 5; ++i) c.circle(b.x - 18 + i * 9, b.y - 22 + (i % 2) * 6, 2.6);
    }
    if (s.has(Claws)) {
        const double big = s.has(Angry) ? 1.45 : 1.0;
        for (int side = -1; side <= 1; side += 2) {
            // Only the left claw grows, by 45 percent when Angry is set; the right one keeps its
            // size. Every pincer measure is multiplied by k so that the claw grows in proportion.
            double k = side < 0 ? big : 1.0;
            Pt p{b.x + side * 26, b.y - 22};
            s.part(L.body, Canvas::Outlined);
            c.capsule({b.x + side * 16, b.y - 4}, p, 3.5);
            s.part(L.body);
            c.ellipse(p.x, p.y - 6 * k, 9 * k, 6 * k, side * 20);
            c.ellipse(p.x + side * 4, p.y + 4 * k, 7 * k, 4 * k, side * -20);
            s.paint(L.accent);
            c.circle(p.x - side * 3 * k, p.y - 8 * k, 2 * k);
        }
        s.flat(L.body);
        // The stalks end at b.y - 20, exactly where the two eyes are placed after the body. Their
        // lower ends are covered by the body.
        c.capsule({b.x - 6, b.y - 10}, {b.x - 8, b.y - 20}, s.thin(1.4));
        c.capsule({b.x + 6, b.y - 10}, {b.x + 8, b.y - 20}, s.thin(1.4));
    }
    const int body = s.part(L.body);
    c.ellipse(b.x, b.y, 24, 15);
    s.paint(L.accent, body);
    c.ellipse(b.x, b.y + 12, 18, 6);
    if (s.has(Claws)) {
        s.eye({b.x - 8, b.y - 20}, 3.4);
        s.eye({b.x + 8, b.y - 20}, 3.2);
        s.mouth({b.x, b.y + 2}, 4);
    } else {
        s.eyes({b.x - 1, b.y - 3}, 12, 3.6);
        s.mouth({b.x, b.y + 5}, 3);
    }
}

// Holds four builds: a palm with several heads, a small bell on a stem, a large hanging bell, and
// a round body with leaves or a flower. The first three return early, so the last one is the
// default.
void paintPlant(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    // Draws a four-cornered leaf from its base to its tip, bulging at the middle. The width counts
    // on each side: angle 0, length 20 and width 5 give a leaf 20 long and 10 across. It sets the
    // accent colour itself, so callers must choose their own colour again before the next shape.
    auto leaf = [&](Pt base, double angle, double len, double width) {
        Pt tip{base.x + len * degCos(angle), base.y - len * degSin(angle)};
        Pt mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
        Pt n{-degSin(angle) * width, -degCos(angle) * width};
        s.flat(L.accent);
        c.polygon({base, {mid.x + n.x, mid.y + n.y}, tip, {mid.x - n.x, mid.y - n.y}});
    };
    if (s.has(Palm)) {
        s.part(darken(L.body, 0.8));
        c.ellipse(40, 90, 8, 4);
        c.ellipse(60, 90, 8, 4);
        const int trunk = s.part(L.body);
        c.capsule({50, 86}, {50, 50}, 9);
        s.paint(darken(L.body, 0.8), trunk);
        for (int i = 0; i < 4; ++i) c.capsule({43, 80 - i * 8.0}, {57, 76 - i * 8.0}, s.thin(0.7));
        // Seven fronds fan out from 10 to about 170 degrees, from one point at the top of the
        // trunk. They come before the heads, which hang in front of them.
        for (int i = 0; i < 7; ++i) leaf({50, 40}, 10 + i * 26.6, 30, 6);
        const Pt heads[3] = {{36, 38}, {64, 38}, {50, 24}};
        // A count of zero still draws one head, in the first of the listed places.
        for (int i = 0; i < std::max(1, L.count); ++i) {
            s.part(0xF2D890);
            c.circle(heads[i].x, heads[i].y, 9);
            s.eyes({heads[i].x, heads[i].y - 1}, 7, 2.4);
            s.mouth({heads[i].x, heads[i].y + 4}, 3);
        }
        return;
    }
    if (s.has(Bell)) {
        const bool bellBody = s.has(Leaf);
        // Without a leaf this is a thin plant with a root, a bent stem and a bell facing left, and
        // it is complete at the return.
        if (!bellBody) {
            s.flat(L.accent);
            c.stroke({{50, 90}, {54, 70}, {50, 50}, {52, 42}}, s.thin(2.2));
            leaf({52, 68}, 160, 18, 4);
            leaf({52, 68}, 20, 18, 4);
            s.flat(0xC8A060);
            c.stroke({{50, 90}, {40, 92}}, s.thin(1.6));
            c.stroke({{50, 90}, {60, 92}}, s.thin(1.6));
            s.part(L.body);
            c.ellipse(42, 34, 14, 11, -15);
            s.flat(0xC8506A);
            c.ellipse(30, 38, 5, 4);
            s.eyes({42, 30}, 10, 2.8);
            return;
        }
        const bool big = s.has(BigMouth);
        // Angles 190 and -10 mirror each other, so both leaves droop by the same amount to the
        // left and right.
        leaf({34, 56}, 190, 20, 5);
        leaf({66, 56}, -10, 20, 5);
        s.flat(0x8A5A3A);
        c.stroke({{56, 32}, {62, 20}, {72, 18}}, s.thin(1.6));
        const int bell = s.part(L.body);
        c.ellipse(50, big ? 58 : 62, big ? 28 : 22, big ? 32 : 27);
        // A big mouth opens at the top and gets a leaf as a lid; otherwise a smaller opening sits
        // low on the bell.
        if (big) {
            s.paint(0x6A1A24, bell);
            c.ellipse(44, 38, 16, 8, -10);
            leaf({62, 30}, 60, 22, 5);
        } else {
            s.paint(0x6A1A24, bell);
            c.ellipse(40, 74, 12, 6);
        }
        s.eyes({48, 52}, 12, 3.6);
        return;
    }
    s.part(darken(L.body, 0.8));
    c.ellipse(40, 90, 7, 4);
    c.ellipse(60, 90, 7, 4);
    const Pt b{50, 70};
    if (s.has(Leaf)) {
        // Five leaves at 40, 65, 90, 115 and 140 degrees, even on both sides of the vertical. The
        // round body is drawn later and hides their common root.
        for (int i = 0; i < 5; ++i) leaf({50, 52}, 40 + i * 25, 28, 6.5);
    }
    if (s.has(Flower)) {
        const bool wide = s.has(Spots);
        const int petals = s.part(L.accent);
        for (int i = 0; i < 5; ++i) {
            double a = 90 + i * 72;
            // The ring of petals is wider than it is high, 17 by 10 for the broad flower, so it
            // looks tilted. The body drawn afterwards hides its lowest part.
            c.ellipse(50 + (wide ? 17 : 11) * degCos(a), (wide ? 34 : 42) - (wide ? 10 : 8) * degSin(a), wide ? 14 : 9,
                      wide ? 9 : 7, -a);
        }
        if (wide) {
            s.paint(lighten(L.accent, 0.5), petals);
            for (int i = 0; i < 5; ++i) {
                double a = 90 + i * 72;
                c.circle(50 + 22 * degCos(a), 34 - 13 * degSin(a), 2.5);
            }
        }
        s.flat(0x6A3A2A);
        c.circle(50, wide ? 34 : 42, wide ? 6 : 4);
    }
    s.part(L.body);
    c.circle(b.x, b.y, 20);
    s.eyes({b.x - 1, b.y - 3}, 12, 4);
    s.mouth({b.x - 1, b.y + 6}, 4);
    if (s.has(Drip)) {
        s.flat(0xE8E0A0);
        c.ellipse(b.x + 5, b.y + 12, 2, 4);
    }
}

// Picks one of three shelled builds. The spiral case must be tested first, because it can also
// have Spikes, which would otherwise lead to the bivalve case.
void paintShell(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    if (s.has(Spiral)) {
        s.flat(L.body);
        for (int i = 0; i < 5; ++i) c.stroke({{30 + i * 4.0, 66}, {22 + i * 5.0, 80}, {26 + i * 5.0, 90}}, s.thin(2));
        s.part(L.body);
        c.ellipse(36, 62, 15, 13);
        // The spikes are laid down before the shell, so the shell hides their roots and only the
        // points show around it.
        if (s.has(Spikes)) s.spikesAlong(arcPoints({58, 50}, 26, 26, 160, 0, 8), 7, darken(L.accent, 0.9));
        s.part(L.accent);
        c.circle(58, 50, 27);
        s.paint(darken(L.accent, 0.6));
        std::vector<Pt> sp;
        for (int i = 0; i <= 30; ++i) {
            // The line winds inwards for two and a half turns as its radius falls from 26 to 2,
            // just inside the shell's 27. Halfway, at i = 15, the angle is 450 and the point (58,
            // 36).
            double t = i / 30.0, a = 900 * t, r = 24 * (1 - t) + 2;
            sp.push_back({58 + r * degCos(a), 50 - r * degSin(a)});
        }
        c.stroke(sp, s.thin(1.1));
        s.eye({30, 62}, 4);
        return;
    }
    if (s.has(Tongue | Spikes)) {
        // Either trait leads here, and this flag tells them apart: the spiky form has a taller
        // opening with a horned pearl inside, the other eyes in the dark and a tongue.
        const bool spiky = s.has(Spikes);
        if (spiky) s.spikesAlong(arcPoints({50, 56}, 30, 28, 200, -20, 10), 12, lighten(L.body, 0.3));
        const int shell = s.part(L.body);
        c.ellipse(50, 56, 31, 28);
        s.paint(Dark, shell);
        c.ellipse(50, 58, 20, spiky ? 16 : 9);
        if (spiky) {
            s.part(0x8A8AAA);
            c.circle(50, 58, 10);
            s.horn({50, 50}, {50, 36}, 5, 0xC8C8D8);
            s.eyes({50, 58}, 8, 2.4);
        } else {
            s.eyes({50, 57}, 12, 3.2);
            s.flat(L.accent);
            // The tongue reaches from y 62 to 78 while the opening ends at 67, so it hangs out
            // over the lower shell.
            c.ellipse(50, 70, 6, 8);
        }
        return;
    }
    s.part(Dark);
    for (int i = 0; i < 3; ++i) c.capsule({36 + i * 14.0, 70}, {34 + i * 14.0, 88}, s.thin(2.0));
    const int dome = s.part(L.body);
    // The clip cuts the round shell flat at y 74, and the accent rim drawn around y 75 then covers
    // the straight edge.
    c.clipRect(0, 0, 100, 74);
    c.ellipse(50, 70, 32, 32);
    c.noClip();
    s.paint(darken(L.body, 0.7), dome);
    c.capsule({50, 40}, {50, 72}, s.thin(0.9));
    s.paint(L.accent);
    c.ellipse(50, 75, 28, 6);
    s.paint(0xF2D040);
    c.circle(40, 74, 2.5);
    c.circle(60, 74, 2.5);
}

// Draws a dome with trailing strands. The strands start at y 56, above the dome's lower edge at
// 60, and are drawn first so that the dome hides their tops.
void paintJelly(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const int n = s.has(Spikes) ? 7 : 4;
    s.flat(lighten(L.body, 0.25));
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the first strand at 32 and the last at 68 for either number: 12
        // apart with four strands and 6 apart with seven.
        double x = 32 + i * 36.0 / (n - 1);
        c.stroke({{x, 56}, {x + 5, 70}, {x - 3, 80}, {x + 2, 92}}, s.thin(1.8));
    }
    const int dome = s.part(L.body);
    c.clipRect(0, 0, 100, 60);
    c.ellipse(50, 50, 25, 26);
    c.noClip();
    s.paint(darken(L.body, 0.8), dome);
    // The darker band fills the last 4 units above the cut and is tied to the dome, whose edge it
    // follows.
    c.rect(26, 56, 74, 60);
    if (s.has(Gem)) {
        s.gem({38, 38}, 4.5);
        s.gem({62, 38}, 4.5);
        if (s.has(Spikes)) s.gem({50, 28}, 3.5);
    }
    s.paint(Dark);
    c.circle(44, 52, 1.8);
    c.circle(56, 52, 1.8);
}

// Draws either a round shelled body with short limbs or a rough boulder with raised arms. The
// shelled form returns before any random draw is taken.
void paintRock(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    if (s.has(Shell)) {
        s.part(L.accent, Canvas::Outlined);
        c.capsule({30, 74}, {26, 90}, 5);
        c.capsule({70, 74}, {74, 90}, 5);
        c.capsule({24, 58}, {14, 66}, 4.5);
        c.capsule({76, 58}, {86, 66}, 4.5);
        const int shell = s.part(L.body);
        c.circle(50, 58, 28);
        s.paint(darken(L.body, 0.7), shell);
        for (int i = 0; i < 5; ++i) {
            // The seams leave the centre at 30, 60, 90, 120 and 150 degrees, all in the upper
            // half. The face patch is drawn later and covers the point where they meet.
            double a = 30 + i * 30;
            c.capsule({50, 58}, {50 + 28 * degCos(a), 58 - 28 * degSin(a)}, s.thin(0.7));
        }
        s.part(L.accent);
        c.ellipse(48, 62, 12, 10);
        s.eyes({47, 60}, 9, 2.8);
        s.mouth({47, 66}, 3);
        return;
    }
    const Pt b{50, s.has(FourArms) ? 60.0 : 52.0};
    auto arms = [&](double dy, double reach) {
        // Draws a left and a right arm with the hand 6 units above the shoulder. dy shifts the
        // pair as a whole, and reach sets how far out the hands are.
        for (int side = -1; side <= 1; side += 2) {
            Pt hand{b.x + side * reach, b.y + dy - 6};
            s.part(L.body, Canvas::Outlined);
            c.capsule({b.x + side * 18, b.y + dy}, hand, 4.2);
            s.part(L.body);
            c.circle(hand.x, hand.y, 6);
        }
    };
    if (s.has(FourArms)) {
        arms(10, 34);
        s.part(darken(L.body, 0.85));
        c.ellipse(38, 89, 8, 4.5);
        c.ellipse(62, 89, 8, 4.5);
    }
    arms(-2, 36);
    std::vector<Pt> rock;
    for (int i = 0; i < 11; ++i) {
        // Eleven corners stand about 32.7 degrees apart, each with its own draw for a radius
        // between 20.6 and 25.9. Dividing 360.0 keeps the spacing even, and the height is squeezed
        // to 92 percent.
        double a = i * 360.0 / 11, r = 24 * s.rng.range(0.86, 1.08);
        rock.push_back({b.x + r * degCos(a), b.y - r * 0.92 * degSin(a)});
    }
    const int body = s.flat(L.body);
    c.polygon(rock);
    s.paint(L.accent, body);
    c.stroke({{b.x + 8, b.y - 18}, {b.x + 12, b.y - 10}, {b.x + 18, b.y - 8}}, s.thin(0.8));
    c.stroke({{b.x - 16, b.y + 8}, {b.x - 10, b.y + 14}}, s.thin(0.8));
    s.eyes({b.x - 1, b.y - 4}, 13, 3.8);
    s.mouth({b.x - 1, b.y + 6}, 4);
}

// Draws one unit, or three smaller ones for any count above one. All offsets are multiplied by k,
// so one set of numbers serves both sizes.
void paintMagnet(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const bool trio = L.count > 1;
    const Pt spots[3] = {{34, 40}, {66, 40}, {50, 70}};
    for (int i = 0; i < (trio ? 3 : 1); ++i) {
        const Pt p = trio ? spots[i] : Pt{50, 54};
        const double k = trio ? 0.62 : 1.0;
        for (int side = -1; side <= 1; side += 2) {
            s.flat(Metal);
            // The arm starts 14 * k from the middle, inside the body's radius of 16 * k, and the
            // body drawn later covers the join. The coloured pole sits at the arm's bent end.
            c.stroke({{p.x + side * 14 * k, p.y}, {p.x + side * 26 * k, p.y}, {p.x + side * 26 * k, p.y + 12 * k}}, 3.6 * k);
            s.paint(side < 0 ? 0xE04A4A : 0x4A6AE0);
            c.rect(p.x + side * 26 * k - 3.6 * k, p.y + 10 * k, p.x + side * 26 * k + 3.6 * k, p.y + 15 * k);
        }
        s.flat(Metal);
        c.rect(p.x - 3 * k, p.y - 24 * k, p.x + 3 * k, p.y - 14 * k);
        s.part(L.body);
        c.circle(p.x, p.y, 16 * k);
        s.eye({p.x, p.y}, 6.5 * k);
    }
}

void paintStar(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const Pt centre{50, 54};
    if (L.count > 1) {
        s.flat(darken(L.body, 0.8));
        // The rear star is turned by 36 degrees, so its tips show in the notches of the front one.
        c.polygon(starPoints(centre, 40, 17, 36));
    }
    s.flat(L.body);
    c.polygon(starPoints(centre, 38, 15, 0));
    s.flat(0xF2D040);
    c.circle(centre.x, centre.y, 9.5);
    s.gem(centre, 6.5);
}

// Builds the figure from a few flat polygons at fixed places and reads only the two colours, no
// traits. The tail and legs come first, then the body, and the head overlaps the body's upper
// corner.
void paintPolygon(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    s.flat(L.accent);
    c.polygon({{64, 60}, {90, 52}, {86, 70}});
    c.polygon({{36, 74}, {44, 74}, {42, 90}, {32, 90}});
    c.polygon({{60, 74}, {68, 74}, {70, 90}, {60, 90}});
    s.flat(L.body);
    c.polygon({{30, 52}, {66, 48}, {72, 74}, {34, 78}});
    s.flat(L.body);
    c.polygon({{22, 30}, {48, 24}, {52, 48}, {26, 52}});
    s.flat(L.accent);
    c.polygon({{22, 38}, {6, 46}, {24, 48}});
    s.flat(0xFFFFFF);
    c.polygon({{30, 34}, {40, 32}, {41, 40}, {31, 42}});
    s.paint(Dark);
    c.circle(35, 37, 2);
}

// Draws one head, or three for any count above one, sticking out of a heap of soil.
void paintMound(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const bool trio = L.count > 1;
    const Pt spots[3] = {{30, 66}, {70, 66}, {50, 54}};
    // The index order puts the upper, rear head first, so the two front heads are drawn over it
    // where they meet.
    const int order[3] = {2, 0, 1};
    for (int k = 0; k < (trio ? 3 : 1); ++k) {
        const Pt p = trio ? spots[order[k]] : Pt{50, 62};
        const double sc = trio ? 0.78 : 1.0;
        s.part(L.body);
        c.ellipse(p.x, p.y, 12 * sc, 20 * sc);
        s.flat(L.accent);
        c.ellipse(p.x, p.y + 2 * sc, 5 * sc, 3.5 * sc);
        s.paint(Dark);
        // The added 0.4 does not scale, so the narrow eyes stay visible on the small heads: 1.7
        // wide at full size and about 1.4 at 0.78.
        c.ellipse(p.x - 4.5 * sc, p.y - 6 * sc, 1.3 * sc + 0.4, 2.6 * sc);
        c.ellipse(p.x + 4.5 * sc, p.y - 6 * sc, 1.3 * sc + 0.4, 2.6 * sc);
    }
    // The soil goes on last to bury the lower end. A single head reaches down to y 82, while the
    // heap begins at 76.
    s.part(0x7A5A3A);
    c.ellipse(50, 88, 44, 12);
    s.part(0x9A8A7A);
    c.ellipse(20, 86, 5, 3);
    c.ellipse(78, 90, 6, 3.5);
}

void paintEggs(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const Pt eggs[6] = {{50, 40}, {36, 58}, {64, 58}, {26, 78}, {50, 80}, {74, 78}};
    // There are six places, so a larger count is capped, and a count of zero or less draws
    // nothing. The places run from the top row down, so the front eggs come last.
    for (int i = 0; i < std::min(6, L.count); ++i) {
        const Pt p = eggs[i];
        const int egg = s.part(L.body);
        c.ellipse(p.x, p.y, 10.5, 12.5);
        // The eggs with even indices, 0, 2 and 4, get a zigzag crack, tied to the egg just drawn.
        if (i % 2 == 0) {
            s.paint(darken(L.accent, 0.8), egg);
            c.stroke({{p.x - 10, p.y - 6}, {p.x - 5, p.y - 9}, {p.x, p.y - 5}, {p.x + 5, p.y - 9}, {p.x + 10, p.y - 6}}, s.thin(0.7));
        }
        s.eyes({p.x, p.y}, 8, 2.6);
        s.mouth({p.x, p.y + 6}, 2.6);
    }
}

} // namespace artgen
