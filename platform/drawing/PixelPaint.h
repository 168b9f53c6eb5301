#pragma once
#include "platform/core/Color.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace platform {

// A colour as the painter takes it; a system colour as the classic scheme has it.
inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
inline QColor toQColor(TColor c) { return toQColor(rgbOf(c)); }

// Lines one 96-dpi pixel thick, ends included, on the very pixels a 100 % screen lights. Drawn
// as filled pixels, not with a pen: a scaled painter then makes them as thick as one such pixel,
// where a pen line would straddle two device pixels half a pixel off.
void pixelLine(QPainter& p, int x0, int y0, int x1, int y1, const QColor& colour);

// The outermost pixels of `r`.
void pixelFrame(QPainter& p, const QRect& r, const QColor& colour);

// `r` filled, with an outline on its outermost pixels. On a scaled screen the outline is drawn on
// whole device pixels, as thick on every side (one 96-dpi pixel, rounded), where 96-dpi pixel
// lines come out one or two device pixels thick by where they fall.
void pixelFilledFrame(QPainter& p, const QRect& r, const QColor& fill, const QColor& outline);

} // namespace platform
