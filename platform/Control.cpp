/*
 * Joins the program's controls to Qt widgets. A TControl keeps its own bounds, font, colour and
 * hint, so it works before attachWidget gives it a widget, which then takes over the stored bounds
 * and visibility. Qt's events come back through routeControlEvent to the control's mouse methods,
 * which call the handlers that are set. Parents list their children without owning them, and
 * either may be destroyed first.
 */
#include "platform/Control.h"

#include "platform/ControlWidget.h"
#include "platform/Guard.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace platform {

namespace {

// Buttons other than right and middle, such as back and forward, count as left.
TMouseButton toButton(Qt::MouseButton b)
{
    if (b == Qt::RightButton) return TMouseButton::mbRight;
    if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

// On a release, Qt's buttons() no longer includes the button just let go, so its flag is false.
TShiftState toShift(const QMouseEvent& e)
{
    TShiftState s;
    s.shift = e.modifiers() & Qt::ShiftModifier;
    s.ctrl = e.modifiers() & Qt::ControlModifier;
    s.alt = e.modifiers() & Qt::AltModifier;
    s.left = e.buttons() & Qt::LeftButton;
    s.right = e.buttons() & Qt::RightButton;
    s.middle = e.buttons() & Qt::MiddleButton;
    return s;
}

Qt::CursorShape toShape(TCursor c)
{
    return c == TCursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

} // namespace

// True means the event was dealt with here; on false the caller must handle it. The widget serves
// only for the inside test and as the tooltip's owner.
bool routeControlEvent(TControl& owner, QWidget& w, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        owner.mouseDown(toButton(m->button()), toShift(*m), int(m->position().x()), int(m->position().y()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        owner.mouseUp(toButton(m->button()), toShift(*m), p.x(), p.y(), w.rect().contains(p));
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        // The second press of a double-click is also a press.
        owner.mouseDown(toButton(m->button()), toShift(*m), int(m->position().x()), int(m->position().y()));
        // Qt sends press, release, double-click, release, so a left double-click inside the
        // control gives two OnClick calls with OnDblClick between them.
        if (m->button() == Qt::LeftButton) owner.dblClick();
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        owner.mouseMove(toShift(*m), int(m->position().x()), int(m->position().y()));
        return true;
    }
    case QEvent::ToolTip: {
        auto* h = static_cast<QHelpEvent*>(e);
        const std::string hint = owner.tooltipText();
        if (hint.empty()) QToolTip::hideText();
        else QToolTip::showText(h->globalPos(), QString::fromStdString(hint), &w);
        return true;
    }
    default:
        return false;
    }
}

ControlWidget::ControlWidget(TControl& owner, QWidget* parent) : QWidget(parent), owner_(owner)
{
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void ControlWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    owner_.paint(p);
}

void ControlWidget::mousePressEvent(QMouseEvent* e) { routeControlEvent(owner_, *this, e); }
void ControlWidget::mouseReleaseEvent(QMouseEvent* e) { routeControlEvent(owner_, *this, e); }
void ControlWidget::mouseDoubleClickEvent(QMouseEvent* e) { routeControlEvent(owner_, *this, e); }
void ControlWidget::mouseMoveEvent(QMouseEvent* e) { routeControlEvent(owner_, *this, e); }

bool ControlWidget::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) return routeControlEvent(owner_, *this, e);
    return QWidget::event(e);
}

// The parent's font is copied as it is now.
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
    // Deleting the widget also takes it out of its Qt parent.
    delete widget_;
}

// Runs before the base destructor deletes this control's own widget. Qt would delete the child
// widgets with it, and the children would later delete them again, so they are detached first.
// Clearing parent_ keeps a child's destructor from reaching into the dead parent.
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

void TControl::attachWidget(std::unique_ptr<QWidget> owned)
{
    // From here the control's destructor is responsible for the widget.
    QWidget* w = owned.release();
    widget_ = w;
    w->setObjectName(QString::fromStdString(Name));
    w->setGeometry(left_, top_, width_, height_);
    // A widget without a parent would open as a window of its own, so it stays hidden.
    w->setVisible(visible_ && parent_ != nullptr);
    w->setProperty("talveroRole", accessibleRole());
    // Works only once widget_ is set, as it returns early without one.
    updateAccessibleName();
}

void TControl::setBounds(int left, int top, int width, int height)
{
    // Unchanged bounds end here, so a realign that moves nothing goes no further.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (widget_ && parent_) widget_->setGeometry(left_, top_, width_, height_);
    // Children are placed relative to the client area, so a mere move leaves them as they are.
    if (resized) {
        if (auto* self = dynamic_cast<TWinControl*>(this)) self->realign();
    }
}

void TControl::setVisible(bool v)
{
    if (visible_ == v) return;
    visible_ = v;
    if (widget_ && parent_) widget_->setVisible(v);
}

void TControl::setHint(std::string hint)
{
    hint_ = std::move(hint);
    updateAccessibleName();
}

// The nearest hint wins: its own, then the parent's, and so on up; empty when none has one.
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
    // The hook runs before the repaint is requested.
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

void TControl::setEnabled(bool v)
{
    enabled_ = v;
    if (widget_) widget_->setEnabled(v);
    invalidate();
}

void TControl::invalidate()
{
    // Counts requests, even without a widget; Qt may merge several into one paint.
    ++repaints_;
    if (widget_) widget_->update();
}

// Falls back from the control's text to the effective hint and then to Name, so a textless button
// with the hint "Save" is called "Save".
std::string TControl::accessibleName() const
{
    std::string name = accessibleText();
    if (name.empty()) name = effectiveHint();
    if (name.empty()) name = Name;
    return name;
}

void TControl::updateAccessibleName()
{
    if (!widget_) return;
    widget_->setAccessibleName(QString::fromStdString(accessibleName()));
    // Only the control's own hint is used here, not one inherited from a parent.
    widget_->setAccessibleDescription(QString::fromStdString(hint_));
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
    // Follows OnMouseUp, whose handler must therefore leave the control alive. A left release
    // outside gives OnMouseUp alone, and a right release outside gives nothing.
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
        // Keeps the child's height and stretches its width: in a 300 x 200 client area a child 20
        // high goes to 0, 180 with size 300 x 20.
        if (c->align_ == TAlign::alBottom)
            c->setBounds(0, ClientHeight() - c->height_, ClientWidth(), c->height_);
    }
}

void TWinControl::setFocus()
{
    if (widget()) widget()->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
