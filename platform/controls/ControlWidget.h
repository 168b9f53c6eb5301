#pragma once
// Internal: the Qt widget behind a custom-drawn control.
#include <QWidget>

class QPainter;

namespace platform {

class TControl;

// The focus marks that lie round a child of `parent`, outside it (a link's), drawn by the parent.
void drawChildFocusMarks(QPainter& p, const QWidget& parent);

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
    void markChanged();
    TControl& owner_;
};

} // namespace platform
