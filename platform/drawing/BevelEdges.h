#pragma once
// Shared drawing of raised and sunken 3-D edges.
class QPainter;
class QRect;

namespace platform {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// One pixel ring of a 3-D edge inside r.
void drawBevelRing(QPainter& p, const QRect& r, TBevelCut cut);
// The classic two-ring sunken edge of a list or an edit: grey and white outside, black and the
// button face inside.
void drawSunkenEdge(QPainter& p, const QRect& r);
// The classic two-ring button edge.
void drawButtonEdge(QPainter& p, const QRect& r, bool down);

} // namespace platform
