/*
 * Draws a two-tone line, frame or box from plain painter calls. setShape stores the choice and
 * requests a repaint; paint later reads it back, picking light or dark edges by whether the style
 * is lowered.
 */
#include "platform/controls/Bevel.h"

#include "platform/controls/ControlWidget.h"
#include "platform/drawing/PixelPaint.h"

#include <QPainter>

namespace platform {

TBevel::TBevel(TWinControl* parent, std::string name) : TControl(parent, std::move(name))
{
    attachWidget(std::make_unique<ControlWidget>(*this, parentWidget()));
}

void TBevel::setShape(TBevelShape s, TBevelCut style)
{
    shape_ = s;
    style_ = style;
    invalidate();
}

void TBevel::paint(QPainter& p)
{
    const QRect r(0, 0, Width(), Height());
    const QColor dark = toQColor(kShadowGray), light(Qt::white);
    const bool lowered = style_ == TBevelCut::bvLowered;
    if (shape_ == TBevelShape::bsBottomLine) {
        // The pair fills the two lowest pixel rows, since QRect::bottom() is top + height - 1: a
        // height of 10 gives rows 8 and 9.
        pixelLine(p, 0, r.bottom() - 1, r.right(), r.bottom() - 1, lowered ? dark : light);
        pixelLine(p, 0, r.bottom(), r.right(), r.bottom(), lowered ? light : dark);
    } else if (shape_ == TBevelShape::bsFrame) {
        // The two frames are offset by one pixel, so for a 20 by 10 control they start at (0,0)
        // and (1,1), and the second overdraws the first where they cross.
        pixelFrame(p, r.adjusted(0, 0, -1, -1), lowered ? dark : light);
        pixelFrame(p, r.adjusted(1, 1, 0, 0), lowered ? light : dark);
    } else {
        drawBevelRing(p, r.adjusted(0, 0, -1, -1), style_);
    }
}

} // namespace platform
