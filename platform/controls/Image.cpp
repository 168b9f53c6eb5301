#include "platform/controls/Image.h"

#include "platform/controls/ControlWidget.h"

#include <QPainter>

namespace platform {

TImage::TImage(TWinControl* parent, std::string name) : TControl(parent, std::move(name))
{
    attachWidget(std::make_unique<ControlWidget>(*this, parentWidget()));
    picture_.OnChange = [this] { pictureChanged(); };
}

void TImage::setAutoSize(bool v)
{
    autoSize_ = v;
    if (v && !picture_.Empty()) setBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

void TImage::pictureChanged()
{
    if (autoSize_ && !picture_.Empty()) setBounds(Left(), Top(), picture_.Width(), picture_.Height());
    invalidate();
}

void TImage::paint(QPainter& p)
{
    if (picture_.Empty()) return;
    // On a scaled screen the faces and pictures are interpolated, not repeated pixel by pixel.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, picture_.image());
}

} // namespace platform
