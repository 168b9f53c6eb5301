#pragma once
#include "platform/drawing/BevelEdges.h"
#include "platform/controls/Control.h"

namespace platform {

// A container with an outer and an inner 3-D edge.
class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string name);
    void setBevels(TBevelCut outer, TBevelCut inner, int width = 1);
    void paint(QPainter& p) override;
    const char* accessibleRole() const override { return "panel"; }

private:
    TBevelCut outer_ = TBevelCut::bvRaised, inner_ = TBevelCut::bvNone;
    int bevelWidth_ = 1;
};

} // namespace platform
