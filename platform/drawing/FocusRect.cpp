/*
 * Draws a dotted rectangle outline, either by inverting what lies beneath or in a given colour;
 * both overloads share one walk round the edge.
 */
#include "platform/drawing/FocusRect.h"

#include <QColor>
#include <QPainter>

namespace platform {

namespace {

// Each edge pixel once: inverting one twice would undo it.
void dottedEdge(QPainter& p, const QRect& r, const QColor& colour)
{
    if (r.width() <= 0 || r.height() <= 0) return;
    auto dot = [&](int x, int y) {
        // Parity of the coordinates picks the dots: (0, 0) and (1, 1) are drawn, (1, 0) is not.
        if ((x + y) % 2 == 0) p.fillRect(QRect(x, y, 1, 1), colour);
    };
    const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
    for (int x = x0; x <= x1; ++x) {
        dot(x, y0);
        if (y1 != y0) dot(x, y1);
    }
    for (int y = y0 + 1; y < y1; ++y) {
        dot(x0, y);
        if (x1 != x0) dot(x1, y);
    }
}

} // namespace

void drawFocusRect(QPainter& p, const QRect& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // XOR with white flips each colour bit, so drawing the same rectangle again restores the
    // pixels.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    dottedEdge(p, r, Qt::white);
    p.restore();
}

void drawFocusRect(QPainter& p, const QRect& r, const QColor& colour)
{
    dottedEdge(p, r, colour);
}

} // namespace platform
