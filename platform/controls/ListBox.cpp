/*
 * Keeps a list of strings with at most one selected and paints it, as a single column of rows or
 * as columns filled top to bottom. Keys arrive through the widget at userKey and left presses at
 * mouseDown; both end in userSelect, which selects and then raises OnClick, while setItemIndex
 * changes the selection silently. Selection, caret and scroll position move together in select.
 * Scrolling, hit testing and painting all start from topIndex_ and use the same size helpers.
 */
#include "platform/controls/ListBox.h"

#include "platform/controls/Accessibility.h"

#include "platform/controls/ControlWidget.h"
#include "platform/drawing/BevelEdges.h"
#include "platform/drawing/FocusRect.h"
#include "platform/controls/Guard.h"

#include "platform/drawing/PixelPaint.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr int kBorder = 2;  // sunken 3-D edge

// The second reference holds the owner under its concrete type, since userKey belongs to TListBox.
class ListWidget final : public ControlWidget {
public:
    ListWidget(TListBox& owner, QWidget* parent) : ControlWidget(owner, parent), list_(owner) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        using K = TListBox::Key;
        switch (e->key()) {
        case Qt::Key_Left: list_.userKey(K::Left); break;
        case Qt::Key_Right: list_.userKey(K::Right); break;
        case Qt::Key_Up: list_.userKey(K::Up); break;
        case Qt::Key_Down: list_.userKey(K::Down); break;
        case Qt::Key_Home: list_.userKey(K::Home); break;
        case Qt::Key_End: list_.userKey(K::End); break;
        case Qt::Key_PageUp: list_.userKey(K::PageUp); break;
        case Qt::Key_PageDown: list_.userKey(K::PageDown); break;
        // Returns before accept(), so the base class alone decides what becomes of keys the list
        // does not use.
        default: ControlWidget::keyPressEvent(e); return;
        }
        e->accept();
    }

private:
    TListBox& list_;
};

} // namespace

TListBox::TListBox(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name))
{
    setColor(clWhite);
    attachWidget(std::make_unique<ListWidget>(*this, parentWidget()));
}

void TListBox::setItems(std::vector<std::string> items)
{
    // Old indexes mean nothing in the new list, so all three start over. The caret is 0 even when
    // the list is empty, and ItemIndex() then returns 0.
    items_ = std::move(items);
    selected_ = -1;
    caret_ = 0;
    topIndex_ = 0;
    invalidate();
}

void TListBox::setItemIndex(int v)
{
    if (v == selected_) return;
    if (v >= 0 && v < Count()) {
        select(v);
    } else if (v == -1) {
        const int before = std::exchange(selected_, -1);
        updateAccessibleName();
        listSelectionMoved(widget(), before, -1);
        invalidate();
    }
}

void TListBox::select(int item)
{
    // Does no range check: both callers have already made sure the item exists. The old index is
    // kept because the notification needs both ends of the move.
    const int before = std::exchange(selected_, item);
    caret_ = item;
    scrollIntoView(item);
    updateAccessibleName();
    // A click on the item already selected also gets here, and must not be announced as a move.
    if (before != item) listSelectionMoved(widget(), before, item);
    invalidate();
}

void TListBox::setColumns(int n)
{
    columns_ = n;
    // The new layout can put the caret item out of view.
    scrollIntoView(caret_);
    invalidate();
}

int TListBox::columnWidth() const
{
    return columns_ > 0 ? Width() - 2 : Width() - 2 * kBorder;
}

int TListBox::itemsPerColumn() const
{
    // Only whole rows count: a height of 100 leaves 96 inside, which is 7 rows of 13 with 5 pixels
    // over. The result is at least 1, so callers can divide by it.
    const int h = std::max(0, Height() - 2 * kBorder) / std::max(1, itemHeight_);
    return std::max(1, h);
}

int TListBox::visibleColumns() const
{
    const int client = Width() - 2 * kBorder;
    // With columns on, one column is wider than the inside: at width 100 it is 96 / 98, which
    // gives 0 and is raised to 1.
    return std::max(1, client / std::max(1, columnWidth()));
}

void TListBox::scrollIntoView(int item)
{
    if (item < 0 || item >= Count()) return;
    if (columns_ > 0) {
        const int per = itemsPerColumn();
        const int col = item / per;
        const int topCol = topIndex_ / per;
        // Scrolls by whole columns, so the top item is a column's first. With 7 per column and one
        // visible, item 16 is in column 2 and the top becomes 14.
        if (col < topCol) topIndex_ = col * per;
        else if (col >= topCol + visibleColumns()) topIndex_ = (col - visibleColumns() + 1) * per;
    } else {
        const int rows = itemsPerColumn();
        // Moves just far enough: with 7 rows from item 0, item 9 makes the top 3, and 3 to 9 show.
        if (item < topIndex_) topIndex_ = item;
        else if (item >= topIndex_ + rows) topIndex_ = item - rows + 1;
    }
}

