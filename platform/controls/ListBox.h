#pragma once
#include "platform/controls/Control.h"

#include <string>
#include <vector>

namespace platform {

// A single-selection list laid out in columns.
//
// The selected index is -1 or an item; the caret item follows every selection. Reading ItemIndex
// gives the caret item. Writing v: the selected index already → nothing; an item → selected, caret,
// scrolled into view; -1 → selection cleared, caret stays; anything else → refused. Writing never
// raises OnClick; the user's own choice with mouse or keys does.
class TListBox : public TWinControl {
public:
    TListBox(TWinControl* parent, std::string name);

    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return int(items_.size()); }

    int ItemIndex() const { return caret_; }
    void setItemIndex(int v);
    bool Selected(int i) const { return i == selected_ && i >= 0; }
    int selectedIndex() const { return selected_; }

    // Columns > 0 lays the items out side by side in columns Width - 2 pixels wide.
    void setColumns(int n);
    int Columns() const { return columns_; }
    int columnWidth() const;
    int ItemHeight() const { return itemHeight_; }
    void setItemHeight(int h) { itemHeight_ = h; invalidate(); }
    int TopIndex() const { return topIndex_; }
    int itemsPerColumn() const;
    int itemAt(int x, int y) const;  // -1 where there is none
    // Where item i lies within the list; false when it is scrolled out of view.
    bool itemInView(int i, int& x, int& y, int& width, int& height) const;

    // Platform side: the user's own handling.
    void userSelect(int item);
    enum class Key { Left, Right, Up, Down, Home, End, PageUp, PageDown };
    void userKey(Key k);

    void paint(QPainter& p) override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void mouseUp(TMouseButton button, TShiftState shift, int x, int y, bool inside) override;
    const char* accessibleRole() const override { return "list"; }
    std::string accessibleText() const override;

private:
    void select(int item);
    void scrollIntoView(int item);
    int visibleColumns() const;
    std::vector<std::string> items_;
    int selected_ = -1;
    int caret_ = 0;
    int topIndex_ = 0;
    int columns_ = 0;
    int itemHeight_ = 13;
};

} // namespace platform
