/*
 * Each function turns one creature's trait flags and colours into canvas shapes for one kind of
 * build. The Sketch passed in carries the shared state: the canvas, the look and the random
 * source. Limbs, head and face are usually placed as offsets from a body centre, with y growing
 * downwards and the ground near y 90. Shapes drawn later cover earlier ones, so the order of calls
 * is also the depth order. Random draws come from one sequence, so adding, dropping or moving a
 * draw changes the proportions that follow it.
 */
#include "tools/CreatureSketch.h"

#include "tools/DetMath.h"

// Plans for creatures with a head, a body and limbs, all facing left.
namespace artgen {

using namespace look;

namespace {
// Colours that do not follow the look: whatever is drawn with them stays the same for any body and
// accent colour.
constexpr std::uint32_t Ivory = 0xF2ECDA, Nose = 0x3A2A2A, BeakColour = 0xF0B040, Legs = 0xE8A040;

} // namespace

// Builds a side view from back to front: tail, far legs, body with its markings, near legs, then
// mane, ears and head. The head and back details are measured from the body's radii, so changing
// those moves everything attached to them.
void paintQuadruped(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const double legLen = s.has(LongLegs) ? 22 : 12;
    // Declarators are initialised left to right, so the width takes its draw before the height,
    // ahead of the trait branches below.
    const double brx = 24 * s.rng.range(0.92, 1.08), bry = 13.5 * s.rng.range(0.92, 1.1);
    // Longer legs raise the body while the feet stay at y 91. With bry at 13.5 the centre is 90 -
    // 12 - 7.4 = 70.6 for short legs and 60.6 for long ones.
    const Pt body{58, 90 - legLen - bry * 0.55};

    s.tail({body.x + brx * 0.85, body.y - 3}, s.has(BushyTail) ? 30 : 26);
    // The far pair of legs is darker and drawn before the body, so the body hides where they join
    // it.
    s.part(darken(L.body, 0.8), Canvas::Outlined);
    c.capsule({body.x - 13, body.y + 4}, {body.x - 16, 91}, 4.6);
    c.capsule({body.x + 15, body.y + 4}, {body.x + 19, 91}, 4.6);

    // The value returned for the body part is kept and handed back to paint, which ties the
    // markings below to this body.
    const int b = s.part(L.body);
    c.ellipse(body.x, body.y, brx, bry);
    if (s.has(Stripes)) {
        s.paint(darken(L.body, 0.55), b);
        for (int i = 0; i < 4; ++i) {
            // The wedges start at x 48, 56, 64 and 72, and each narrows from the top of the body
            // to a point 2 above its centre.
            double x = body.x - 10 + i * 8;
            c.polygon({{x, body.y - bry}, {x + 3, body.y - bry}, {x + 1, body.y - 2}});
        }
        s.paint(L.accent, b);
        c.ellipse(body.x - 6, body.y + bry * 0.6, brx * 0.6, bry * 0.4);
    }
    if (s.has(Spots) && !s.small) {
        // The three spots sit near x 48, 58 and 68 and use six draws in all, so the head radius
        // further down is taken from a later place in the sequence.
        s.paint(L.accent, b);
        for (int i = 0; i < 3; ++i) {
            // one draw per statement: argument order is the compiler's choice
            const double dx = s.rng.range(-2, 2);
            const double dy = s.rng.range(-3, 3);
            c.circle(body.x - 10 + i * 10 + dx, body.y - 3 + dy, 2.6);
        }
    }
    if (s.has(Spikes)) s.spikesAlong(arcPoints(body, brx * 0.95, bry * 0.95, 140, 40, 6), 7, lighten(L.accent, 0.1));
    if (s.has(Bulb)) {
        // A flower takes the accent colour for its petals, so the bulb under it gets a fixed
        // colour to stand apart from them.
        const std::uint32_t bulb = s.has(Flower) ? 0x3F9D58 : L.accent;
        if (s.has(Leaf)) {
            s.flat(0x2F8A48);
            c.ellipse(body.x - 12, body.y - bry - 2, 16, 5, 20);
            c.ellipse(body.x + 16, body.y - bry - 2, 16, 5, -20);
        }
        s.part(bulb);
        c.ellipse(body.x + 2, body.y - bry - 5, 15, 12.5);
        if (s.has(Flower)) {
            s.part(L.accent);
            for (int i = 0; i < 5; ++i) {
                // Petals are 72 degrees apart, counted anticlockwise because the sine is
                // subtracted from y. The first, at 90, sits straight above the flower's middle, at
                // body.y - bry - 21. The ellipse takes -a, so each petal turns with its place in
                // the ring.
                double a = 90 + i * 72;
                c.ellipse(body.x + 2 + 8 * degCos(a), body.y - bry - 16 - 5 * degSin(a), 6.5, 4.5, -a);
            }
            s.flat(0xF2D040);
            c.circle(body.x + 2, body.y - bry - 16, 3);
        }
    }
    // The near legs come after the body, the markings and the bulb, in the full body colour, so
    // they stand in front.
    s.part(L.body, Canvas::Outlined);
    c.capsule({body.x - 8, body.y + 5}, {body.x - 10, 91}, 5);
    c.capsule({body.x + 20, body.y + 4}, {body.x + 23, 91}, 5);

    const double hr = 13 * s.rng.range(0.94, 1.08);
    // The head overlaps the front upper edge of the body. With brx at 24 its centre is 58 - 22.1 =
    // 35.9, and long legs lift it by another 3.
    const Pt h{body.x - brx * 0.92, body.y - bry * 0.95 - (s.has(LongLegs) ? 3 : 0)};
    if (s.has(Mane)) {
        s.part(L.accent, Canvas::Outlined);
        for (int i = 0; i < 6; ++i) {
            // The angles run from 200 to 360, where the sine is negative or zero, so the six tufts
            // hang around the lower back of the head. The head circle is drawn later and covers
            // their inner parts.
            double a = 200 + i * 32;
            c.circle(h.x + 6 + 9 * degCos(a), h.y + 9 - 9 * degSin(a), 6);
        }
    }
    // Ears go in before the head circle so that it covers their roots.
    s.ears(h, hr);
    if (s.has(Fins)) {
        s.flat(L.accent);
        c.polygon({{h.x + 4, h.y - 4}, {h.x + 22, h.y - 16}, {h.x + 16, h.y + 4}});
    }
    s.part(L.body);
    c.circle(h.x, h.y, hr);
    if (s.has(Crest)) {
        s.flat(L.accent);
        c.circle(h.x - 3, h.y - hr * 0.95, 4);
        c.circle(h.x + 4, h.y - hr * 1.0, 4);
    }
    s.flat(lighten(L.body, 0.3));
    c.ellipse(h.x - hr * 0.55, h.y + hr * 0.35, hr * 0.48, hr * 0.36);
    s.paint(Nose);
    c.ellipse(h.x - hr * 0.92, h.y + hr * 0.22, 1.8, 1.4);
    if (s.has(Horn)) {
        s.horn({h.x - 2, h.y - hr * 0.7}, {h.x - 8, h.y - hr * 1.8}, 5.5, Ivory);
        // The second horn needs all three traits together; a horned creature lacking the mane or
        // the thin tail keeps a single one.
        if (s.has(Mane) && s.has(ThinTail)) s.horn({h.x + 6, h.y - hr * 0.7}, {h.x + 12, h.y - hr * 1.8}, 5.5, Ivory);
    }
    if (s.has(Gem)) s.gem({h.x, h.y - hr * 0.62}, 2.6);
    s.eyes({h.x - 1, h.y - 2.5}, 10, 3.3);
    s.mouth({h.x - hr * 0.55, h.y + hr * 0.62}, 4);
    if (s.has(Whiskers)) s.whiskers({h.x - hr * 0.55, h.y + hr * 0.35}, 10);
}

// Builds an upright figure. Tail, wings, back spikes, shell and cannons come before the body so
// that it covers their roots; the arms and whatever they hold come after it, and the head with its
// features last.
void paintBiped(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const double brx = 19 * s.rng.range(0.92, 1.08), bry = 20 * s.rng.range(0.94, 1.06);
    // Taking the height radius from 88 keeps the underside of the body at y 88 for every draw, so
    // it meets the feet at 89 whether the creature is tall or short.
    const Pt body{50, 88 - bry};
    const double hr = 16 * s.rng.range(0.92, 1.06);
    // This must follow hr, which it uses. The head leans 0 to 3 units to the left and overlaps the
    // body, since its centre is only 0.55 of its radius above the body's top.
    const Pt h{50 - s.rng.range(0, 3), body.y - bry - hr * 0.55};

    s.tail({body.x + brx * 0.7, body.y + bry * 0.45}, 26);
    s.wings({body.x - 8, body.y - bry * 0.55}, {body.x + 8, body.y - bry * 0.55}, 28);
    if (s.has(Spikes)) s.spikesAlong(arcPoints(body, brx * 0.95, bry * 0.95, 170, 10, 8), 7, darken(L.accent, 1.0));
    if (s.has(Shell)) {
        s.part(L.accent);
        // The shell is larger than the body and shifted 2 to the right, so its rim shows about 3
        // units on the left and 7 on the right once the body is drawn over it.
        c.ellipse(body.x + 2, body.y - 1, brx + 5, bry + 3);
    }
    if (s.has(Cannons)) {
        s.part(0x9AA0A8, Canvas::Outlined);
        // Each barrel starts inside the body ellipse, whose later drawing hides the base and
        // leaves the muzzle showing above the shoulder.
        c.capsule({body.x - 12, body.y - bry * 0.6}, {body.x - 18, body.y - bry - 10}, 4.2);
        c.capsule({body.x + 12, body.y - bry * 0.6}, {body.x + 18, body.y - bry - 10}, 4.2);
    }
    s.part(darken(L.body, 0.9));
    c.ellipse(body.x - 10, 89, 8.5, 4.5);
    c.ellipse(body.x + 10, 89, 8.5, 4.5);

    const int b = s.part(L.body);
    c.ellipse(body.x, body.y, brx, bry);
    if (s.has(Belly | Spiral)) {
        // With a shell the accent is already used for the shell itself, so the belly switches to a
        // fixed pale colour.
        const std::uint32_t belly = s.has(Shell) ? 0xF2E2A8 : L.accent;
        s.paint(belly, b);
        c.ellipse(body.x - 1, body.y + 3, brx * 0.66, bry * 0.74);
        if (s.has(Spiral)) {
            s.paint(0x2A2A3A);
            std::vector<Pt> sp;
            for (int i = 0; i <= 24; ++i) {
                // The curve makes two full turns while its radius grows from 1 to 10; halfway, at
                // i = 12, the angle is 360 and the radius 5.5. Dividing by 24.0 matters, because
                // an integer division would give 0 for every point but the last.
                double t = i / 24.0, a = 720 * t, r = 1 + 9 * t;
                sp.push_back({body.x - 1 + r * degCos(a), body.y + 3 - r * degSin(a)});
            }
            c.stroke(sp, s.thin(0.9));
        }
    }
    if (s.has(Pouch)) {
        s.flat(darken(L.accent, 0.9));
        c.ellipse(body.x, body.y + bry * 0.45, 10, 6.5);
        s.part(L.body);
        // The small circle in the body colour overlaps the upper part of the pouch, so it has to
        // be drawn after it.
        c.circle(body.x, body.y + bry * 0.25, 5);
    }
    // arms
    s.part(L.body);
    c.ellipse(body.x - brx * 0.95, body.y - 3, 4.6, 9.5, 28);
    c.ellipse(body.x + brx * 0.95, body.y - 3, 4.6, 9.5, -28);
    if (s.has(Fists)) {
        s.part(L.body);
        c.circle(body.x - brx * 1.12, body.y + 5, 5);
        c.circle(body.x + brx * 1.12, body.y + 5, 5);
    }
    if (s.has(Claws)) {
        // Stepping by 2 gives -1 and then 1, the sign that mirrors x offsets to the left and
        // right.
        for (int side = -1; side <= 1; side += 2) {
            double x = body.x + side * brx * 1.15;
            s.horn({x, body.y + 4}, {x + side * 2, body.y + 11}, 3, Ivory);
        }
    }
    if (s.has(Skull)) {
        s.flat(Ivory);
        // This trait also adds a bone on the right: a shaft with a knob near each end. The skull
        // cap itself is painted with the head.
        c.capsule({body.x + brx * 1.2, body.y + 6}, {body.x + brx * 1.5, body.y - 16}, 2);
        c.circle(body.x + brx * 1.55, body.y - 18, 3);
        c.circle(body.x + brx * 1.15, body.y + 8, 3);
    }

    s.ears(h, hr);
    const int head = s.part(L.body);
    c.circle(h.x, h.y, hr);
    if (s.has(Skull)) {
        s.paint(Ivory, head);
        // The clip keeps only what lies above h.y - 1, so the slightly larger circle becomes a cap
        // over the upper head. It must be lifted again straight after, or the horns and face would
        // be cut too.
        c.clipRect(0, 0, 100, h.y - 1);
        c.circle(h.x, h.y, hr + 1);
        c.noClip();
        s.horn({h.x - hr * 0.7, h.y - hr * 0.6}, {h.x - hr * 1.2, h.y - hr * 1.3}, 4, Ivory);
        s.horn({h.x + hr * 0.7, h.y - hr * 0.6}, {h.x + hr * 1.2, h.y - hr * 1.3}, 4, Ivory);
    }
    if (s.has(Horn)) s.horn({h.x, h.y - hr * 0.8}, {h.x - 2, h.y - hr * 1.65}, 5, Ivory);
    if (s.has(Antennae)) {
        s.flat(L.body);
        c.capsule({h.x - 4, h.y - hr * 0.8}, {h.x - 9, h.y - hr * 1.6}, s.thin(1.0));
        c.capsule({h.x + 4, h.y - hr * 0.8}, {h.x + 9, h.y - hr * 1.6}, s.thin(1.0));
    }
    if (s.has(Crest)) {
        s.paint(0x3A3A3A);
        // Three hairs spread as they rise: the roots are 2.5 apart and the tips 5 apart.
        for (int i = -1; i <= 1; ++i) c.capsule({h.x + i * 2.5, h.y - hr * 0.9}, {h.x + i * 5, h.y - hr * 1.35}, s.thin(0.7));
    }
    // Only the two traits together put spikes on the head; Spikes alone marks just the back,
    // further up in this function.
    if (s.has(Spikes) && s.has(Grin)) s.spikesAlong(arcPoints(h, hr * 0.95, hr * 0.95, 150, 30, 4), 6, L.body);
    s.eyes({h.x - 1.5, h.y - 2.5}, 12, 4.2);
    if (s.has(Beak)) {
        s.flat(L.accent);
        c.ellipse(h.x - 2, h.y + hr * 0.42, hr * 0.55, hr * 0.26);
    } else {
        s.mouth({h.x - 2, h.y + hr * 0.45}, 4.5);
    }
    if (s.has(Cheeks)) s.cheeks({h.x - 1, h.y + hr * 0.3}, hr * 1.35, 3.2);
    if (s.has(Whiskers)) s.whiskers({h.x - 1, h.y + hr * 0.3}, 14);
    if (s.has(Gem)) s.gem({h.x, h.y - hr * 0.62}, 2.8);
}

// Builds a slim upright figure. Hair, wings and legs are laid down first, then the torso, arms and
// head, and last the fringe and face, which have to lie on top of the head.
void paintHumanoid(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const bool longLegs = s.has(LongLegs);
    // The torso moves but the legs still end at y 89, so they measure 31 units from hip to foot
    // for long legs and 23 otherwise. The literals carry a decimal point because braces reject a
    // run-time int where a double is stored.
    const Pt torso{50, longLegs ? 50.0 : 58.0};
    const double trx = 12.5 * s.rng.range(0.92, 1.1), tryy = 15;
    const Pt h{50, torso.y - tryy - 10};
    const double hr = 12 * s.rng.range(0.94, 1.08);

    s.tail({torso.x + trx * 0.5, torso.y + tryy * 0.7}, 24);
    if (s.has(Wings)) {
        s.part(lighten(L.body, 0.55), Canvas::Outlined);
        c.ellipse(torso.x + 14, torso.y - 12, 8, 16, 30);
        c.ellipse(torso.x + 20, torso.y - 4, 7, 14, 50);
    }
    if (s.has(Hair)) {
        s.part(L.accent, Canvas::Outlined);
        // This exact accent value works as a switch, not just a colour: it selects two side
        // bunches here, white fists in the arm code and no fringe on the head. Changing that
        // accent in a look changes all three.
        if (L.accent == 0x4A80D0) {
            c.circle(h.x - hr, h.y - hr * 0.4, hr * 0.55);
            c.circle(h.x + hr, h.y - hr * 0.4, hr * 0.55);
        } else {
            c.ellipse(h.x + 2, h.y + 6, hr * 1.35, hr * 1.7);
        }
    }
    s.part(darken(L.body, 0.85), Canvas::Outlined);
    c.capsule({torso.x - 6, torso.y + 8}, {torso.x - 9, 89}, 4.3);
    c.capsule({torso.x + 6, torso.y + 8}, {torso.x + 9, 89}, 4.3);
    s.part(darken(L.body, 0.8));
    c.ellipse(torso.x - 11, 90, 6, 3.5);
    c.ellipse(torso.x + 11, 90, 6, 3.5);

    const int t = s.part(L.body);
    c.ellipse(torso.x, torso.y, trx, tryy);
    if (s.has(Stripes)) {
        s.paint(L.accent, t);
        // The bands are as wide as the torso at its widest, more than the ellipse measures at
        // these heights, so they are tied to the torso part through t.
        for (int i = 0; i < 3; ++i) c.rect(torso.x - trx, torso.y - 6 + i * 6, torso.x + trx, torso.y - 4 + i * 6);
    }
    if (s.has(FlameTail | Belly)) {
        s.paint(L.accent, t);
        c.ellipse(torso.x, torso.y + 3, trx * 0.6, tryy * 0.65);
    }
    if (s.has(Mane)) {
        s.part(L.accent, Canvas::Outlined);
        c.ellipse(torso.x, torso.y - tryy + 2, trx + 3, 7);
    }
    // arms, with a second pair behind the first where there are four
    auto arm = [&](double side, double dy, double reach) {
        // Shoulder and hand are mirrored by side. With trx 12.5, torso.y 58, side -1, dy 3 and
        // reach 10, the shoulder is at (39.5, 52.75) and the hand at (27.5, 65).
        Pt sh{torso.x + side * (trx - 2), torso.y - tryy * 0.55 + dy};
        Pt hand{torso.x + side * (trx + reach), torso.y + 4 + dy};
        s.part(L.body, Canvas::Outlined);
        c.capsule(sh, hand, 3.6);
        // Only one kind of hand is drawn: blades win over fists, and a plain round hand is the
        // fallback.
        if (s.has(Blades)) {
            s.horn({hand.x, hand.y + 2}, {hand.x + side * 6, hand.y - 22}, 6, L.accent);
        } else if (s.has(Fists)) {
            s.part(L.accent == 0x4A80D0 ? 0xFFFFFF : L.accent);
            c.circle(hand.x, hand.y, 5);
        } else {
            s.part(L.body, Canvas::Outlined);
            c.circle(hand.x, hand.y, 3.8);
        }
    };
    if (s.has(FourArms)) {
        // The extra pair has its hands 5 units higher and 4 further out than the pair below, so
        // both pairs stay visible.
        arm(-1, -2, 14);
        arm(1, -2, 14);
    }
    arm(-1, 3, 10);
    arm(1, 3, 10);
    // This point equals the hand that arm(-1, 3, 10) computes: x is torso.x - (trx + 10) and y is
    // torso.y + 4 + 3. Change the two calls together, or the stick leaves the hand.
    if (s.has(Stick)) s.stick({torso.x - trx - 10, torso.y + 7});

    s.ears(h, hr);
    s.part(L.body);
    c.circle(h.x, h.y, hr);
    if (s.has(Crest)) {
        s.flat(s.has(FlameTail) ? 0xF2D050 : darken(L.body, 0.9));
        c.polygon({{h.x - 4, h.y - hr * 0.8}, {h.x, h.y - hr * 1.6}, {h.x + 4, h.y - hr * 0.8}});
    }
    if (s.has(Claws) && s.has(Horn)) {
        s.horn({h.x - 5, h.y - hr * 0.8}, {h.x - 14, h.y - hr * 2.3}, 6, L.accent);
        s.horn({h.x + 5, h.y - hr * 0.8}, {h.x + 14, h.y - hr * 2.3}, 6, L.accent);
    }
    if (s.has(Hair) && L.accent != 0x4A80D0) {
        s.paint(L.accent);
        // The fringe is a circle 1 unit larger than the head, cut off below h.y - hr * 0.35.
        // Without noClip the eyes and mouth would lose everything under that line.
        c.clipRect(0, 0, 100, h.y - hr * 0.35);
        c.circle(h.x, h.y, hr + 1);
        c.noClip();
    }
    s.eyes({h.x - 1, h.y - 1.5}, 9.5, 3.3);
    if (s.has(Snout)) {
        s.part(L.body);
        c.ellipse(h.x - 2, h.y + hr * 0.55, 4.5, 6);
        s.paint(Nose);
        c.circle(h.x - 2, h.y + hr * 0.75, 1.5);
    } else {
        s.mouth({h.x - 1, h.y + hr * 0.5}, 3.5);
    }
    if (s.has(Whiskers)) {
        s.paint(0x5A3A2A);
        // These are long drooping strands with a bend in the middle, drawn directly instead of
        // through s.whiskers as in the other builds.
        c.stroke({{h.x - 2, h.y + hr * 0.35}, {h.x - 10, h.y + hr * 0.9}, {h.x - 12, h.y + hr * 1.5}}, s.thin(0.8));
        c.stroke({{h.x, h.y + hr * 0.35}, {h.x + 8, h.y + hr * 0.9}, {h.x + 10, h.y + hr * 1.5}}, s.thin(0.8));
    }
    if (s.has(Cheeks)) s.cheeks({h.x - 1, h.y + hr * 0.35}, hr * 1.3, 2.6);
}

// Holds two separate builds. Bat wings lead to a front view that finishes with its own return;
// everything after that is a side view with legs, tail, body, wing and one or more heads.
void paintBird(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    if (s.has(BatWings)) {
        const Pt b{50, s.has(LongTail) ? 48.0 : 52.0};
        if (s.has(LongTail)) {
            s.flat(L.body);
            c.stroke({{b.x + 10, b.y + 8}, {b.x + 26, b.y + 22}, {b.x + 38, b.y + 26}}, 3.2);
        }
        s.wings({b.x - 8, b.y}, {b.x + 8, b.y}, 40);
        s.part(L.body);
        c.ellipse(b.x, b.y + 4, 14, 16);
        const Pt h{b.x - (s.has(LongTail) ? 6 : 0), b.y - 10};
        s.ears(h, 10);
        s.part(L.body);
        c.circle(h.x, h.y, 11);
        if (s.has(Horn)) s.horn({h.x + 4, h.y - 8}, {h.x + 12, h.y - 18}, 4, darken(L.body, 0.85));
        s.eyes({h.x, h.y - 2}, 9, 3);
        s.mouth({h.x, h.y + 6}, 4.5);
        s.part(darken(L.body, 0.8), Canvas::Outlined);
        c.capsule({b.x - 5, b.y + 18}, {b.x - 7, b.y + 30}, 2.5);
        c.capsule({b.x + 5, b.y + 18}, {b.x + 7, b.y + 30}, 2.5);
        // Leaving here keeps the side view's body, beak and legs from being drawn over the bat
        // shape.
        return;
    }
    const bool longLegs = s.has(LongLegs);
    const Pt b{58, longLegs ? 54.0 : 62.0};
    const double brx = 21 * s.rng.range(0.92, 1.08), bry = 15 * s.rng.range(0.94, 1.06);

    s.flat(Legs);
    c.capsule({b.x - 4, b.y + bry * 0.6}, {b.x - 6, 90}, s.thin(1.6));
    c.capsule({b.x + 6, b.y + bry * 0.6}, {b.x + 8, 90}, s.thin(1.6));
    // Both toes run 6 units to the left of the leg's foot, matching the way the bird faces.
    c.capsule({b.x - 6, 90}, {b.x - 12, 91}, s.thin(1.4));
    c.capsule({b.x + 8, 90}, {b.x + 2, 91}, s.thin(1.4));
    if (s.has(LongTail)) {
        s.flat(s.has(FlameTail) ? 0xE8602A : darken(L.body, 0.85));
        // The middle point, at brx + 18, lies short of the tips at brx + 22 and brx + 24, which
        // gives the tail its notch. The root lies inside the body and is covered by it.
        c.polygon({{b.x + brx * 0.7, b.y - 5}, {b.x + brx + 22, b.y - 20}, {b.x + brx + 18, b.y - 6},
                   {b.x + brx + 24, b.y + 4}, {b.x + brx * 0.7, b.y + 5}});
        if (s.has(FlameTail)) s.flame({b.x + brx + 14, b.y - 6}, 14);
    } else {
        s.flat(darken(L.body, 0.85));
        c.polygon({{b.x + brx * 0.7, b.y - 3}, {b.x + brx + 10, b.y - 10}, {b.x + brx + 8, b.y + 6}});
    }
    const int body = s.part(L.body);
    c.ellipse(b.x, b.y, brx, bry, -12);
    s.paint(lighten(L.body, 0.55), body);
    c.ellipse(b.x - brx * 0.5, b.y + bry * 0.45, brx * 0.55, bry * 0.55);
    if (s.has(Spikes)) {
        s.flat(L.body);
        // This raised wing replaces the folded one: a zigzag with tips 36, 40 and 28 above the
        // body's centre and dips to 20 between them.
        c.polygon({{b.x - 4, b.y - 8}, {b.x + 6, b.y - 36}, {b.x + 10, b.y - 20}, {b.x + 22, b.y - 40},
                   {b.x + 22, b.y - 20}, {b.x + 36, b.y - 28}, {b.x + brx, b.y - 4}});
        s.paint(L.accent);
        c.capsule({b.x + 2, b.y - 10}, {b.x + 18, b.y - 24}, s.thin(0.8));
    } else {
        // the folded wing: a long oval along the back, its tip past the tail
        const int wing = s.part(s.has(FlameTail) ? 0xF08A2A : darken(L.body, 0.82));
        c.ellipse(b.x + 6, b.y - 1, brx * 0.8, bry * 0.5, -8);
        c.polygon({{b.x + 4, b.y - 7}, {b.x + brx + 12, b.y + 2}, {b.x + 6, b.y + 6}});
        s.paint(darken(L.body, 0.62), wing);
        c.capsule({b.x + 4, b.y + 1}, {b.x + brx + 2, b.y + 3}, s.thin(0.6));
    }
    if (s.has(Stick)) s.stick({b.x - brx * 0.6, b.y + 4});

    // A count of zero or less still gives one head.
    const int heads = std::max(1, L.count);
    for (int i = 0; i < heads; ++i) {
        // Only a single head takes a random draw, since the conditional evaluates just the chosen
        // side; several heads share one fixed smaller size.
        const double hr = heads > 1 ? 8.5 : 11 * s.rng.range(0.94, 1.06);
        // Several heads stand 9 apart at alternating heights. With brx 21, bry 15 and b.y 62, the
        // first three are at about (40, 29), (49, 21) and (58, 29).
        Pt h{b.x - brx * 0.85 + i * 9, b.y - bry - 8 - (heads > 1 ? 10 + (i % 2) * 8 : 0)};
        if (s.has(LongNeck) && heads == 1) h = {b.x - brx * 0.95, b.y - bry - 18};
        if (s.has(LongNeck)) {
            s.part(L.body, Canvas::Outlined);
            // Neck roots are 6 apart while the heads are 9 apart, so several necks fan out. Each
            // neck is drawn before its own head, which covers the join.
            c.capsule({b.x - brx * 0.5 + i * 6, b.y - bry * 0.4}, h, 3.8);
        }
        if (s.has(Crest)) {
            s.flat(L.accent);
            c.polygon({{h.x + 2, h.y - hr * 0.7}, {h.x + hr * 1.2, h.y - hr * 1.6}, {h.x + hr * 0.9, h.y - hr * 0.6}});
            c.polygon({{h.x - 2, h.y - hr * 0.8}, {h.x + hr * 0.4, h.y - hr * 1.9}, {h.x + hr * 0.6, h.y - hr * 0.7}});
        }
        if (s.has(FlameTail)) s.flame({h.x + 3, h.y - hr * 0.6}, hr * 1.3);
        s.part(L.body);
        c.circle(h.x, h.y, hr);
        s.flat(BeakColour);
        c.polygon({{h.x - hr * 0.7, h.y - 2}, {h.x - hr * (s.has(LongNeck) ? 2.2 : 1.6), h.y + 2}, {h.x - hr * 0.65, h.y + 4}});
        s.eye({h.x - hr * 0.2, h.y - hr * 0.2}, hr * 0.32);
    }
}

// Body length is fixed and only the height varies. Tail and upper fin come before the body, which
// hides their roots, while the side fin comes after it and lies on the flank.
void paintFish(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const Pt b{48, 56};
    const double brx = 29, bry = 19 * s.rng.range(0.92, 1.08);
    const bool bigFins = s.has(Fins);
    s.flat(bigFins ? L.accent : lighten(L.accent, 0.1));
    // The point at brx + 12, between two tips at brx + 18, forms the fork of the tail, and the
    // root starts 6 units inside the body.
    c.polygon({{b.x + brx - 6, b.y}, {b.x + brx + 18, b.y - 22}, {b.x + brx + 12, b.y}, {b.x + brx + 18, b.y + 22}});
    s.flat(L.accent);
    c.polygon({{b.x - 10, b.y - bry + 3}, {b.x + 8, b.y - bry - (bigFins ? 18 : 12)}, {b.x + 18, b.y - bry + 4}});
    const int body = s.part(L.body);
    c.ellipse(b.x, b.y, brx, bry);
    if (s.has(Spots)) {
        s.paint(L.accent, body);
        c.ellipse(b.x + 4, b.y - 8, 9, 6);
        c.ellipse(b.x + 16, b.y + 6, 7, 5);
    }
    s.flat(L.accent);
    c.polygon({{b.x - 2, b.y + 6}, {b.x + 12, b.y + (bigFins ? 24 : 16)}, {b.x + 10, b.y + 4}});
    if (s.has(Horn)) s.horn({b.x - brx * 0.55, b.y - bry * 0.75}, {b.x - brx * 1.05, b.y - bry * 1.9}, 6, Ivory);
    s.flat(lighten(L.accent, 0.35));
    c.ellipse(b.x - brx * 0.98, b.y + 4, 4, 3.2);
    if (s.has(Whiskers)) {
        s.flat(L.accent);
        c.stroke({{b.x - brx * 0.9, b.y + 6}, {b.x - brx * 1.1, b.y + 16}, {b.x - brx * 0.95, b.y + 24}}, s.thin(1.2));
    }
    s.eye({b.x - brx * 0.55, b.y - 4}, 5.2);
}

// Lays out a low body with flippers from fixed positions. The head hangs on two presets, one
// resting close to the body and one raised on a long neck.
void paintSeal(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    const bool neck = s.has(LongNeck);
    const Pt b{58, 74};
    s.flat(L.body);
    double tl = s.has(LongTail) ? 14 : 6;
    // The extra length shifts only the three outer points, so the tail stretches while its root
    // stays in the body.
    c.polygon({{b.x + 22, b.y + 2}, {b.x + 34 + tl, b.y - 12}, {b.x + 30 + tl, b.y + 4}, {b.x + 36 + tl, b.y + 16}});
    s.part(darken(L.body, 0.85));
    c.ellipse(b.x - 14, 88, 9, 4, -20);
    c.ellipse(b.x + 16, 88, 9, 4, 20);
    s.part(L.body);
    c.ellipse(b.x, b.y, 30, 13.5, -4);
    if (s.has(Shell)) {
        s.part(L.accent);
        c.ellipse(b.x + 4, b.y - 10, 20, 11);
        s.spikesAlong(arcPoints({b.x + 4, b.y - 10}, 19, 10, 150, 30, 6), 5, darken(L.accent, 0.85));
    }
    // The raised head is also smaller, and the face is scaled by hr to match: eye spacing is 10.5
    // for radius 14 and about 7.9 for radius 10.5.
    Pt h = neck ? Pt{22, 30} : Pt{30, 56};
    const double hr = neck ? 10.5 : 14;
    if (neck) {
        s.part(L.body, Canvas::Outlined);
        c.capsule({b.x - 20, b.y - 4}, h, 6);
    }
    s.part(L.body);
    c.circle(h.x, h.y, hr);
    if (s.has(Horn)) s.horn({h.x + 1, h.y - hr * 0.8}, {h.x - 1, h.y - hr * 1.6}, 4.5, Ivory);
    s.eyes({h.x - 1, h.y - 2}, hr * 0.75, hr * 0.27);
    s.flat(L.accent);
    c.ellipse(h.x - hr * 0.85, h.y + hr * 0.3, 2.2, 1.8);
    s.mouth({h.x - hr * 0.45, h.y + hr * 0.55}, 3.5);
}

// Uses absolute positions throughout, so moving the creature means shifting each group of numbers
// alike. Tail and back fin come first, under the body.
void paintSeahorse(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    s.flat(L.body);
    std::vector<Pt> curl;
    for (int i = 0; i <= 16; ++i) {
        // The tail makes one full turn while its radius shrinks from 10 to 4, going from (54, 84)
        // to (60, 84).
        double t = i / 16.0, a = 180 + 360 * t, r = 10 - 6 * t;
        curl.push_back({60 + r * degCos(a) + 4, 84 - r * degSin(a)});
    }
    // The stroke follows the order of the points, so the link to the body must go in front. It
    // sits 12 units straight above the first curl point.
    curl.insert(curl.begin(), Pt{54, 72});
    c.stroke(curl, s.thin(3.2));
    s.flat(L.accent);
    if (s.has(Spikes))
        c.polygon({{60, 44}, {80, 34}, {72, 46}, {86, 48}, {72, 54}, {82, 64}, {62, 64}});
    else
        c.polygon({{60, 46}, {78, 40}, {76, 64}, {62, 64}});
    const int body = s.part(L.body);
    c.ellipse(52, 58, 12.5, 20, 12);
    s.paint(L.accent, body);
    c.ellipse(46, 60, 6, 15, 12);
    s.part(L.body, Canvas::Outlined);
    c.capsule({44, 32}, {26, 34}, 3.5);
    s.part(L.body);
    c.circle(47, 30, 11);
    if (s.has(Spikes)) s.spikesAlong(arcPoints({47, 30}, 10.5, 10.5, 120, 0, 4), 5, L.accent);
    s.eye({45, 27}, 3.6);
}

// Samples a bent path into points with matching radii, covers them with either separate boulders
// or a smooth tube, and then adds the head. Both lists must keep the same length, because one
// index reads both.
void paintSerpent(Sketch& s)
{
    Canvas& c = s.c;
    const CreatureLook& L = s.look;
    // The body runs from the tail at the lower right up to the neck.
    const Pt path[6] = {{88, 86}, {72, 92}, {52, 86}, {44, 72}, {54, 58}, {46, 42}};
    std::vector<Pt> pts;
    std::vector<double> radii;
    for (int seg = 0; seg < 5; ++seg)
        for (int i = 0; i < 6; ++i) {
            // t stops at 5/6, so a corner shared by two segments is added once, as the start of
            // the next one. Five segments give 30 points, and the end of the path is added after
            // the loop.
            double t = i / 6.0;
            pts.push_back({path[seg].x + (path[seg + 1].x - path[seg].x) * t, path[seg].y + (path[seg + 1].y - path[seg].y) * t});
            // The size is read after the push, so it counts from 1 to 30 and the radius grows from
            // about 4.7 at the tail to 11.5 at the neck.
            radii.push_back(4.5 + 7 * double(pts.size()) / 30.0);
        }
    pts.push_back(path[5]);
    radii.push_back(11.5);
    if (s.has(RockBody)) {
        // Taking every fourth point gives eight boulders, at indices 0 to 28, each 15 percent
        // wider than the tube would be there.
        for (std::size_t i = 0; i < pts.size(); i += 4) {
            s.part(L.body);
            c.circle(pts[i].x, pts[i].y, radii[i] * 1.15);
        }
    } else {
        const int b = s.flat(L.body);
        // Each capsule joins two neighbours, so the loop stops one short of the last point.
        // Writing the test as i + 1 avoids subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) c.capsule(pts[i], pts[i + 1], radii[i]);
        if (s.has(Belly)) {
            s.paint(L.accent, b);
            // The belly starts at point 10, leaving the thin tail plain. An offset of 0.6 of the
            // radius plus a width of 0.4 puts its outer edge level with the left side of the body.
            for (std::size_t i = 10; i + 1 < pts.size(); ++i)
                c.capsule({pts[i].x - radii[i] * 0.6, pts[i].y}, {pts[i + 1].x - radii[i] * 0.6, pts[i + 1].y}, radii[i] * 0.4);
        }
    }
    const Pt h{38, 30};
    if (s.has(Hood)) {
        const int hood = s.part(L.body);
        c.ellipse(h.x + 4, h.y + 8, 15, 17);
        s.paint(L.accent, hood);
        c.polygon({{h.x - 4, h.y + 6}, {h.x + 12, h.y + 6}, {h.x + 8, h.y + 18}, {h.x, h.y + 18}});
    }
    if (s.has(Fins)) {
        s.flat(L.accent);
        c.polygon({{h.x + 6, h.y - 2}, {h.x + 18, h.y - 10}, {h.x + 14, h.y + 2}});
    }
    if (s.has(Crest)) s.spikesAlong({{h.x - 4, h.y - 8}, {h.x + 2, h.y - 9}, {h.x + 4, h.y - 8}, {h.x + 10, h.y - 5}}, 7, L.accent);
    s.part(L.body);
    c.ellipse(h.x, h.y, 12.5, 10);
    if (s.has(Horn)) s.horn({h.x + 1, h.y - 8}, {h.x - 1, h.y - 18}, 4, Ivory);
    // The gem has absolute coordinates on the upper body, so it has to be moved by hand if the
    // last path points change.
    if (s.has(Gem)) s.gem({46, 48}, 3);
    s.eyes({h.x - 2, h.y - 2.5}, 9, 3.1);
    s.mouth({h.x - 6, h.y + 5}, 4);
}

} // namespace artgen
