/*
 * Translates Qt mouse and tooltip events into calls on a control, so that different widget classes
 * can share one mapping. The return value says whether the event was one of the handled types.
 */
#include "platform/controls/EventRouting.h"

#include "platform/controls/Control.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace platform {

namespace {

TMouseButton toButton(Qt::MouseButton b)
{
    if (b == Qt::RightButton) return TMouseButton::mbRight;
    if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
    // Any button other than right or middle is reported as left.
    return TMouseButton::mbLeft;
}

TShiftState toShift(const QMouseEvent& e)
{
    TShiftState s;
    s.shift = e.modifiers() & Qt::ShiftModifier;
    s.ctrl = e.modifiers() & Qt::ControlModifier;
    s.alt = e.modifiers() & Qt::AltModifier;
    // Qt's buttons() gives the state after the event, so a release does not list the button just
    // let go.
    s.left = e.buttons() & Qt::LeftButton;
    s.right = e.buttons() & Qt::RightButton;
    s.middle = e.buttons() & Qt::MiddleButton;
    return s;
}

} // namespace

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
        // The control may get a release from outside its widget, so it is told whether the point
        // lies within. For a widget 50 wide, x from 0 to 49 counts as inside; 49.6 rounds to 50
        // and does not.
        owner.mouseUp(toButton(m->button()), toShift(*m), p.x(), p.y(), w.rect().contains(p));
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        // The second press of a double-click is also a press.
        owner.mouseDown(toButton(m->button()), toShift(*m), int(m->position().x()), int(m->position().y()));
        // Only the left button makes a double-click; with another button the control sees just the
        // press.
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
        // An empty hint takes down a tooltip still showing, and the event counts as handled, so Qt
        // does not offer it to the parent widget.
        if (hint.empty()) QToolTip::hideText();
        else QToolTip::showText(h->globalPos(), QString::fromStdString(hint), &w);
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform
