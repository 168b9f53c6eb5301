/*
 * Draws straight lines and frames as filled rectangles.
 */
#include "platform/PixelPaint.h"

#include <QPainter>

#include <algorithm>

namespace platform {

void pixelLine(QPainter& p, int x0, int y0, int x1, int y1, const QColor& colour)
{
    // Both corners count and may come in either order: (6,5) to (2,5) fills five pixels by one. A
    // slanted pair would fill its whole box.
    p.fillRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))), colour);
}

void pixelFrame(QPainter& p, const QRect& r, const QColor& colour)
{
    pixelLine(p, r.left(), r.top(), r.right(), r.top(), colour);
    pixelLine(p, r.left(), r.bottom(), r.right(), r.bottom(), colour);
    pixelLine(p, r.left(), r.top(), r.left(), r.bottom(), colour);
    pixelLine(p, r.right(), r.top(), r.right(), r.bottom(), colour);
}

} // namespace platform
