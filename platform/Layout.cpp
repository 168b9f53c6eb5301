/*
 * Builds a window's controls from a table of rows. For each row, buildLayout looks up the parent
 * among the components already made, lets make construct the new one, stores its pointer through
 * the row, applies the row's properties and hands ownership to the ComponentSet. Once every row is
 * built, it sorts the controls that take the keyboard, joins key groups and links the tab chain.
 * Parents must therefore come before their children in the table.
 */
#include "platform/Layout.h"

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

#include <QWidget>

#include <algorithm>

namespace platform {

// Destroys the newest component first, so a control goes before the parent it was built on; the
// vector's own destructor promises no such order.
ComponentSet::~ComponentSet()
{
    while (!owned_.empty()) owned_.pop_back();
}

TKeyGroup& ComponentSet::keyGroup(const std::string& name)
{
    auto& g = keyGroups_[name];
    if (!g) g = std::make_unique<TKeyGroup>();
    return *g;
}

TObject* ComponentSet::find(const std::string& name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void ComponentSet::add(std::unique_ptr<TObject> c)
{
    // The name and raw pointer are recorded before the move empties c. A repeated name redirects
    // lookups to the newer component, while the older one stays owned.
    byName_[c->Name] = c.get();
    owned_.push_back(std::move(c));
}

namespace {

std::unique_ptr<TObject> make(const ControlRow& r, TWinControl* parent)
{
    switch (r.into.kind) {
    case Kind::Panel: {
        auto p = std::make_unique<TPanel>(parent, r.name);
        p->setBevels(r.bevelOuter, r.bevelInner);
        return p;
    }
    case Kind::Label: {
        auto l = std::make_unique<TLabel>(parent, r.name);
        l->setTransparent(r.transparent);
        l->setAutoSize(r.width == 0);
        return l;
    }
    case Kind::Edit: {
        auto e = std::make_unique<TEdit>(parent, r.name);
        e->setReadOnly(r.readOnly);
        e->setFlat(r.flat);
        e->setUpperCase(r.upperCase);
        e->setDragMode(r.dragAutomatic ? TDragMode::dmAutomatic : TDragMode::dmManual);
        e->setTabStop(r.tabOrder >= 0);
        return e;
    }
    case Kind::ListBox: {
        auto l = std::make_unique<TListBox>(parent, r.name);
        l->setTabStop(r.tabOrder >= 0);
        return l;
    }
    case Kind::SpeedButton: {
        auto b = std::make_unique<TSpeedButton>(parent, r.name);
        b->setFlat(r.flat);
        return b;
    }
    case Kind::Button: {
        auto b = std::make_unique<TButton>(parent, r.name);
        b->setTabStop(r.tabOrder >= 0);
        return b;
    }
    case Kind::RadioGroup: {
        auto g = std::make_unique<TRadioGroup>(parent, r.name);
        g->setTabStop(r.tabOrder >= 0);
        return g;
    }
    case Kind::Shape:
        return std::make_unique<TShape>(parent, r.name, r.shape);
    case Kind::Image: {
        auto i = std::make_unique<TImage>(parent, r.name);
        i->setAutoSize(r.autoSize);
        return i;
    }
    case Kind::Bevel: {
        auto b = std::make_unique<TBevel>(parent, r.name);
        // A bevel cannot be left without a cut here: bvNone, the row default, becomes bvLowered.
        b->setShape(r.bevelShape, r.bevelInner == TBevelCut::bvNone ? TBevelCut::bvLowered : r.bevelInner);
        return b;
    }
    case Kind::Timer: {
        auto t = std::make_unique<TTimer>(r.name, r.interval, false);
        return t;
    }
    case Kind::MediaPlayer:
        return std::make_unique<TMediaPlayer>(r.name);
    }
    // A new Kind needs its own case, because ComponentSet::add dereferences the result.
    return nullptr;
}

void apply(const ControlRow& r, TControl& c)
{
    if (r.fontName || r.fontHeight || r.bold || r.italic || r.fontColor != clDefault) {
        TFont f = c.Font();
        if (r.fontName) f.name = r.fontName;
        if (r.fontHeight) f.height = r.fontHeight;
        // Bold and italic are copied even when false, so a row that only changes the height also
        // clears a bold the control already had.
        f.bold = r.bold;
        f.italic = r.italic;
        if (r.fontColor != clDefault) f.color = r.fontColor;
        c.setFont(f);
    }
    if (auto* shape = dynamic_cast<TShape*>(&c)) {
        if (r.color != clDefault) shape->setBrushColor(r.color);
    } else if (r.color != clDefault) {
        c.setColor(r.color);
    } else if (c.Parent() && (dynamic_cast<TLabel*>(&c) || dynamic_cast<TPanel*>(&c))) {
        // Takes the parent's colour as it is now; a panel parent already has its own, since its
        // row was applied earlier.
        c.setColor(c.Parent()->Color());
    }
    if (auto* l = dynamic_cast<TLabel*>(&c)) {
        if (r.caption) l->setCaption(r.caption);
    }
    if (auto* b = dynamic_cast<TSpeedButton*>(&c)) {
        if (r.caption) b->setCaption(r.caption);
    }
    if (auto* b = dynamic_cast<TButton*>(&c)) {
        if (r.caption) b->setCaption(r.caption);
    }
    if (auto* g = dynamic_cast<TRadioGroup*>(&c)) {
        if (r.caption) g->setCaption(r.caption);
    }
    if (auto* i = dynamic_cast<TImage*>(&c)) {
        if (r.picture) i->Picture().LoadFromResource(r.picture);
    }
    if (r.hint) c.setHint(r.hint);
    if (r.spokenName) c.setSpokenName(r.spokenName);
    if (!r.announced) c.setAnnounced(false);
    if (auto* shape = dynamic_cast<TShape*>(&c); shape && r.speaksColor) shape->setSpeaksColor(true);
    c.setCursor(r.cursor);
    // A zero width or height means keep the current one, so this follows the font, caption and
    // picture, which may change the size. A row of width 0 and height 20 keeps the width and sets
    // the height.
    if (r.width || r.height || dynamic_cast<TLabel*>(&c) == nullptr)
        c.setBounds(r.left, r.top, r.width ? r.width : c.Width(), r.height ? r.height : c.Height());
    else
        c.setBounds(r.left, r.top, c.Width(), c.Height());
    if (auto* i = dynamic_cast<TImage*>(&c); i && r.autoSize) i->setAutoSize(true);
    c.setAlign(r.align);
    if (!r.enabled) c.setEnabled(false);
    c.setVisible(r.visible);
    c.setKeyAct(r.keyAct);
}

} // namespace

void buildLayout(TForm& form, std::span<const ControlRow> rows, ComponentSet& out)
{
    std::vector<std::pair<int, TControl*>> stops;
    std::vector<std::pair<const ControlRow*, TControl*>> keyStops;
    for (const ControlRow& r : rows) {
        TWinControl* parent = &form;
        if (r.parent) {
            // An unknown name and a component that is no TWinControl both give null here, as does
            // a parent listed further down the table.
            parent = dynamic_cast<TWinControl*>(out.find(r.parent));
            if (!parent) throw std::logic_error(std::string("layout row ") + r.name + " lies on no panel " + r.parent);
        }
        auto made = make(r, parent);
        r.into.store(form, made.get(), r.index);
        if (auto* c = dynamic_cast<TControl*>(made.get())) {
            apply(r, *c);
            // An explicit tab order wins: a control with both a tabOrder and a keyAct goes only
            // into stops.
            if (r.tabOrder >= 0) stops.emplace_back(r.tabOrder, c);
            else if (r.keyAct != TKeyAct::kaNone) keyStops.emplace_back(&r, c);
        } else if (auto* t = dynamic_cast<TTimer*>(made.get())) {
            t->setEnabled(r.enabled);
        }
        out.add(std::move(made));
    }
    // Stability keeps table order for equal numbers: 2, 0, 2 becomes 0, then the first 2, then the
    // second.
    std::stable_sort(stops.begin(), stops.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Reading order: row by row from the top, each row from the left.
    std::stable_sort(keyStops.begin(), keyStops.end(), [](auto& a, auto& b) {
        const TControl &x = *a.second, &y = *b.second;
        // Tops must match exactly to share a row: Top 10, Left 200 comes before Top 11, Left 5.
        return x.Top() != y.Top() ? x.Top() < y.Top() : x.Left() < y.Left();
    });
    for (auto& [r, c] : keyStops)
        if (r->keyGroup) c->joinKeyGroup(out.keyGroup(r->keyGroup));
    QWidget* prev = nullptr;
    // prev carries over between the two loops below, so the first key stop follows the last
    // numbered stop.
    auto chain = [&](TControl* c) {
        out.tabOrder.push_back(c);
        if (prev) QWidget::setTabOrder(prev, c->widget());
        prev = c->widget();
    };
    // Qt chains only widgets that take the focus: every stop takes it while the chain is made, and
    // then only where it can be seen.
    for (auto& [r, c] : keyStops) c->widget()->setFocusPolicy(Qt::TabFocus);
    for (auto& [order, c] : stops) chain(c);
    for (auto& [r, c] : keyStops) chain(c);
    for (auto& [r, c] : keyStops) c->updateTabStop();
    form.setTabControls(out.tabOrder);
}

} // namespace platform
