/*
 * Declares a control that paints one of three figures, fixed at construction, in a changeable
 * brush colour.
 */
#pragma once
#include "platform/Control.h"

namespace platform {

enum class TShapeType { stRectangle, stSquare, stCircle };

// A filled figure with a black one-pixel outline.
class TShape : public TControl {
public:
    TShape(TWinControl* parent, std::string name, TShapeType shape);
    TShapeType Shape() const { return shape_; }
    TColor brushColor() const { return brush_; }
    void setBrushColor(TColor c);

    void paint(QPainter& p) override;
    const char* accessibleRole() const override { return "graphic"; }

private:
    TShapeType shape_;
    // Stays when a layout row has clDefault, since apply then skips setBrushColor.
    TColor brush_ = clWhite;
};

} // namespace platform
