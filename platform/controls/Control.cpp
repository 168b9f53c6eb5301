/*
 * Keeps one control's state (place, visibility, font, hint, focus rules, spoken name) beside the
 * Qt widget that shows it, and passes each change on to that widget once it is attached. Whether
 * the widget is on the screen and whether Tab reaches it are worked out from the control's own
 * flags, its parent's client area and its key group, so changes to these end in updateTabStop and,
 * where sight is concerned, applyShown. The keyboard and the screen reader act through keyDown and
 * act, which play the same mouse events as a real click. Handlers for those events run under
 * runGuarded, so an exception is reported there and does not reach Qt's loop.
 */
#include "platform/controls/Control.h"

#include "platform/controls/ControlWidget.h"
#include "platform/controls/Guard.h"
#include "platform/controls/Accessibility.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

Qt::CursorShape toShape(TCursor c)
{
    return c == TCursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

} // namespace

// The parent's font is copied once, here: a later setFont on the parent does not reach children
// already made.
TControl::TControl(TWinControl* parent, std::string name) : parent_(parent)
{
    Name = std::move(name);
    if (parent_) {
        parent_->children_.push_back(this);
        font_ = parent_->font_;
    }
}

TControl::~TControl()
{
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    delete widget_;
}

// Runs before the base destructor deletes this widget. Qt deletes a widget's children with it, so
// each child's widget is taken out first; otherwise the child's own destructor would delete it a
// second time. With parent_ cleared, that destructor also leaves this list alone.
TWinControl::~TWinControl()
{
    for (TControl* c : children_) {
        c->parent_ = nullptr;
        if (c->widget_) {
            c->widget_->hide();
            c->widget_->setParent(nullptr);
        }
    }
}

QWidget* TControl::parentWidget() const
{
    return parent_ ? parent_->widget() : nullptr;
}

// The control owns the widget from here on and deletes it in its destructor. State set earlier,
// such as bounds and visibility, is applied now.
void TControl::attachWidget(std::unique_ptr<QWidget> owned)
{
    QWidget* w = owned.release();
    widget_ = w;
    w->setObjectName(QString::fromStdString(Name));
    w->setGeometry(left_, top_, width_, height_);
    // visible_ is what was asked for, shown_ what the widget was last told. Without a parent
    // shown_ starts false, so a window stays hidden here.
    shown_ = visible_ && parent_ && insideParent();
    w->setVisible(shown_);
    updateAccessibleName();
}

// Unchanged bounds return at once, so a realign that moves nothing goes no further down the tree.
// The tab stop is updated before the widget can be hidden, as in setVisible.
void TControl::setBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (widget_ && parent_) widget_->setGeometry(left_, top_, width_, height_);
    updateTabStop();
    applyShown();
    if (resized) {
        if (auto* self = dynamic_cast<TWinControl*>(this)) self->realign();
    }
}

void TControl::setVisible(bool v)
{
    if (visible_ == v) return;
    visible_ = v;
    // Before the widget goes: whether or not its window is the active one, the keyboard leaves it.
    updateTabStop();
    applyShown();
}

// Beyond its window's edge a control is out of sight as much as a hidden one, and is told so to a
// screen reader; its widget shows again when the window grows to it.
void TControl::applyShown()
{
    if (!widget_ || !parent_) return;
    const bool shown = visible_ && insideParent();
    if (shown == shown_) return;
    shown_ = shown;
    widget_->setVisible(shown);
}

void TControl::setHint(std::string hint)
{
    hint_ = std::move(hint);
    updateAccessibleName();
}

// The nearest non-empty hint going up the parents wins; with none on the way the result is empty.
std::string TControl::effectiveHint() const
{
    if (!hint_.empty() || !parent_) return hint_;
    return parent_->effectiveHint();
}

void TControl::setCursor(TCursor c)
{
    cursor_ = c;
    if (widget_) widget_->setCursor(toShape(c));
}

void TControl::setAlign(TAlign a)
{
    align_ = a;
    if (parent_) parent_->realign();
}

void TControl::setColor(TColor c)
{
    if (color_ == c) return;
    color_ = c;
    colorChanged();
    invalidate();
}

void TControl::setFont(const TFont& f)
{
    font_ = f;
    if (widget_) widget_->setFont(toQFont(f));
    fontChanged();
    invalidate();
}

void TControl::setTabStop(bool v)
{
    tabStop_ = v;
    updateTabStop();
}

