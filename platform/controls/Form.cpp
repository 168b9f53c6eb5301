#include "platform/controls/Form.h"

#include "platform/controls/Application.h"
#include "platform/controls/ControlWidget.h"
#include "platform/controls/Guard.h"
#include "platform/drawing/PixelPaint.h"
#include "platform/drawing/Resources.h"
#include "platform/controls/EventRouting.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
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
    // The pixels behind the window go; the window stays, and with it what a screen reader knows of it.
    void release()
    {
        if (QBackingStore* store = backingStore()) store->resize(QSize(1, 1));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), toQColor(owner_.Color()));
        owner_.paint(p);
        drawChildFocusMarks(p, *this);
        owner_.painted();
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The window only hides or ends the program through the form's own closing steps.
        e->ignore();
        runGuarded([this] { owner_.closeRequested(); });
    }
    void moveEvent(QMoveEvent*) override { owner_.syncFromWindow(); }
    void showEvent(QShowEvent* e) override
    {
        // Pixels given back when it last hid come again at the window's size.
        if (QBackingStore* store = backingStore(); store && store->size() != size()) store->resize(size());
        QWidget::showEvent(e);
    }
    // Esc reaches the window when the control with the keyboard has no use for it.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && owner_.closesOnEscape()) {
            runGuarded([this] { owner_.closeRequested(); });
            return;
        }
        QWidget::keyPressEvent(e);
    }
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
        // CustomizeWindowHint drops the default title bar controls, so only those listed here
        // appear.
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (s.border == TBorderStyle::bsSingle && s.minimizeBox) f |= Qt::WindowMinimizeButtonHint;
        if (s.border == TBorderStyle::bsDialog) f |= Qt::Dialog;
    }
    if (s.stayOnTop) f |= Qt::WindowStaysOnTopHint;
    return f;
}

} // namespace

WindowSize windowSize(const FormSpec& design)
{
    return {design.clientWidth + 2 * frameSide(design.border),
            design.clientHeight + 2 * frameSide(design.border) + captionHeight(design.border)};
}

bool FormWidget::routeControlEventForForm(QEvent* e)
{
    // Types not listed go on to QWidget::event, which dispatches paint, close and move to the
    // overrides above.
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

// A vector does not promise the order in which it destroys its elements, so they are popped one by
// one. The key groups are members and outlive this body, and so the controls too.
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
    // A new name first inserts a null pointer, filled below. The group lives on the heap, so the
    // returned reference survives later insertions.
    auto& g = keyGroups_[name];
    if (!g) g = std::make_unique<TKeyGroup>();
    return *g;
}

