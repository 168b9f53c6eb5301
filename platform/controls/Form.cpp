#include "platform/controls/Form.h"

#include "platform/controls/Application.h"
#include "platform/controls/ControlWidget.h"
#include "platform/controls/Guard.h"
#include "platform/drawing/PixelPaint.h"
#include "platform/drawing/Resources.h"
#include "platform/controls/EventRouting.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

std::function<void(TForm&)> modalHook;
std::function<void(TForm&)> createdObserver;

class FormWidget final : public QWidget {
public:
    // Moves over the bare background reach the window's own mouse-move event.
    FormWidget(TForm& owner, Qt::WindowFlags flags) : QWidget(nullptr, flags), owner_(owner) { setMouseTracking(true); }
    QEventLoop* modalLoop = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), toQColor(owner_.Color()));
        owner_.paint(p);
        owner_.painted();
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The window only hides or ends the program through the form's own closing steps.
        e->ignore();
        runGuarded([this] { owner_.closeRequested(); });
    }
    void moveEvent(QMoveEvent*) override { owner_.syncFromWindow(); }
    bool event(QEvent* e) override
    {
        if (routeControlEventForForm(e)) return true;
        return QWidget::event(e);
    }

private:
    bool routeControlEventForForm(QEvent* e);
    TForm& owner_;
};

// Classic desktop frames: 4 pixels each side for a single border, 3 for a dialog frame, plus the caption.
int frameSide(TBorderStyle b) { return b == TBorderStyle::bsSingle ? 4 : b == TBorderStyle::bsDialog ? 3 : 0; }
int captionHeight(TBorderStyle b) { return b == TBorderStyle::bsNone ? 0 : 19; }

Qt::WindowFlags flagsFor(const FormSpec& s)
{
    Qt::WindowFlags f = Qt::Window;
    if (s.border == TBorderStyle::bsNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (s.border == TBorderStyle::bsSingle && s.minimizeBox) f |= Qt::WindowMinimizeButtonHint;
        if (s.border == TBorderStyle::bsDialog) f |= Qt::Dialog;
    }
    if (s.stayOnTop) f |= Qt::WindowStaysOnTopHint;
    return f;
}

} // namespace

bool FormWidget::routeControlEventForForm(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ToolTip:
        return routeControlEvent(owner_, *this, e);
    default:
        return false;
    }
}

void setModalHook(std::function<void(TForm&)> hook)
{
    modalHook = std::move(hook);
}

void setFormCreatedObserver(std::function<void(TForm&)> observer)
{
    createdObserver = std::move(observer);
}

ComponentSet::~ComponentSet()
{
    while (!owned_.empty()) owned_.pop_back();
}

void ComponentSet::add(std::unique_ptr<TObject> c)
{
    owned_.push_back(std::move(c));
}

TKeyGroup& ComponentSet::keyGroup(const std::string& name)
{
    auto& g = keyGroups_[name];
    if (!g) g = std::make_unique<TKeyGroup>();
    return *g;
}

TForm::TForm(const FormSpec& design, std::string name)
    : TWinControl(nullptr, std::move(name)), caption_(design.caption),
      description_(design.description ? design.description : ""), border_(design.border), position_(design.position)
{
    auto owned = std::make_unique<FormWidget>(*this, flagsFor(design));
    FormWidget* w = owned.get();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowTitle(QString::fromStdString(caption_));
    w->setFont(toQFont(Font()));
    w->setWindowIcon(programIcon());
    TControl::setBounds(design.left, design.top, design.clientWidth + frameWidth(), design.clientHeight + frameHeight());
    attachWidget(std::move(owned));
    w->setFixedSize(design.clientWidth, design.clientHeight);
    w->move(design.left, design.top);
    TControl::setVisible(false);
    w->hide();
    setColor(design.color);
    if (design.hint) setHint(design.hint);
}

TForm::~TForm() = default;

std::string TForm::accessibleName() const
{
    return caption_;
}