void TControl::setFocus()
{
    if (canTakeFocus()) widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::setEnabled(bool v)
{
    enabled_ = v;
    if (widget_) widget_->setEnabled(v);
    invalidate();
}

void TControl::invalidate()
{
    ++repaints_;
    if (widget_) widget_->update();
}

// First match wins: the name set for speech, then the label's text, then for a control the user
// acts on its hint (its own or inherited), and last its own text.
std::string TControl::accessibleName() const
{
    if (!spokenName_.empty()) return spokenName_;
    if (labelledBy_) return labelledBy_->accessibleText();
    if (actsForUser()) {
        std::string hint = effectiveHint();
        if (!hint.empty()) return hint;
    }
    return accessibleText();
}

void TControl::updateAccessibleName()
{
    if (!widget_) return;
    widget_->setProperty("talveroRole", accessibleRole());
    widget_->setProperty("talveroActs", keyAct_ != TKeyAct::kaNone);
    widget_->setProperty("talveroAnnounced", announced_);
    setAccessibleText(widget_, QString::fromStdString(accessibleName()), QString::fromStdString(accessibleDescription()));
    // A label's text is part of its target's name, so the change is passed on. Labels must not
    // form a ring, or this would never end.
    if (labelFor_) labelFor_->updateAccessibleName();
}

void TControl::setLabelFor(TControl& target)
{
    labelFor_ = &target;
    target.labelledBy_ = this;
    if (widget_ && target.widget_) setAccessibleLabel(widget_, target.widget_);
    target.updateAccessibleName();
}

void TControl::setSpokenName(std::string name)
{
    spokenName_ = std::move(name);
    updateAccessibleName();
}

void TControl::setAnnounced(bool v)
{
    announced_ = v;
    updateAccessibleName();
}

void TControl::setKeyAct(TKeyAct a)
{
    keyAct_ = a;
    updateAccessibleName();
    updateTabStop();
}

// The first to join becomes current, the one member that Tab reaches; the arrows move that role.
// The group is kept by pointer and must outlive its use here.
void TControl::joinKeyGroup(TKeyGroup& g)
{
    keyGroup_ = &g;
    g.members.push_back(this);
    if (!g.current) g.current = this;
    updateTabStop();
}

bool TControl::insideParent() const
{
    if (!parent_) return true;
    // Partly in view counts as inside. In a client width of 100, left 99 is inside and left 100 is
    // not; left -20 with width 20 ends at 0 and is outside.
    return left_ < parent_->ClientWidth() && top_ < parent_->ClientHeight() && left_ + width_ > 0 && top_ + height_ > 0;
}

TControl::TFocusTaking TControl::focusTaking() const
{
    if (keyAct_ != TKeyAct::kaNone) return TFocusTaking::ftTab;  // a click leaves the focus where it was
    return tabStop_ ? TFocusTaking::ftTabAndClick : TFocusTaking::ftNone;
}

bool TControl::canTakeFocus() const
{
    if (!widget_ || !parent_ || focusTaking() == TFocusTaking::ftNone || !visible_ || !enabled_ || !insideParent()) return false;
    if (keyGroup_ && keyGroup_->current != this) return false;
    // Qt's own state also covers disabled or hidden ancestors. Visibility is asked relative to the
    // window, so a window not yet shown does not rule the control out.
    return widget_->isEnabled() && widget_->isVisibleTo(widget_->window());
}

bool TControl::hasKeyboard() const
{
    const QWidget* f = widget_->window()->focusWidget();
    // The focus may sit on a widget nested in this one. Callers make sure widget_ is set.
    return f && (f == widget_ || widget_->isAncestorOf(f));
}

void TControl::applyFocusTaking(TFocusTaking t)
{
    widget_->setFocusPolicy(t == TFocusTaking::ftNone ? Qt::NoFocus : t == TFocusTaking::ftTab ? Qt::TabFocus : Qt::StrongFocus);
}

void TControl::updateTabStop()
{
    if (!widget_ || !parent_) return;
    const bool stop = visible_ && insideParent() && (!keyGroup_ || keyGroup_->current == this);
    applyFocusTaking(stop ? focusTaking() : TFocusTaking::ftNone);
    // One hidden or gone beyond the window's edge with the keyboard gives it back to the window.
    if (!stop && hasKeyboard()) {
        TWinControl* window = parent_;
        while (window->Parent()) window = window->Parent();
        window->focusFirstStop();
    }
}

void TWinControl::focusFirstStop()
{
    if (QWidget* f = widget() ? widget()->window()->focusWidget() : nullptr) f->clearFocus();
}

void TControl::act()
{
    if (!widget_ || !parent_ || !visible_ || !enabled_ || !insideParent() || !widget_->isVisible()) return;
    // Under a modal dialog the window takes no input, and a screen reader's press is input too.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != widget_->window()) return;
    // The press lands in the middle: a control of 75 by 21 gets x 37, y 10.
    const int x = width_ / 2, y = height_ / 2;
    const TMouseButton left = TMouseButton::mbLeft;
    switch (keyAct_) {
    case TKeyAct::kaNone: return;
    case TKeyAct::kaMouseUp: mouseUp(left, {}, x, y, true); return;
    case TKeyAct::kaClick:
        mouseDown(left, {}, x, y);
        mouseUp(left, {}, x, y, true);
        return;
    // The sequence of a real double click: OnClick runs on both releases, with OnDblClick between
    // them.
    case TKeyAct::kaDblClick:
        mouseDown(left, {}, x, y);
        mouseUp(left, {}, x, y, true);
        mouseDown(left, {}, x, y);
        dblClick();
        mouseUp(left, {}, x, y, true);
        return;
    }
}

bool TControl::keyDown(TKey k, bool autoRepeat)
{
    if (keyAct_ == TKeyAct::kaNone) return false;
    switch (k) {
    case TKey::Enter:
    case TKey::Space:
        // One act per press: holding the key down does not repeat it, as holding a button does not.
        if (!autoRepeat) act();
        // A repeat is swallowed too, so it does not go on to another handler.
        return true;
    case TKey::Left:
    case TKey::Right:
    case TKey::Up:
    case TKey::Down:
        if (!keyGroup_) return false;
        moveFocusInGroup(k);
        return true;
    case TKey::Other: return false;
    }
    return false;
}

// The nearest member the arrow points at, in the same row or column; at the grid's edge the focus stays.
void TControl::moveFocusInGroup(TKey k)
{
    TControl* best = nullptr;
    int bestDistance = 0;
    for (TControl* c : keyGroup_->members) {
        if (c == this || !c->visible_) continue;
        const bool sameRow = c->top_ == top_, sameColumn = c->left_ == left_;
        int distance = 0;  // along the arrow; 0 or less: not ahead
        if (k == TKey::Left && sameRow) distance = left_ - c->left_;
        else if (k == TKey::Right && sameRow) distance = c->left_ - left_;
        else if (k == TKey::Up && sameColumn) distance = top_ - c->top_;
        else if (k == TKey::Down && sameColumn) distance = c->top_ - top_;
        // On a tie the member that joined first stays. With members at left 0, 30 and 60 in one
        // row, Right from 0 measures 30 and 60 and takes the one at 30.
        if (distance <= 0 || (best && distance >= bestDistance)) continue;
        best = c;
        bestDistance = distance;
    }
    if (!best) return;
    // The order matters: the new member becomes current, opens to Tab and takes the focus before
    // this one is closed. Closed first, this control would still have the keyboard, and
    // updateTabStop would hand it back to the window.
    keyGroup_->current = best;
    best->updateTabStop();
    best->widget_->setFocus(Qt::TabFocusReason);
    updateTabStop();
}

void TControl::paint(QPainter&) {}

void TControl::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown) runGuarded([&] { OnMouseDown(this, button, shift, x, y); });
}

