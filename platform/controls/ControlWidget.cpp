#include "platform/controls/ControlWidget.h"

#include "platform/controls/Control.h"
#include "platform/controls/EventRouting.h"
#include "platform/controls/KeyRepeat.h"
#include "platform/drawing/FocusRect.h"

#include <QKeyEvent>
#include <QPainter>

namespace platform {

namespace {

// Modifier keys make a key someone else's (Alt+S is a mnemonic); the keypad's Enter is Enter.
TKey toKey(const QKeyEvent& e)
{
    // The keypad flag is masked out because Qt sets it for keypad keys, which would otherwise
    // count as modified.
    if (e.modifiers() & ~Qt::KeypadModifier) return TKey::Other;
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return TKey::Enter;
    case Qt::Key_Space: return TKey::Space;
    case Qt::Key_Left: return TKey::Left;
    case Qt::Key_Right: return TKey::Right;
    case Qt::Key_Up: return TKey::Up;
    case Qt::Key_Down: return TKey::Down;
    default: return TKey::Other;
    }
}

} // namespace

ControlWidget::ControlWidget(TControl& owner, QWidget* parent) : QWidget(parent), owner_(owner)
{
    // Without tracking, Qt sends move events only while a button is held, and OnMouseMove would
    // miss plain hovering.
    setMouseTracking(true);
}

void drawChildFocusMarks(QPainter& p, const QWidget& parent)
{
    for (QObject* o : parent.children()) {
        auto* w = dynamic_cast<ControlWidget*>(o);
        if (!w || !w->hasFocus() || w->owner().KeyAct() == TKeyAct::kaNone) continue;
        const int inset = w->owner().focusInset();
        if (inset < 0) drawFocusRect(p, w->geometry().adjusted(inset, inset, -inset, -inset));
    }
}

void ControlWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    owner_.paint(p);
    const int inset = owner_.focusInset();
    if (hasFocus() && owner_.KeyAct() != TKeyAct::kaNone && inset >= 0)
        drawFocusRect(p, QRect(0, 0, owner_.Width(), owner_.Height()).adjusted(inset, inset, -inset, -inset));
    drawChildFocusMarks(p, *this);
}

void ControlWidget::keyPressEvent(QKeyEvent* e)
{
    if (owner_.keyDown(toKey(*e), isKeyRepeat(*e))) e->accept();
    else QWidget::keyPressEvent(e);
}

void ControlWidget::focusInEvent(QFocusEvent*) { markChanged(); }
void ControlWidget::focusOutEvent(QFocusEvent*) { markChanged(); }

void ControlWidget::markChanged()
{
    update();
    const int inset = owner_.focusInset();
    if (inset < 0 && parentWidget()) parentWidget()->update(geometry().adjusted(inset, inset, -inset, -inset));
}

void ControlWidget::mousePressEvent(QMouseEvent* e) { routeControlEvent(owner_, *this, e); }
void ControlWidget::mouseReleaseEvent(QMouseEvent* e) { routeControlEvent(owner_, *this, e); }
void ControlWidget::mouseDoubleClickEvent(QMouseEvent* e) { routeControlEvent(owner_, *this, e); }
void ControlWidget::mouseMoveEvent(QMouseEvent* e) { routeControlEvent(owner_, *this, e); }

bool ControlWidget::event(QEvent* e)
{
    // Only tooltips are caught here; QWidget::event dispatches the rest to the handlers above.
    if (e->type() == QEvent::ToolTip) return routeControlEvent(owner_, *this, e);
    return QWidget::event(e);
}

} // namespace platform
