#pragma once
#include "platform/controls/Control.h"
#include "platform/controls/Picture.h"

namespace platform {

// Shows its picture unscaled from the top-left corner, clipped at its edges.
class TImage : public TControl {
public:
    TImage(TWinControl* parent, std::string name);
    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool v);

    void paint(QPainter& p) override;
    const char* accessibleRole() const override { return KeyAct() == TKeyAct::kaNone ? "image" : "button"; }
    // An image aligned to its window's edge (the device's face) keeps its mark clear of the window's frame.
    int focusInset() const override { return Align() == TAlign::alNone ? 0 : 4; }

private:
    void pictureChanged();
    TPicture picture_;
    bool autoSize_ = false;
};

} // namespace platform
