/*
 * Paints a filled rectangle with an outer and an inner bevel, each made of one-pixel rings.
 */
#include "platform/controls/Panel.h"

#include "platform/controls/ControlWidget.h"
#include "platform/drawing/PixelPaint.h"

#include <QPainter>

namespace platform {

TPanel::TPanel(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name))
{
    attachWidget(std::make_unique<ControlWidget>(*this, parentWidget()));
}

void TPanel::setBevels(TBevelCut outer, TBevelCut inner, int width)
{
    outer_ = outer;
    inner_ = inner;
    bevelWidth_ = width;
    invalidate();
}

void TPanel::paint(QPainter& p)
{
    p.fillRect(QRect(0, 0, Width(), Height()), toQColor(Color()));
    QRect r(0, 0, Width(), Height());
    for (TBevelCut cut : {outer_, inner_}) {
        if (cut == TBevelCut::bvNone) continue;
        for (int i = 0; i < bevelWidth_; ++i) {
            drawBevelRing(p, r.adjusted(0, 0, -1, -1), cut);
            // Each ring pushes the next one a pixel inward, so with width 2 the inner bevel starts
            // 2 pixels in; a bvNone cut takes no room.
            r.adjust(1, 1, -1, -1);
        }
    }
}

} // namespace platform
