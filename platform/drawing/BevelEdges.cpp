/*
 * Draws classic 3-D edges from one-pixel lines inside the given rectangle, where the contrast of
 * light and dark sides makes it look raised or sunken. The sunken edge takes its outer ring from
 * the single-ring function and adds an inner one.
 */
#include "platform/drawing/BevelEdges.h"

#include "platform/drawing/PixelPaint.h"

#include <QPainter>

namespace platform {

void drawBevelRing(QPainter& p, const QRect& r, TBevelCut cut)
{
    if (cut == TBevelCut::bvNone) return;
    const QColor light = Qt::white, dark = toQColor(kShadowGray);
    const QColor& tl = cut == TBevelCut::bvRaised ? light : dark;
    const QColor& br = cut == TBevelCut::bvRaised ? dark : light;
    // The top and left lines stop one pixel short of the far corners, which belong to the right
    // and bottom lines.
    pixelLine(p, r.left(), r.top(), r.right() - 1, r.top(), tl);
    pixelLine(p, r.left(), r.top(), r.left(), r.bottom() - 1, tl);
    pixelLine(p, r.right(), r.top(), r.right(), r.bottom(), br);
    pixelLine(p, r.left(), r.bottom(), r.right(), r.bottom(), br);
}

void drawSunkenEdge(QPainter& p, const QRect& r)
{
    drawBevelRing(p, r, TBevelCut::bvLowered);
    // One pixel in on each side, so the second ring lies directly within the first.
    const QRect in = r.adjusted(1, 1, -1, -1);
    pixelLine(p, in.left(), in.top(), in.right() - 1, in.top(), Qt::black);
    pixelLine(p, in.left(), in.top(), in.left(), in.bottom() - 1, Qt::black);
    pixelLine(p, in.right(), in.top(), in.right(), in.bottom(), toQColor(clBtnFace));
    pixelLine(p, in.left(), in.bottom(), in.right(), in.bottom(), toQColor(clBtnFace));
}

void drawButtonEdge(QPainter& p, const QRect& r, bool down)
{
    if (down) {
        pixelFrame(p, r, toQColor(kShadowGray));
        return;
    }
    pixelLine(p, r.left(), r.top(), r.right() - 1, r.top(), Qt::white);
    pixelLine(p, r.left(), r.top(), r.left(), r.bottom() - 1, Qt::white);
    pixelLine(p, r.right(), r.top(), r.right(), r.bottom(), Qt::black);
    pixelLine(p, r.left(), r.bottom(), r.right(), r.bottom(), Qt::black);
    // The inner ring has only its right and bottom sides; top and left keep whatever is already
    // painted there.
    pixelLine(p, r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1, toQColor(kShadowGray));
    pixelLine(p, r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1, toQColor(kShadowGray));
}

} // namespace platform
