/*
 * Declares the widget that forwards Qt's paint, key, mouse and tooltip events to one control.
 */
#pragma once
// Internal: the Qt widget behind a custom-drawn control.
#include <QWidget>

namespace platform {

class TControl;

class ControlWidget : public QWidget {
public:
    ControlWidget(TControl& owner, QWidget* parent);
    TControl& owner() const { return owner_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    bool event(QEvent*) override;

private:
    // Must outlive the widget. This holds when the owner takes the widget through attachWidget,
    // since its destructor deletes the widget.
    TControl& owner_;
};

} // namespace platform
