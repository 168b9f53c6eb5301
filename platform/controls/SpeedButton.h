#pragma once
#include "platform/controls/Control.h"

namespace platform {

// A button that clicks when the mouse is released over it; flat ones show their edge only under the mouse.
class TSpeedButton : public TControl {
public:
    TSpeedButton(TWinControl* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool Flat() const { return flat_; }
    void setFlat(bool v);
    bool pressed() const { return pressed_; }

    void paint(QPainter& p) override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void mouseUp(TMouseButton button, TShiftState shift, int x, int y, bool inside) override;
    void mouseMove(TShiftState shift, int x, int y) override;
    const char* accessibleRole() const override { return "button"; }
    int focusInset() const override { return 3; }
    std::string accessibleText() const override { return caption_; }

    void hoverChanged(bool over);

private:
    std::string caption_;
    bool flat_ = false;
    bool pressed_ = false;
    bool over_ = false;
};

} // namespace platform
