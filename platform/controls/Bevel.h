/*
 * Declares a control that holds only a shape and a cut style and paints itself from them.
 */
#pragma once
#include "platform/drawing/BevelEdges.h"
#include "platform/controls/Control.h"

namespace platform {

enum class TBevelShape { bsBox, bsFrame, bsBottomLine };

// A 3-D line or frame that only decorates.
class TBevel : public TControl {
public:
    TBevel(TWinControl* parent, std::string name);
    void setShape(TBevelShape s, TBevelCut style);
    void paint(QPainter& p) override;
    const char* accessibleRole() const override { return "separator"; }

private:
    // Until setShape is called, these defaults make paint take its last branch and draw a lowered
    // ring.
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelCut style_ = TBevelCut::bvLowered;
};

} // namespace platform