void TForm::created()
{
    if (OnCreate) runGuarded([this] { OnCreate(this); });
    if (createdObserver) createdObserver(*this);
}

void TForm::painted()
{
    if (!afterFirstPaint_) return;
    // Once the loop has sent the painted window on its way.
    QTimer::singleShot(0, widget(), std::exchange(afterFirstPaint_, nullptr));
}

void TForm::setCaption(std::string caption)
{
    caption_ = std::move(caption);
    widget()->setWindowTitle(QString::fromStdString(caption_));
    updateAccessibleName();
}

int TForm::frameWidth() const { return 2 * frameSide(border_); }
int TForm::frameHeight() const { return 2 * frameSide(border_) + captionHeight(border_); }
int TForm::ClientWidth() const { return Width() - frameWidth(); }
int TForm::ClientHeight() const { return Height() - frameHeight(); }

void TForm::setBounds(int left, int top, int width, int height)
{
    const bool moved = left != Left() || top != Top();
    TControl::setBounds(left, top, width, height);
    if (!widget()) return;
    widget()->setFixedSize(ClientWidth(), ClientHeight());
    if (moved) widget()->move(left, top);
    realign();
}

void TForm::syncFromWindow()
{
    const QPoint p = widget()->pos();
    if (widget()->isVisible() && (p.x() != Left() || p.y() != Top()))
        TControl::setBounds(p.x(), p.y(), Width(), Height());
}

void TForm::placeOnShow()
{
    if (position_ != TPosition::poScreenCenter) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    setBounds(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2, Width(), Height());
}

void TForm::setVisible(bool v)
{
    if (v == Visible()) return;
    const bool first = v && !shownOnce_;
    if (first) {
        shownOnce_ = true;
        placeOnShow();
    }
    TControl::setVisible(v);
    widget()->setVisible(v);
    if (first) {
        // The first stop the user can see: one beyond the edge is hidden.
        for (TControl* c : tabControls_)
            if (!c->widget()->isHidden() && c->widget()->focusPolicy() != Qt::NoFocus) {
                c->widget()->setFocus(Qt::TabFocusReason);
                break;
            }
    }
    if (v) {
        widget()->move(Left(), Top());
        if (OnShow) runGuarded([this] { OnShow(this); });
    }
}

void TForm::doClose(TCloseAction& action)
{
    if (OnClose) OnClose(this, action);
}

void TForm::setModalResult(int r)
{
    modalResult_ = r;
    if (auto* loop = static_cast<FormWidget*>(widget())->modalLoop; loop && r != mrNone) loop->quit();
}

void TForm::closeRequested()
{
    Close();
}

void TForm::Close()
{
    if (modal_) {
        setModalResult(mrCancel);
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    doClose(action);
    if (action == TCloseAction::caNone) return;
    if (Application && Application->MainForm() == this) Application->Terminate();
    else Hide();
}

int TForm::ShowModal()
{
    auto* w = static_cast<FormWidget*>(widget());
    modal_ = true;
    modalResult_ = mrNone;
    w->setWindowModality(Qt::ApplicationModal);
    Show();
    for (;;) {
        if (modalHook) {
            modalHook(*this);
            if (modalResult_ == mrNone) modalResult_ = mrCancel;
        } else {
            QEventLoop loop;
            w->modalLoop = &loop;
            if (modalResult_ == mrNone && !(Application && Application->Terminated())) loop.exec();
            w->modalLoop = nullptr;
            if (modalResult_ == mrNone) modalResult_ = mrCancel;  // the program is ending
        }
        // The close event runs once the modal state has ended; it may still refuse.
        TCloseAction action = TCloseAction::caHide;
        modal_ = false;
        runGuarded([&] { doClose(action); });
        if (action != TCloseAction::caNone || (Application && Application->Terminated())) break;
        modal_ = true;
        modalResult_ = mrNone;
    }
    Hide();
    w->setWindowModality(Qt::NonModal);
    return modalResult_;
}

} // namespace platform
