/*
 * Paints a rectangle, a centred square or a circle in the brush colour with a black outline, and
 * can put that colour into its accessible name. A colour change therefore refreshes the name as
 * well as the picture.
 */
#include "platform/controls/Shape.h"

#include "platform/controls/ControlWidget.h"
#include "platform/controls/Translation.h"
#include "platform/drawing/PixelPaint.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace platform {

TShape::TShape(TWinControl* parent, std::string name, TShapeType shape)
    : TControl(parent, std::move(name)), shape_(shape)
{
    attachWidget(std::make_unique<ControlWidget>(*this, parentWidget()));
}

void TShape::setBrushColor(TColor c)
{
    if (brush_ == c) return;
    brush_ = c;
    // The name contains the colour only in this mode.
    if (speaksColor_) updateAccessibleName();
    invalidate();
}

void TShape::setSpeaksColor(bool v)
{
    speaksColor_ = v;
    updateAccessibleName();
}

// "Poder: amarelo"
std::string TShape::accessibleName() const
{
    if (!speaksColor_) return TControl::accessibleName();
    return effectiveHint() + ": " + translate("Colors", colorWord(brush_));
}

void TShape::paint(QPainter& p)
{
    const QColor brush = toQColor(brush_);
    int x = 0, y = 0, w = Width(), h = Height();
    if (shape_ != TShapeType::stRectangle) {
        // Squares and circles keep to the largest square, centred.
        const int s = std::min(w, h);
        // In 30 by 20 the side is 20, placed at x 5, y 0.
        x = (w - s) / 2;
        y = (h - s) / 2;
        w = h = s;
    }
    // The outline lies on the figure's outermost pixels.
    if (shape_ != TShapeType::stCircle) {
        pixelFilledFrame(p, QRect(x, y, w, h), brush, Qt::black);
        return;
    }
    p.setBrush(brush);
    if (p.device()->devicePixelRatio() == 1.0) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 0));
        // An outline drawn without smoothing reaches one pixel past its rectangle's width and
        // height, hence the minus one.
        p.drawEllipse(QRect(x, y, w - 1, h - 1));
        return;
    }
    // Scaled, the ring is one 96-dpi pixel wide and smooth.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.0));
    // The pen is centred on the path, so half a pixel inward keeps the ring inside: for w = 20 the
    // path runs from 0.5 to 19.5 and the ink from 0 to 20.
    p.drawEllipse(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
}

} // namespace platform
