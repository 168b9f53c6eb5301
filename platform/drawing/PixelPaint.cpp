/*
 * Draws lines and frames as filled rectangles; under scaling, pixelFilledFrame switches the
 * painter to device coordinates to do so.
 */
#include "platform/drawing/PixelPaint.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace platform {

void pixelLine(QPainter& p, int x0, int y0, int x1, int y1, const QColor& colour)
{
    p.fillRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))), colour);
}

void pixelFilledFrame(QPainter& p, const QRect& r, const QColor& fill, const QColor& outline)
{
    const QTransform toDevice = p.deviceTransform();
    if (toDevice.type() <= QTransform::TxTranslate) {
        p.fillRect(r, fill);
        pixelFrame(p, r, outline);
        return;
    }
    const QRectF d = toDevice.mapRect(QRectF(r));
    // QRect ends on its last pixel, hence the minus 1: at 150 %, left 1 and width 10 map to 1.5
    // and 16.5, giving pixels 2 to 16.
    const QRect pixels(QPoint(qRound(d.left()), qRound(d.top())), QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1));
    const int line = std::max(1, qRound(toDevice.m11()));
    p.save();
    // Cancels the whole device mapping, so the fills below count in device pixels until restore().
    p.setWorldTransform(toDevice.inverted() * p.worldTransform());
    p.fillRect(pixels, outline);
    p.fillRect(pixels.adjusted(line, line, -line, -line), fill);
    p.restore();
}

void pixelFrame(QPainter& p, const QRect& r, const QColor& colour)
{
    pixelLine(p, r.left(), r.top(), r.right(), r.top(), colour);
    pixelLine(p, r.left(), r.bottom(), r.right(), r.bottom(), colour);
    pixelLine(p, r.left(), r.top(), r.left(), r.bottom(), colour);
    pixelLine(p, r.right(), r.top(), r.right(), r.bottom(), colour);
}

} // namespace platform