void TControl::mouseUp(TMouseButton button, TShiftState shift, int x, int y, bool inside)
{
    // The left button keeps the control it was pressed on until it is released, wherever that is;
    // the other buttons hold no such capture, so their release counts only over the control.
    const bool ours = inside || button == TMouseButton::mbLeft;
    if (OnMouseUp && ours) runGuarded([&] { OnMouseUp(this, button, shift, x, y); });
    // OnClick comes after OnMouseUp, and not at all when the button is released outside.
    if (inside && button == TMouseButton::mbLeft && OnClick) runGuarded([&] { OnClick(this); });
}

void TControl::mouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove) runGuarded([&] { OnMouseMove(this, shift, x, y); });
}

void TControl::dblClick()
{
    if (OnDblClick) runGuarded([&] { OnDblClick(this); });
}

void TWinControl::realign()
{
    for (TControl* c : children_) {
        // A bottom-aligned child keeps its height and takes the full width: height 20 in a client
        // height of 300 gives top 280.
        if (c->align_ == TAlign::alBottom)
            c->setBounds(0, ClientHeight() - c->height_, ClientWidth(), c->height_);
        // Needed even when the child's bounds stay the same, since the parent's new size can bring
        // it into view or put it out.
        c->updateTabStop();
        c->applyShown();
    }
}

} // namespace platform