int TListBox::itemAt(int x, int y) const
{
    x -= kBorder;
    y -= kBorder;
    // Must come before the divisions, which round toward zero: -1 / 13 would pass for row 0.
    if (x < 0 || y < 0 || x >= Width() - 2 * kBorder || y >= Height() - 2 * kBorder) return -1;
    const int row = y / std::max(1, itemHeight_);
    int i;
    if (columns_ > 0) {
        const int per = itemsPerColumn();
        // The strip under the last whole row belongs to no item; without this, row 7 of 7 would
        // name the next column's first item.
        if (row >= per) return -1;
        i = topIndex_ + (x / std::max(1, columnWidth())) * per + row;
    } else {
        i = topIndex_ + row;
    }
    return i < Count() ? i : -1;
}

// The out parameters are written only when the result is true. With 7 per column and top 7, item 9
// is row 2 of the first column, at y = 2 + 2 * 13 = 28.
bool TListBox::itemInView(int i, int& x, int& y, int& width, int& height) const
{
    if (i < topIndex_ || i >= Count()) return false;
    const int per = itemsPerColumn();
    const int rel = i - topIndex_;
    const bool columns = columns_ > 0;
    if (columns ? rel / per >= visibleColumns() : rel >= per) return false;
    x = kBorder + (columns ? (rel / per) * columnWidth() : 0);
    y = kBorder + (columns ? rel % per : rel) * itemHeight_;
    width = columnWidth();
    height = itemHeight_;
    return true;
}

void TListBox::userSelect(int item)
{
    if (item < 0 || item >= Count()) return;
    select(item);
    // Raised after the selection is stored, so the handler reads the new item. Clicking the
    // selected item again raises it too.
    if (OnClick) runGuarded([this] { OnClick(this); });
}

void TListBox::userKey(Key k)
{
    // std::clamp below needs an upper bound not under 0, and an empty list would give -1.
    if (Count() == 0) return;
    const int per = columns_ > 0 ? itemsPerColumn() : 1;
    const int page = columns_ > 0 ? visibleColumns() * per : itemsPerColumn();
    // Steps start from the caret, which survives a cleared selection: with the caret at 4, Down
    // then chooses 5.
    int target = caret_;
    switch (k) {
    case Key::Left: target -= per; break;
    case Key::Right: target += per; break;
    case Key::Up: target -= 1; break;
    case Key::Down: target += 1; break;
    case Key::Home: target = 0; break;
    case Key::End: target = Count() - 1; break;
    case Key::PageUp: target -= page; break;
    case Key::PageDown: target += page; break;
    }
    target = std::clamp(target, 0, Count() - 1);
    // The keys report a change only when the selection really moves.
    if (target == selected_) return;
    userSelect(target);
}

void TListBox::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    setFocus();
    if (button == TMouseButton::mbLeft) {
        const int i = itemAt(x, y);
        if (i >= 0) userSelect(i);
    }
    // Called last, so a left press has already selected its item and run OnClick.
    TControl::mouseDown(button, shift, x, y);
}

void TListBox::mouseUp(TMouseButton button, TShiftState shift, int x, int y, bool)
{
    // A click was already reported on the press, as the list itself does.
    if (OnMouseUp) runGuarded([&] { OnMouseUp(this, button, shift, x, y); });
}

std::string TListBox::accessibleText() const
{
    // The test also keeps -1 from turning into a huge index.
    return selected_ >= 0 ? items_[std::size_t(selected_)] : std::string();
}

void TListBox::paint(QPainter& p)
{
    const int w = Width(), h = Height();
    drawSunkenEdge(p, QRect(0, 0, w, h));

    const QRect client(kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder);
    p.fillRect(client, toQColor(Color()));
    // Keeps the sunken edge whole: a column is wider than the inside, and one column past the
    // visible ones is drawn as well.
    p.setClipRect(client);
    p.setFont(toQFont(Font()));
    const int per = itemsPerColumn();
    const int colW = columnWidth();
    const int shown = columns_ > 0 ? (visibleColumns() + 1) * per : per;
    // Stays empty, and no ring is drawn, unless the caret item is painted while the widget has
    // focus.
    QRect focus;
    for (int i = topIndex_; i < Count() && i < topIndex_ + shown; ++i) {
        const int rel = i - topIndex_;
        const int x = kBorder + (columns_ > 0 ? (rel / per) * colW : 0);
        const int y = kBorder + (columns_ > 0 ? rel % per : rel) * itemHeight_;
        const QRect r(x, y, colW, itemHeight_);
        if (Selected(i)) {
            p.fillRect(r, QColor(0, 0, 128));
            p.setPen(Qt::white);
        } else {
            p.setPen(toQColor(Font().color));
        }
        p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromStdString(items_[std::size_t(i)]));
        if (i == caret_ && widget()->hasFocus()) focus = r & client;
    }
    // Round the part of the caret item in view, outside the clip: a scaled clip can shave off an edge.
    if (!focus.isEmpty()) {
        p.setClipping(false);
        drawFocusRect(p, focus, Selected(caret_) ? Qt::white : Qt::black);
    }
}

} // namespace platform
