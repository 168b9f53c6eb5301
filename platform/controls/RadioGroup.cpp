#include "platform/controls/RadioGroup.h"

#include "platform/controls/EventRouting.h"
#include "platform/controls/Guard.h"
#include "platform/drawing/PixelPaint.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>

namespace platform {

namespace {

// Drawn as the classic desktop draws a group: an etched frame whose top runs
// through the middle of the caption, the caption at 8 pixels from the left with
// the line stopping short of it on either side.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;

class RadioGroupWidget final : public QGroupBox {
public:
    RadioGroupWidget(TRadioGroup& owner, QWidget* parent) : QGroupBox(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int top = fm.height() / 2;
        // Lines of whole 96-dpi pixels, even on a scaled screen.
        pixelFrame(p, QRect(QPoint(1, top + 1), QPoint(width() - 1, height() - 1)), Qt::white);
        pixelFrame(p, QRect(QPoint(0, top), QPoint(width() - 2, height() - 2)), toQColor(kShadowGray));
        if (title().isEmpty()) return;
        const QRect text(kCaptionLeft, 0, fm.horizontalAdvance(title()), fm.height());
        p.fillRect(text.adjusted(-kCaptionGap, 0, kCaptionGap, 0), toQColor(owner_.Color()));
        p.setPen(isEnabled() ? Qt::black : toQColor(kShadowGray));
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, title());
    }

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) return routeControlEvent(owner_, *this, e);
        return QGroupBox::event(e);
    }

private:
    TRadioGroup& owner_;
};

// The arrows go round the items, choosing the one they move to, as the classic group does,
// whether or not one was chosen before.
class RadioItem final : public QRadioButton {
public:
    RadioItem(TRadioGroup& owner, int index, const QString& text, QWidget* parent)
        : QRadioButton(text, parent), owner_(owner), index_(index) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const int count = int(owner_.Items().size());
        int step = 0;
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Right) step = 1;
            if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Left) step = -1;
        }
        if (step == 0 || count == 0) {
            QRadioButton::keyPressEvent(e);
            return;
        }
        const int next = (index_ + step + count) % count;
        owner_.userSelect(next);
        if (QAbstractButton* item = group() ? group()->button(next) : nullptr) item->setFocus(Qt::TabFocusReason);
        e->accept();
    }

private:
    TRadioGroup& owner_;
    int index_;
};

} // namespace

TRadioGroup::TRadioGroup(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name))
{
    auto w = std::make_unique<RadioGroupWidget>(*this, parentWidget());
    w->setFont(toQFont(Font()));
    group_ = new QButtonGroup(w.get());
    group_->setExclusive(true);
    // Clicks and Space come here; the arrows choose through RadioItem.
    QObject::connect(group_, &QButtonGroup::idClicked, w.get(), [this](int id) { userSelect(id); });
    attachWidget(std::move(w));
}

void TRadioGroup::setCaption(const std::string& c)
{
    caption_ = c;
    static_cast<QGroupBox*>(widget())->setTitle(QString::fromStdString(c));
    updateAccessibleName();
}

void TRadioGroup::setItems(std::vector<std::string> items)
{
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = std::move(items);
    itemIndex_ = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto* b = new RadioItem(*this, int(i), QString::fromStdString(items_[i]), widget());
        group_->addButton(b, int(i));
        b->show();
    }
    if (!group_->buttons().isEmpty()) widget()->setFocusProxy(group_->button(0));
    arrange();
    updateTabStop();
}

void TRadioGroup::setItemIndex(int i)
{
    if (i < -1 || i >= int(items_.size())) return;
    itemIndex_ = i;
    if (i >= 0) {
        group_->button(i)->setChecked(true);
        widget()->setFocusProxy(group_->button(i));
    } else if (QAbstractButton* b = group_->checkedButton()) {
        // An exclusive group will not uncheck its last button by itself.
        group_->setExclusive(false);
        b->setChecked(false);
        group_->setExclusive(true);
    }
}

void TRadioGroup::applyFocusTaking(TFocusTaking t)
{
    for (QAbstractButton* b : group_->buttons()) b->setFocusPolicy(t == TFocusTaking::ftNone ? Qt::NoFocus : Qt::StrongFocus);
}

void TRadioGroup::userSelect(int item)
{
    if (item < 0 || item >= int(items_.size())) return;
    setItemIndex(item);
    if (OnClick) runGuarded([this] { OnClick(this); });
}

// The caption's line on top, then one equal row per item, the rows' remainder split above and below.
void TRadioGroup::itemBounds(int i, int& left, int& top, int& width, int& height) const
{
    const int lineHeight = QFontMetrics(toQFont(Font())).height();
    const int count = std::max<int>(1, int(items_.size()));
    const int room = Height() - lineHeight - 5;
    left = 8;
    width = Width() - 10;
    height = room / count;
    top = lineHeight + 1 + (room % count) / 2 + i * height;
}

void TRadioGroup::arrange()
{
    const QList<QAbstractButton*> buttons = group_->buttons();
    for (int i = 0; i < int(buttons.size()); ++i) {
        int l, t, w, h;
        itemBounds(i, l, t, w, h);
        group_->button(i)->setGeometry(l, t, w, h);
    }
}

void TRadioGroup::setBounds(int left, int top, int width, int height)
{
    TWinControl::setBounds(left, top, width, height);
    arrange();
}

void TRadioGroup::fontChanged()
{
    widget()->setFont(toQFont(Font()));
    arrange();
}

} // namespace platform
