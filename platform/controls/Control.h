#pragma once
#include "platform/core/Color.h"
#include "platform/drawing/Font.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;
class QPainter;

namespace platform {

class TWinControl;
namespace detail {
class TabStops;
}

enum class TAlign { alNone, alBottom };

// The mouse gesture that Enter, Space and a screen reader's press stand for on a control that
// the keyboard can reach: a release, a click (press and release) or a double-click.
enum class TKeyAct { kaNone, kaMouseUp, kaClick, kaDblClick };

// Keys a control hears while it has the focus.
enum class TKey { Enter, Space, Left, Right, Up, Down, Other };

class TControl;

// Controls that share one tab stop, the arrow keys moving the focus among them by their places
// (the gallery's grid of icons). The stop is the member last moved to, the first in reading order at first.
struct TKeyGroup {
    std::vector<TControl*> members;
    TControl* current = nullptr;
};

// A visible control. It keeps its own state as plain values; its Qt widget draws from that state.
class TControl : public TObject {
public:
    TControl(TWinControl* parent, std::string name);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TWinControl* Parent() const { return parent_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }
    virtual void setBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void setVisible(bool v);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }

    const std::string& Hint() const { return hint_; }
    void setHint(std::string hint);
    // The tooltip shown: the control's own hint, or its parent's when it has none.
    std::string effectiveHint() const;
    // What resting the pointer on the control shows; empty: no tooltip.
    virtual std::string tooltipText() const { return effectiveHint(); }

    TCursor Cursor() const { return cursor_; }
    void setCursor(TCursor c);

    TAlign Align() const { return align_; }
    void setAlign(TAlign a);

    TColor Color() const { return color_; }
    void setColor(TColor c);

    const TFont& Font() const { return font_; }
    void setFont(const TFont& f);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);

    // A numbered tab stop: the keyboard comes to the control by Tab and by a click, while it can be seen.
    void setTabStop(bool v);
    // Gives the control the keyboard, if it can take it now.
    void setFocus();
    // A tab stop that is shown, enabled and inside its window (and the stop of its key group):
    // only such a control takes the keyboard or hears a key.
    bool canTakeFocus() const;

    // Enter and Space act as this gesture, and the control becomes a tab stop while it can be seen.
    TKeyAct KeyAct() const { return keyAct_; }
    void setKeyAct(TKeyAct a);
    // Runs KeyAct's gesture at the control's centre, through the same steps as the mouse; nothing when
    // the mouse could not reach it (hidden, disabled, beyond its window's edge, under a modal dialog).
    void act();
    void joinKeyGroup(TKeyGroup& g);

    // What a screen reader calls the control when its hint does not serve: a name of ours.
    const std::string& SpokenName() const { return spokenName_; }
    void setSpokenName(std::string name);
    // Decoration and never-shown controls are left out of what a screen reader reads.
    bool Announced() const { return announced_; }
    void setAnnounced(bool v);
    // This control (a label) names `target` for a screen reader, which reads the target's text as its value.
    void setLabelFor(TControl& target);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // How often the control asked to be redrawn; lets tests see that an unchanged value costs nothing.
    int repaintCount() const { return repaints_; }

    // Platform side: the Qt widget and its hooks.
    QWidget* widget() const { return widget_; }
    virtual void paint(QPainter& p);
    virtual void mouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void mouseUp(TMouseButton button, TShiftState shift, int x, int y, bool inside);
    virtual void mouseMove(TShiftState shift, int x, int y);
    virtual void dblClick();
    virtual const char* accessibleRole() const { return "graphic"; }
    virtual std::string accessibleText() const { return {}; }
    // A key pressed while the control has the focus; false leaves it to the widget.
    bool keyDown(TKey k, bool autoRepeat);
    // The dotted focus mark's distance inside the control's edges; below 0, the mark lies round the
    // control, outside it, and its parent draws it.
    virtual int focusInset() const { return 0; }
    // The tab stop follows the control's place: one hidden or beyond its window's edge takes no focus.
    void updateTabStop();

protected:
    // How the keyboard comes to a control that can take it.
    enum class TFocusTaking { ftNone, ftTab, ftTabAndClick };
    // Puts the policy on the widget that takes the keyboard: the control's own unless a kind says otherwise.
    virtual void applyFocusTaking(TFocusTaking t);
    // Subclasses create their widget and hand it over here, once, in their constructor; the control
    // owns it from then on and deletes it when it dies.
    void attachWidget(std::unique_ptr<QWidget> w);
    // Where a child control's widget goes: this control's parent's widget.
    QWidget* parentWidget() const;
    void invalidate();
    virtual void fontChanged() {}
    virtual void colorChanged() {}
    void updateAccessibleName();
    // What a screen reader calls the control: our own name, else its hint when the user acts on
    // it, else its text.
    virtual std::string accessibleName() const;
    // What a screen reader reads after the name: the control's hint.
    virtual std::string accessibleDescription() const { return hint_; }
    // Acted on by the user (a screen reader announces it by its hint).
    virtual bool actsForUser() const { return keyAct_ != TKeyAct::kaNone; }

private:
    friend class TWinControl;
    friend class detail::TabStops;
    TWinControl* parent_;
    QWidget* widget_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool shown_ = false;  // what the widget was last told: visible and inside the parent
    bool enabled_ = true;
    std::string hint_;
    TCursor cursor_ = TCursor::crDefault;
    TAlign align_ = TAlign::alNone;
    TColor color_ = clBtnFace;
    TFont font_;
    int repaints_ = 0;
    TKeyAct keyAct_ = TKeyAct::kaNone;
    TKeyGroup* keyGroup_ = nullptr;
    std::string spokenName_;
    bool announced_ = true;
    bool tabStop_ = false;
    TFocusTaking focusTaking() const;
    bool insideParent() const;
    bool hasKeyboard() const;
    TControl* labelledBy_ = nullptr;
    TControl* labelFor_ = nullptr;
    void applyShown();
    void moveFocusInGroup(TKey k);
};

// A control that holds others.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    // A child that outlives its parent is left without one rather than pointing at freed memory.
    ~TWinControl() override;
    const std::vector<TControl*>& Controls() const { return children_; }
    // Client size: the area children are placed in.
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }
    // For a window: the keyboard to the first of its stops that can take it; none: nobody has it.
    virtual void focusFirstStop();

protected:
    void realign();

private:
    friend class TControl;
    std::vector<TControl*> children_;
};

} // namespace platform
