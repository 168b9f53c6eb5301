/*
 * Draws the body parts that the plans have in common, such as eyes, ears, tails and wings. A
 * method takes an anchor point and a size, starts a part on the canvas with part, flat or paint,
 * and adds shapes placed relative to the anchor; later parts cover earlier ones. The detail bits
 * of the look choose between variants, and where several are set the order of the tests decides.
 * Since y grows downwards, subtracting from it moves a point up.
 */
#include "tools/CreatureSketch.h"

#include "tools/DetMath.h"

#include <algorithm>

namespace artgen {
namespace {

constexpr std::uint32_t White = 0xFFFFFF, Pupil = 0x22222A, Ivory = 0xF2ECDA, Mouth = 0x5A2A2A;

Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Quadratic curve by repeated interpolation: it starts at a, ends at c and is merely pulled
// towards b. At t = 0.5 the point is a/4 + b/2 + c/4.
Pt bezier(Pt a, Pt b, Pt c, double t)
{
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

// A curve drawn as overlapping discs whose radius shrinks from r0 to r1.
void taperedCurve(Canvas& c, Pt a, Pt b, Pt d, double r0, double r1, int steps = 16)
{
    for (int i = 0; i < steps; ++i) {
        double t0 = double(i) / steps, t1 = double(i + 1) / steps;
        // Neighbouring pieces share an end point, so the curve has no gaps. A piece keeps the
        // radius of its start, so with 16 steps the last one is 15/16 of the way from r0 to r1.
        c.capsule(bezier(a, b, d, t0), bezier(a, b, d, t1), r0 + (r1 - r0) * t0);
    }
}

} // namespace

std::uint32_t lighten(std::uint32_t hex, double t)
{
    // Moves a channel the fraction t of its distance to 255: 100 with t = 0.5 becomes 178. There
    // is no cap, so t must stay within 0 to 1 or a channel would spill into its neighbour.
    auto ch = [&](int shift) {
        int v = int((hex >> shift) & 0xFF);
        return std::uint32_t(roundToInt(v + (255 - v) * t)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

std::uint32_t darken(std::uint32_t hex, double f)
{
    // The cap lets f exceed 1 without a carry into the next channel: 200 times 1.5 gives 255, not
    // 300.
    auto ch = [&](int shift) {
        int v = int((hex >> shift) & 0xFF);
        return std::uint32_t(std::min(255, roundToInt(v * f))) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

std::vector<Pt> arcPoints(Pt c, double rx, double ry, double from, double to, int n)
{
    std::vector<Pt> p;
    for (int i = 0; i <= n; ++i) {
        // n must be at least 1, as it divides here. From 0 to 180 degrees with n = 2 the points
        // are the right end, the top and the left end.
        double a = from + (to - from) * i / n;
        p.push_back({c.x + rx * degCos(a), c.y - ry * degSin(a)});
    }
    return p;
}

// Sleepy wins over BigEyes, and both return early, so the Angry brow appears only on the ordinary
// eye. The icon enlargement comes first and therefore applies to the three variants alike.
void Sketch::eye(Pt p, double r)
{
    if (small) r *= 1.3;
    if (has(look::Sleepy)) {
        paint(Pupil);
        c.stroke({{p.x - r * 0.8, p.y}, {p.x - r * 0.3, p.y + r * 0.35}, {p.x + r * 0.3, p.y + r * 0.35}, {p.x + r * 0.8, p.y}},
                 thin(0.9));
        return;
    }
    if (has(look::BigEyes)) {
        part(look.accent);
        c.ellipse(p.x, p.y, r * 1.25, r * 1.35);
        paint(lighten(look.accent, 0.6));
        c.circle(p.x - r * 0.4, p.y - r * 0.45, r * 0.35);
        return;
    }
    flat(White);
    c.ellipse(p.x, p.y, r * 0.82, r);
    paint(Pupil);
    c.ellipse(p.x - r * 0.14, p.y + r * 0.1, r * 0.52, r * 0.66);
    paint(White);
    c.circle(p.x - r * 0.3, p.y - r * 0.22, r * 0.22);
    if (has(look::Angry)) {
        paint(Pupil);
        c.capsule({p.x - r * 1.0, p.y - r * 1.35}, {p.x + r * 0.9, p.y - r * 0.75}, thin(0.8));
    }
}

void Sketch::eyes(Pt centre, double gap, double r)
{
    // The uneven offsets keep the full gap but shift the pair left: a gap of 20 puts the eyes at
    // -11 and +9. The right one is 8% smaller, as if further away.
    eye({centre.x - gap * 0.55, centre.y}, r);
    eye({centre.x + gap * 0.45, centre.y}, r * 0.92);
}

// BigMouth and then Grin replace the whole mouth and return; Teeth and Tongue are additions to the
// plain one and can appear together.
void Sketch::mouth(Pt p, double w)
{
    if (has(look::BigMouth)) {
        flat(0x6A1A24, -1);
        c.ellipse(p.x, p.y + w * 0.3, w * 0.75, w * 0.5);
        paint(0xE06070);
        c.ellipse(p.x, p.y + w * 0.55, w * 0.45, w * 0.22);
        return;
    }
    if (has(look::Grin)) {
        flat(White);
        c.polygon({{p.x - w, p.y - w * 0.15}, {p.x + w, p.y - w * 0.15}, {p.x + w * 0.55, p.y + w * 0.45}, {p.x - w * 0.55, p.y + w * 0.45}});
        return;
    }
    paint(Mouth);
    c.stroke({{p.x - w * 0.5, p.y}, {p.x, p.y + w * 0.3}, {p.x + w * 0.5, p.y}}, thin(0.7));
    if (has(look::Teeth)) {
        flat(White);
        c.rect(p.x - w * 0.3, p.y + w * 0.25, p.x + w * 0.3, p.y + w * 0.75);
    }
    if (has(look::Tongue)) {
        flat(0xE86A8A);
        c.ellipse(p.x, p.y + w * 0.9, w * 0.4, w * 0.75);
    }
}

void Sketch::cheeks(Pt centre, double gap, double r)
{
    // One exact accent red is used as it is; any other accent gives pink cheeks.
    paint(look.accent == 0xE84A3A ? 0xE84A3A : 0xF08890);
    c.circle(centre.x - gap / 2, centre.y, r);
    c.circle(centre.x + gap / 2, centre.y, r);
}

void Sketch::ears(Pt h, double r)
{
    if (has(look::RoundEars)) {
        part(look.body);
        c.circle(h.x - r * 0.72, h.y - r * 0.7, r * 0.4);
        c.circle(h.x + r * 0.72, h.y - r * 0.7, r * 0.4);
        return;
    }
    // A combined mask matches when at least one of its bits is set, so either kind of pointed ear
    // passes.
    if (!has(look::Ears | look::LongEars)) return;
    const bool longEars = has(look::LongEars);
    for (int side = -1; side <= 1; side += 2) {
        // a is the outer and b the inner foot of the ear; side mirrors them about the head's
        // centre.
        Pt a{h.x + side * r * 0.85, h.y - r * 0.25}, b{h.x + side * r * 0.2, h.y - r * 0.85};
        Pt tip = longEars ? Pt{h.x + side * r * 1.25, h.y - r * 2.1} : Pt{h.x + side * r * 0.95, h.y - r * 1.45};
        // The part's number is kept so that the markings below can be clipped to this ear.
        int ear = part(look.body, Canvas::Outlined);
        c.polygon({a, tip, b});
        if (longEars && has(look::Cheeks)) {
            paint(0x2A2A2A, ear);
            // The dark tip starts 62% of the way up both edges and overshoots the ear's point.
            // Clipping trims the excess, so no body colour is left at the very end.
            c.polygon({lerp(a, tip, 0.62), {tip.x + side * 2, tip.y - 3}, lerp(b, tip, 0.62)});
        } else if (!small) {
            paint(lighten(look.body, 0.45), ear);
            c.polygon({lerp(a, b, 0.3), lerp(lerp(a, b, 0.5), tip, 0.75), lerp(a, b, 0.7)});
        }
    }
}

void Sketch::horn(Pt base, Pt tip, double width, std::uint32_t colour)
{
    double dx = tip.x - base.x, dy = tip.y - base.y;
    double len = std::sqrt(dx * dx + dy * dy);
    // Half the width, turned at right angles to the axis. A horn from (0, 0) to (0, -10) with
    // width 4 gets base corners at x = 2 and x = -2. Base and tip must differ, or the length is
    // zero.
    double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    flat(colour);
    c.polygon({{base.x + nx, base.y + ny}, tip, {base.x - nx, base.y - ny}});
}

void Sketch::flame(Pt base, double size)
{
    const std::uint32_t layers[3] = {0xE8402A, 0xF89A2A, 0xF8E04A};
    for (int i = 0; i < 3; ++i) {
        // The layers shrink to 1, 0.7 and 0.4 of the size while their bases sink, so the lighter
        // colours sit low inside the outer one. The outermost alone is outlined.
        double k = 1.0 - i * 0.3;
        Pt b{base.x, base.y + size * 0.1 * i};
        if (i == 0) flat(layers[i]);
        else paint(layers[i]);
        c.circle(b.x, b.y, size * 0.45 * k);
        c.polygon({{b.x - size * 0.43 * k, b.y - size * 0.05}, {b.x + size * 0.15, b.y - size * 1.25 * k},
                   {b.x + size * 0.43 * k, b.y - size * 0.05}});
    }
}

// Draws at most one tail shape, by the first match among bushy, curled, bolt and curved. FishTail
// and FlameTail are ends added to the curved shape, and can both be set.
void Sketch::tail(Pt root, double len)
{
    const std::uint32_t body = look.body;
    if (has(look::BushyTail)) {
        int t = part(body);
        c.ellipse(root.x + len * 0.45, root.y - len * 0.5, len * 0.36, len * 0.62, 40);
        paint(look.accent, t);
        c.ellipse(root.x + len * 0.65, root.y - len * 0.95, len * 0.3, len * 0.3);
    } else if (has(look::CurlTail)) {
        flat(has(look::Shell) ? lighten(body, 0.1) : body);
        std::vector<Pt> pts;
        for (int i = 0; i <= 20; ++i) {
            // The angle falls from 200 to -220 degrees, a little over one turn, while the radius
            // shrinks from 0.5 to 0.2 of the length.
            double t = i / 20.0, a = 200 - 420 * t, rr = len * (0.5 - 0.3 * t);
            pts.push_back({root.x + len * 0.45 + rr * degCos(a), root.y - len * 0.35 - rr * degSin(a)});
        }
        // The spiral itself begins about 0.18 of the length above the root; this extra point joins
        // it to the body.
        pts.insert(pts.begin(), root);
        c.stroke(pts, thin(len * 0.12));
    } else if (has(look::BoltTail)) {
        flat(body);
        // The bolt's corners are laid out for a length of 30. A length of 60 gives k = 2 and a far
        // corner 60 to the right and 68 up.
        double k = len / 30;
        c.polygon({{root.x, root.y}, {root.x + 10 * k, root.y - 6 * k}, {root.x + 6 * k, root.y - 12 * k},
                   {root.x + 18 * k, root.y - 20 * k}, {root.x + 14 * k, root.y - 26 * k}, {root.x + 30 * k, root.y - 34 * k},
                   {root.x + 20 * k, root.y - 20 * k}, {root.x + 24 * k, root.y - 16 * k}, {root.x + 12 * k, root.y - 6 * k},
                   {root.x + 4 * k, root.y + 4 * k}});
    } else if (has(look::FlameTail | look::Tail | look::ThinTail | look::FishTail)) {
        const bool thinTail = has(look::ThinTail);
        Pt mid{root.x + len * 0.75, root.y + len * 0.05}, end{root.x + len * 0.95, root.y - len * 0.55};
        flat(body);
        // A thin tail has fixed radii, whatever its length; otherwise thickness grows with the
        // length.
        taperedCurve(c, root, mid, end, thinTail ? thin(1.3) : len * 0.2, thinTail ? thin(1.1) : len * 0.08);
        if (has(look::FishTail)) {
            flat(look.accent);
            c.polygon({end, {end.x + len * 0.35, end.y - len * 0.35}, {end.x + len * 0.1, end.y + len * 0.05},
                       {end.x + len * 0.4, end.y + len * 0.2}});
        }
        if (has(look::FlameTail)) flame({end.x, end.y - len * 0.02}, len * 0.45);
    }
}

void Sketch::wings(Pt left, Pt right, double span)
{
    if (has(look::FairyWings)) {
        part(lighten(look.body, 0.5), Canvas::Outlined);
        c.ellipse(left.x - span * 0.3, left.y - span * 0.2, span * 0.32, span * 0.2, 35);
        c.ellipse(right.x + span * 0.3, right.y - span * 0.2, span * 0.32, span * 0.2, -35);
        return;
    }
    if (!has(look::Wings | look::BatWings)) return;
    const bool bat = has(look::BatWings);
    for (int side = -1; side <= 1; side += 2) {
        Pt s = side < 0 ? left : right;
        // k carries the sign of the side and is used for x, while heights use the unsigned span,
        // so the two wings mirror each other.
        double k = span * side;
        std::vector<Pt> poly = {s, {s.x + k * 0.45, s.y - span * 0.75}, {s.x + k * 1.0, s.y - span * 0.45}};
        // scalloped trailing edge back to the shoulder
        const int scallops = 3;
        for (int i = 1; i <= scallops; ++i) {
            // t takes 1/3, 2/3 and 1, which brings the edge in from the wing tip to 0.15 of the
            // span from the shoulder. The point added before each e lies further out and higher,
            // making the notch between scallops.
            double t = double(i) / scallops;
            Pt e{s.x + k * (1.0 - 0.85 * t), s.y - span * (0.45 - 0.5 * t) + (bat ? span * 0.12 : 0)};
            poly.push_back({e.x + k * 0.08, e.y - span * 0.1});
            poly.push_back(e);
        }
        flat(look.accent);
        c.polygon(poly);
        paint(darken(look.accent, 0.7));
        c.capsule(s, {s.x + k * 0.45, s.y - span * 0.75}, thin(0.8));
    }
}

void Sketch::spikesAlong(const std::vector<Pt>& base, double height, std::uint32_t colour)
{
    // Points are used in separate pairs: six points give three spikes with bare stretches between
    // them, and an odd last point is ignored. Writing the test as i + 1 also copes with an empty
    // list.
    for (std::size_t i = 0; i + 1 < base.size(); i += 2) {
        Pt a = base[i], b = base[i + 1];
        Pt m = lerp(a, b, 0.5);
        double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        // The tip lies to the left of the direction of travel, so a base listed from left to right
        // points its spikes up and a reversed one points them down. The two points of a pair must
        // differ.
        Pt tip{m.x + dy / len * height, m.y - dx / len * height};
        flat(colour);
        c.polygon({a, tip, b});
    }
}

void Sketch::whiskers(Pt centre, double w)
{
    paint(0x3A3A3A);
    // Of the two whiskers on a side, the upper rises by 2 units towards its end and the lower runs
    // level.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 2; ++i)
            c.capsule({centre.x + side * w * 0.3, centre.y + i * 2.0}, {centre.x + side * w, centre.y - 2 + i * 4.0}, thin(0.5));
}

void Sketch::gem(Pt p, double r)
{
    flat(0xE03A4A);
    c.circle(p.x, p.y, r);
    paint(0xF8B0B8);
    c.circle(p.x - r * 0.35, p.y - r * 0.35, r * 0.3);
}

void Sketch::stick(Pt hand)
{
    const std::uint32_t colour = look.plan == Plan::Bird ? 0x5AAA4A : 0xB8B8C8;
    flat(colour);
    c.capsule({hand.x - 6, hand.y + 8}, {hand.x + 10, hand.y - 22}, thin(1.6));
    if (look.plan == Plan::Bird) {
        paint(0xF2F2E2);
        // Recolours roughly the lowest quarter of the stalk, along the same line and at the same
        // thickness.
        c.capsule({hand.x - 6, hand.y + 8}, {hand.x - 2, hand.y + 1}, thin(1.6));
    } else {
        flat(colour);
        c.ellipse(hand.x + 11, hand.y - 25, 3.5, 5, 25);
    }
}

} // namespace artgen
