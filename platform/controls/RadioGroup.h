#pragma once
#include "platform/controls/Control.h"

#include <string>
#include <vector>

class QButtonGroup;

namespace platform {

// A framed group of radio buttons in one column, at most one chosen. The items
// share the height under the caption evenly. Mouse, Space and the arrow keys
// choose as on the desktop; every choice by the user raises OnClick, a choice
// written to ItemIndex none.
class TRadioGroup : public TWinControl {
public:
    TRadioGroup(TWinControl* parent, std::string name);

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& c);
    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& Items() const { return items_; }
    // -1: none chosen.
    int ItemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    void setBounds(int left, int top, int width, int height) override;

    // Platform side: the user chooses `item` (a click on it, or the keys).
    void userSelect(int item);
    // Where item `i` lies within the group.
    void itemBounds(int i, int& left, int& top, int& width, int& height) const;
    const char* accessibleRole() const override { return "grouping"; }
    std::string accessibleText() const override { return caption_; }

protected:
    void fontChanged() override;
    // The keyboard goes to the buttons, the group's widget passing it on.
    void applyFocusTaking(TFocusTaking t) override;

private:
    void arrange();
    std::string caption_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    QButtonGroup* group_ = nullptr;  // owned by the widget
};

} // namespace platform