TForm::TForm(const FormSpec& design, std::string name)
    : TWinControl(nullptr, std::move(name)), caption_(design.caption),
      description_(design.description ? design.description : ""), border_(design.border), position_(design.position),
      releasedWhenHidden_(design.releasedWhenHidden)
{
    auto owned = std::make_unique<FormWidget>(*this, flagsFor(design));
    FormWidget* w = owned.get();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowTitle(QString::fromStdString(caption_));
    w->setFont(toQFont(Font()));
    w->setWindowIcon(programIcon());
    const WindowSize size = windowSize(design);
    TControl::setBounds(design.left, design.top, size.width, size.height);
    wantedLeft_ = design.left;
    wantedTop_ = design.top;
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
    // Runs at every paint, but the exchange below empties the step, so each one is scheduled once.
    // With the widget as context, the step is dropped if the window dies first.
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

// With bsSingle the frame adds 2 * 4 = 8 across and 8 + 19 = 27 down, so a 300 x 200 client area
// makes a 308 x 227 form.
int TForm::frameWidth() const { return 2 * frameSide(border_); }
int TForm::frameHeight() const { return 2 * frameSide(border_) + captionHeight(border_); }
int TForm::ClientWidth() const { return Width() - frameWidth(); }
int TForm::ClientHeight() const { return Height() - frameHeight(); }

std::pair<int, int> TForm::fitOnScreen(int left, int top, int width, int height) const
{
    const QScreen* screen = QGuiApplication::screenAt(QPoint(left, top));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {left, top};
    // The frame the window manager drew, once it has; until then the classic frame's.
    const QWidget* w = widget();
    const QRect frame = w ? w->frameGeometry() : QRect(), client = w ? w->geometry() : QRect();
    const int clientWidth = width - frameWidth(), clientHeight = height - frameHeight();
    const bool framed = w && frame != client;
    const int outerWidth = framed ? clientWidth + frame.width() - client.width() : width;
    const int outerHeight = framed ? clientHeight + frame.height() - client.height() : height;
    const QRect area = screen->availableGeometry();
    const auto fit = [](int at, int size, int from, int room) { return std::max(from, std::min(at, from + room - size)); };
    return {fit(left, outerWidth, area.left(), area.width()), fit(top, outerHeight, area.top(), area.height())};
}

void TForm::setBounds(int requestedLeft, int requestedTop, int width, int height)
{
    // A change of size alone keeps the place asked for last: a window moved in to fit goes back
    // out to it when it fits again.
    if (requestedLeft != Left()) wantedLeft_ = requestedLeft;
    if (requestedTop != Top()) wantedTop_ = requestedTop;
    const auto [left, top] = fitOnScreen(wantedLeft_, wantedTop_, width, height);
    const bool moved = left != Left() || top != Top();
    TControl::setBounds(left, top, width, height);
    if (!widget()) return;
    widget()->setFixedSize(ClientWidth(), ClientHeight());
    if (moved) widget()->move(left, top);
    realign();
}

void TForm::syncFromWindow()
{
    if (fitWhenFramed_ && widget()->isVisible() && widget()->frameGeometry() != widget()->geometry()) {
        fitWhenFramed_ = false;
        setBounds(wantedLeft_, wantedTop_, Width(), Height());
        return;
    }
    const QPoint p = widget()->pos();
    if (widget()->isVisible() && (p.x() != Left() || p.y() != Top())) {
        TControl::setBounds(p.x(), p.y(), Width(), Height());
        wantedLeft_ = p.x();
        wantedTop_ = p.y();
    }
}

void TForm::placeOnShow()
{
    if (position_ != TPosition::poScreenCenter) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // On a 1920 x 1080 screen at 0, 0 a 308 x 227 form lands at left 806, top 426.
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
    // The place asked for, fitted to the screen as it is now.
    if (v) {
        setBounds(wantedLeft_, wantedTop_, Width(), Height());
        fitWhenFramed_ = widget()->frameGeometry() == widget()->geometry();
    }
    TControl::setVisible(v);
    widget()->setVisible(v);
    if (!v && releasedWhenHidden_) static_cast<FormWidget*>(widget())->release();
    // At first show the keyboard is on the first stop in view; later the window keeps it where it was.
    if (first) focusFirstStop();
    if (v) {
        widget()->move(Left(), Top());
        if (OnShow) runGuarded([this] { OnShow(this); });
    }
}

void TForm::focusFirstStop()
{
    for (TControl* c : tabControls_)
        if (c->canTakeFocus()) {
            c->widget()->setFocus(Qt::TabFocusReason);
            return;
        }
    TWinControl::focusFirstStop();
}

void TForm::doClose(TCloseAction& action)
{
    if (OnClose) OnClose(this, action);
}

void TForm::setModalResult(int r)
{
    modalResult_ = r;
    // Without a running loop the result is just stored, and ShowModal reads it later.
    if (auto* loop = static_cast<FormWidget*>(widget())->modalLoop; loop && r != mrNone) loop->quit();
}

void TForm::closeRequested()
{
    Close();
}

void TForm::Close()
{
    // OnClose is not asked here: ShowModal does that once its wait has ended.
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
    // Set before showing, as Qt does not apply a changed modality to a window already visible.
    w->setWindowModality(Qt::ApplicationModal);
    Show();
    for (;;) {
        if (modalHook) {
            modalHook(*this);
            if (modalResult_ == mrNone) modalResult_ = mrCancel;
        } else {
            QEventLoop loop;
            w->modalLoop = &loop;
            // OnShow may already have set a result, with no loop to quit then; starting one now
            // would wait for a second result.
            if (modalResult_ == mrNone && !(Application && Application->Terminated())) loop.exec();
            w->modalLoop = nullptr;
            if (modalResult_ == mrNone) modalResult_ = mrCancel;  // the program is ending
        }
        // The close event runs once the modal state has ended; it may still refuse.
        TCloseAction action = TCloseAction::caHide;
        modal_ = false;
        // If the handler throws, the action stays as it stood: caHide, unless already changed.
        runGuarded([&] { doClose(action); });
        // A refusal starts another round, except when the program is ending: the loop above would
        // no longer wait, and a handler that kept refusing would spin here.
        if (action != TCloseAction::caNone || (Application && Application->Terminated())) break;
        modal_ = true;
        modalResult_ = mrNone;
    }
    Hide();
    w->setWindowModality(Qt::NonModal);
    return modalResult_;
}

} // namespace platform
