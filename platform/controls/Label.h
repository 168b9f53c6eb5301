#pragma once
#include "platform/controls/Control.h"
#include "platform/controls/Timer.h"

#include <initializer_list>
#include <span>

namespace platform {

// One line of text; fits its text unless AutoSize is off.
// Timers that read its caption may sleep until it changes.
class TLabel : public TControl, public TWatched {
public:
    TLabel(TWinControl* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    // The same text again changes nothing and costs no repaint.
    void setCaption(const std::string& text);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool v);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool v);

    void paint(QPainter& p) override;
    // A label the user acts on is a link.
    const char* accessibleRole() const override { return KeyAct() == TKeyAct::kaNone ? "label" : "link"; }
    std::string accessibleText() const override { return caption_; }
    // The text fills the label to its edges: a link's mark goes round it, clear of it by a pixel.
    int focusInset() const override { return KeyAct() == TKeyAct::kaNone ? 0 : -2; }

protected:
    void fontChanged() override { fit(); }

private:
    void fit();
    std::string caption_;
    bool transparent_ = false;
    bool autoSize_ = true;
};

// A line drawn in pieces (a word letter by letter, an address piece by piece) that a screen reader
// reads as one text: the first piece reads the whole line, the others are left out. A gap between
// two pieces, or a new line, reads as a space.
void speakAsOne(std::span<TLabel* const> pieces);
inline void speakAsOne(std::initializer_list<TLabel*> pieces)
{
    speakAsOne(std::span<TLabel* const>(pieces.begin(), pieces.size()));
}

} // namespace platform
