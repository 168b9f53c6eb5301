#pragma once
#include <QColor>
#include <QRect>

class QPainter;

namespace platform {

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

// The classic dotted focus mark on the outermost pixels of `r`: every other pixel, as a 96-dpi
// pixel each, so that at any scale all four sides show.
void pixelFocusRect(QPainter& p, const QRect& r, const QColor& colour);

} // namespace platform
