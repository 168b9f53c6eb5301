#include "platform/controls/Button.h"

#include "platform/controls/EventRouting.h"
#include "platform/controls/Guard.h"
#include "platform/controls/KeyRepeat.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

namespace {

class ButtonWidget final : public QPushButton {
public:
    ButtonWidget(TButton& owner, QWidget* parent) : QPushButton(parent), owner_(owner)
    {
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this] { owner_.press(); });
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) return routeControlEvent(owner_, *this, e);
        return QPushButton::event(e);
    }
    // The button with the focus wears the classic default button's black frame, and so does the one
    // drawn as the default while the keyboard is on anything but another button.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QWidget* f = window()->focusWidget();
        const bool otherButton = f && f != this && f->inherits("QPushButton");
        if (hasFocus() || (owner_.DefaultLook() && !otherButton))
            option.features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
        p.drawControl(QStyle::CE_PushButton, option);
    }
    // A button with the focus takes Enter as a press, as Space, whether or not it is a default button.
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !isKeyRepeat(*e)) {
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }

private:
    TButton& owner_;
};

} // namespace

TButton::TButton(TWinControl* parent, std::string name) : TControl(parent, std::move(name))
{
    attachWidget(std::make_unique<ButtonWidget>(*this, parentWidget()));
    widget()->setFont(toQFont(Font()));
}

void TButton::setCaption(const std::string& c)
{
    caption_ = c;
    static_cast<QPushButton*>(widget())->setText(QString::fromStdString(c));
    updateAccessibleName();
}

void TButton::setDefaultLook(bool v)
{
    // Its frame follows the keyboard round the window.
    if (v && !defaultLook_) QObject::connect(qApp, &QApplication::focusChanged, widget(), [w = widget()] { w->update(); });
    defaultLook_ = v;
    widget()->update();
}

void TButton::press()
{
    if (OnClick) runGuarded([this] { OnClick(this); });
}

std::string TButton::accessibleText() const
{
    std::string s;
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == '&' && i + 1 < caption_.size()) ++i;
        s += caption_[i];
    }
    return s;
}

} // namespace platform
