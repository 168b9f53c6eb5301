/*
 * Draws 3-D edges one line at a time, taking the light to come from the top left. All lines lie
 * inside the given rectangle, because QRect's right() and bottom() are its last column and row.
 */
#include "platform/Bevel.h"

#include <QPainter>

namespace platform {

void drawBevelRing(QPainter& p, const QRect& r, TBevelCut cut)
{
    if (cut == TBevelCut::bvNone) return;
    const QColor light = Qt::white, dark(128, 128, 128);
    const QColor& tl = cut == TBevelCut::bvRaised ? light : dark;
    const QColor& br = cut == TBevelCut::bvRaised ? dark : light;
    p.setPen(tl);
    // Stops one pixel short, leaving the top right and bottom left corners to the other colour.
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(br);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

void drawButtonEdge(QPainter& p, const QRect& r, bool down)
{
    if (down) {
        p.setPen(QColor(128, 128, 128));
        // With a one-pixel pen drawRect reaches one pixel beyond the size given, hence the -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    p.setPen(Qt::white);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(Qt::black);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
}

} // namespace platform
