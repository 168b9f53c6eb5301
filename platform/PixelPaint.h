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

} // namespace platform
