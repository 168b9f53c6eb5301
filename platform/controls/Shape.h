#pragma once
#include "platform/controls/Control.h"

namespace platform {

enum class TShapeType { stRectangle, stSquare, stCircle };

// A filled figure with a black one-pixel outline.
class TShape : public TControl {
public:
    TShape(TWinControl* parent, std::string name, TShapeType shape);
    TShapeType Shape() const { return shape_; }
    TColor brushColor() const { return brush_; }
    void setBrushColor(TColor c);
    // A lamp whose colour carries meaning: a screen reader reads its hint and its colour in words.
    bool SpeaksColor() const { return speaksColor_; }
    void setSpeaksColor(bool v);

    void paint(QPainter& p) override;
    const char* accessibleRole() const override { return KeyAct() == TKeyAct::kaNone ? "graphic" : "button"; }
    int focusInset() const override { return 2; }

protected:
    std::string accessibleName() const override;

private:
    TShapeType shape_;
    TColor brush_ = clWhite;
    bool speaksColor_ = false;
};

} // namespace platform
