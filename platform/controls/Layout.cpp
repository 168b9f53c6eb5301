#include "platform/controls/Layout.h"

#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace platform::detail {

void refuse(const char* row, const char* why)
{
    throw std::logic_error(std::string("layout row ") + row + ": " + why);
}

void TabStops::add(TControl& c, int tabOrder, TKeyAct act, const char* keyGroup)
{
    if (tabOrder >= 0) numbered_.emplace_back(tabOrder, &c);
    else if (act != TKeyAct::kaNone) acting_.emplace_back(&c, keyGroup);
}

void TabStops::chain(TForm& form)
{
    std::stable_sort(numbered_.begin(), numbered_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Reading order: row by row from the top, each row from the left.
    std::stable_sort(acting_.begin(), acting_.end(), [](auto& a, auto& b) {
        const TControl &x = *a.first, &y = *b.first;
        return x.Top() != y.Top() ? x.Top() < y.Top() : x.Left() < y.Left();
    });
    for (auto& [c, group] : acting_)
        if (group) c->joinKeyGroup(form.components().keyGroup(group));
    std::vector<TControl*> order;
    QWidget* prev = nullptr;
    auto link = [&](TControl* c) {
        order.push_back(c);
        if (prev) QWidget::setTabOrder(prev, c->widget());
        prev = c->widget();
    };
    // Qt chains only widgets that take the focus: every stop takes it while the chain is made, and
    // then only where it can be seen.
    for (auto& [n, c] : numbered_) c->applyFocusTaking(c->focusTaking());
    for (auto& [c, group] : acting_) c->applyFocusTaking(c->focusTaking());
    for (auto& [n, c] : numbered_) link(c);
    for (auto& [c, group] : acting_) link(c);
    for (auto& [n, c] : numbered_) c->updateTabStop();
    for (auto& [c, group] : acting_) c->updateTabStop();
    form.setTabControls(std::move(order));
}

} // namespace platform::detail

namespace platform::detail {

void Labels::add(TControl& c, const char* names)
{
    made_.push_back(&c);
    if (names) labels_.emplace_back(&c, names);
}

void Labels::link()
{
    for (auto& [label, names] : labels_) {
        auto target = std::find_if(made_.begin(), made_.end(), [n = names](TControl* c) { return c->Name == n; });
        if (target == made_.end()) refuse(label->Name.c_str(), "it labels no row of that name");
        label->setLabelFor(**target);
    }
}

} // namespace platform::detail
