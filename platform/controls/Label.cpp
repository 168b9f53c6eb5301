#include "platform/controls/Label.h"

#include "platform/controls/ControlWidget.h"
#include "platform/drawing/PixelPaint.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

TLabel::TLabel(TWinControl* parent, std::string name) : TControl(parent, std::move(name))
{
    attachWidget(std::make_unique<ControlWidget>(*this, parentWidget()));
    widget()->setFont(toQFont(Font()));
    fit();
}

void TLabel::setCaption(const std::string& text)
{
    if (text == caption_) return;
    caption_ = text;
    fit();
    updateAccessibleName();
    invalidate();
    changed();
}

void TLabel::setTransparent(bool v)
{
    transparent_ = v;
    invalidate();
}

void TLabel::setAutoSize(bool v)
{
    autoSize_ = v;
    fit();
}

void TLabel::fit()
{
    if (!autoSize_) return;
    const QFontMetrics m(toQFont(Font()));
    // An empty caption gives width 0 but keeps one line's height; the top-left corner stays put.
    const int w = caption_.empty() ? 0 : m.horizontalAdvance(QString::fromStdString(caption_));
    setBounds(Left(), Top(), w, m.height());
}

void TLabel::paint(QPainter& p)
{
    if (!transparent_) p.fillRect(QRect(0, 0, Width(), Height()), toQColor(Color()));
    p.setFont(toQFont(Font()));
    p.setPen(toQColor(Font().color));
    const QFontMetrics m(p.font());
    // drawText takes y as the baseline, so the ascent puts the top of the line at 0.
    p.drawText(0, m.ascent(), QString::fromStdString(caption_));
}

void speakAsOne(std::span<TLabel* const> pieces)
{
    if (pieces.empty()) return;
    // Pieces of one word touch or overlap; the space between two words is some pixels wide.
    constexpr int kWordGap = 2;
    std::string whole;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const TLabel& piece = *pieces[i];
        if (i > 0) {
            const TLabel& before = *pieces[i - 1];
            if (piece.Top() != before.Top() || piece.Left() - (before.Left() + before.Width()) >= kWordGap) whole += ' ';
            pieces[i]->setAnnounced(false);
        }
        whole += piece.Caption();
    }
    pieces[0]->setSpokenName(whole);
}

} // namespace platform
