/*
 * Draws a button and turns a left press and release into OnClick. mouseDown sets pressed_, mouseUp
 * clears it and decides whether the pair counts as a click, and the widget reports the pointer
 * entering and leaving through hoverChanged. paint derives edge and caption position from flat_,
 * over_ and pressed_, so changes that show must invalidate.
 */
#include "platform/controls/SpeedButton.h"

#include "platform/controls/ControlWidget.h"
#include "platform/controls/Guard.h"
#include "platform/drawing/PixelPaint.h"
#include "platform/drawing/BevelEdges.h"

#include <QPainter>

namespace platform {

namespace {

class SpeedButtonWidget final : public ControlWidget {
public:
    SpeedButtonWidget(TSpeedButton& owner, QWidget* parent) : ControlWidget(owner, parent), button_(owner) {}

protected:
    void enterEvent(QEnterEvent*) override { button_.hoverChanged(true); }
    void leaveEvent(QEvent*) override { button_.hoverChanged(false); }

private:
    TSpeedButton& button_;
};

} // namespace

TSpeedButton::TSpeedButton(TWinControl* parent, std::string name) : TControl(parent, std::move(name))
{
    attachWidget(std::make_unique<SpeedButtonWidget>(*this, parentWidget()));
}

void TSpeedButton::setCaption(const std::string& c)
{
    caption_ = c;
    updateAccessibleName();
    invalidate();
}

void TSpeedButton::setFlat(bool v)
{
    flat_ = v;
    invalidate();
}

void TSpeedButton::hoverChanged(bool over)
{
    over_ = over;
    // over_ is recorded for raised buttons too, so a later setFlat(true) finds it current; only a
    // flat button looks different under the mouse.
    if (flat_) invalidate();
}

void TSpeedButton::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == TMouseButton::mbLeft) {
        pressed_ = true;
        invalidate();
    }
    TControl::mouseDown(button, shift, x, y);
}

void TSpeedButton::mouseMove(TShiftState shift, int x, int y)
{
    if (pressed_ || shift.left) invalidate();
    TControl::mouseMove(shift, x, y);
}

void TSpeedButton::mouseUp(TMouseButton button, TShiftState shift, int x, int y, bool inside)
{
    // Saved because pressed_ is cleared before the handlers run, so they already see the button
    // released.
    const bool wasPressed = pressed_;
    if (button == TMouseButton::mbLeft) {
        pressed_ = false;
        invalidate();
    }
    if (OnMouseUp) runGuarded([&] { OnMouseUp(this, button, shift, x, y); });
    // Needs a press that began here and a release inside: dragging off cancels the click.
    // OnMouseUp comes first.
    if (button == TMouseButton::mbLeft && wasPressed && inside && OnClick) runGuarded([this] { OnClick(this); });
}

void TSpeedButton::paint(QPainter& p)
{
    const QRect r(0, 0, Width(), Height());
    if (!flat_) p.fillRect(r, toQColor(clBtnFace));
    // A flat button at rest draws only its caption, without background or edge.
    if (!flat_ || over_ || pressed_) {
        if (flat_) drawBevelRing(p, r, pressed_ ? TBevelCut::bvLowered : TBevelCut::bvRaised);
        else drawButtonEdge(p, r, pressed_);
    }
    if (caption_.empty()) return;
    p.setPen(toQColor(Font().color));
    p.setFont(toQFont(Font()));
    // The caption moves one pixel right and down with the press.
    p.drawText(r.translated(pressed_ ? 1 : 0, pressed_ ? 1 : 0), Qt::AlignCenter | Qt::TextSingleLine,
               QString::fromStdString(caption_));
}

} // namespace platform
