#pragma once
// A window's controls as one table of rows, built in order (later rows lie on top). A row names its
// member, its parent and its handlers as members of the window's class, so a wrong name does not
// compile; the member's type decides the kind of component the row makes.
#include "platform/controls/Bevel.h"
#include "platform/controls/Button.h"
#include "platform/core/Color.h"
#include "platform/controls/Control.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/core/Object.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Shape.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Translation.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Handlers as the window's class declares them (`&TForm2::Shape13MouseUp`).
template <class F> using NotifyHandler = void (F::*)(TObject* Sender);
template <class F> using MouseHandler = void (F::*)(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
template <class F> using MouseMoveHandler = void (F::*)(TObject* Sender, TShiftState Shift, int X, int Y);
template <class F> using KeyPressHandler = void (F::*)(TObject* Sender, char& Key);
template <class F> using CloseHandler = void (F::*)(TObject* Sender, TCloseAction& Action);

// A click handler shared by the elements of an array member: it also takes the element's number,
// counted from 1 as controls are (`ImageNClick(Sender, N)` for `Image[N - 1]`).
template <class F> using NumberedHandler = void (F::*)(TObject* Sender, int N);

template <class F> struct ControlRow;

namespace detail {

// A row's component as made: its owner, and the control it is when it is one.
struct Made {
    std::unique_ptr<TObject> owned;
    TControl* control = nullptr;
};

template <class M> struct MemberOf;
template <class F, class T> struct MemberOf<T* F::*> {
    using Form = F;
    using Type = T;
    static void store(F& form, T* F::*m, T* made, std::size_t) { form.*m = made; }
};
template <class F, class T, std::size_t N> struct MemberOf<std::array<T*, N> F::*> {
    using Form = F;
    using Type = T;
    static void store(F& form, std::array<T*, N> F::*m, T* made, std::size_t i) { (form.*m).at(i) = made; }
};

template <auto Member> using FormOf = typename MemberOf<decltype(Member)>::Form;

template <auto Member>
Made makeInto(FormOf<Member>& form, const ControlRow<FormOf<Member>>& r, TWinControl* parent);

} // namespace detail

// The window member a row fills, and so the kind of component the row makes.
template <class F> struct MemberSlot {
    detail::Made (*make)(F& form, const ControlRow<F>& row, TWinControl* parent) = nullptr;
};

// `into<&TForm2::Shape13>()`: the row's component is a TShape, stored in Form2's Shape13. For an array
// member the row's `index` picks the element.
template <auto Member>
constexpr MemberSlot<detail::FormOf<Member>> into()
{
    return {&detail::makeInto<Member>};
}

// A row's first two fields from the member alone: `{TALVERO_MEMBER(TForm2, Shape13), .left = ...}`.
#define TALVERO_MEMBER(Form, member) .name = #member, .into = ::platform::into<&Form::member>()
// The same for element i of an array member, under a control name of its own:
// `{TALVERO_ELEMENT(TForm3, Address, 0, Label14), .left = ...}`.
#define TALVERO_ELEMENT(Form, array, i, member) \
    .name = #member, .into = ::platform::into<&Form::array>(), .index = (i)

inline constexpr TColor clDefault = 0x1FFFFFFF;  // keep the kind's own colour

template <class F> struct ControlRow {
    const char* name;
    MemberSlot<F> into;
    std::size_t index = 0;            // the element of an array member
    int left = 0, top = 0, width = 0, height = 0;
    TPanel* F::*parent = nullptr;     // a panel of an earlier row; none: the window
    const char* caption = nullptr;    // label, button and radio group caption
    const char* hint = nullptr;
    TColor color = clDefault;         // brush of a shape, background of the rest
    TColor fontColor = clDefault;
    const char* fontName = nullptr;   // none: the parent's font
    int fontHeight = 0;
    bool bold = false, italic = false;
    TShapeType shape = TShapeType::stRectangle;
    TCursor cursor = TCursor::crDefault;
    bool visible = true;
    bool transparent = false;         // label without background
    bool autoSize = false;            // image takes its picture's size
    bool flat = false;
    bool readOnly = false;
    bool upperCase = false;
    bool dragAutomatic = false;
    int tabOrder = -1;                // -1: takes no keyboard focus
    TAlign align = TAlign::alNone;
    const char* picture = nullptr;    // built-in picture file
    TBevelCut bevelOuter = TBevelCut::bvNone, bevelInner = TBevelCut::bvNone;
    TBevelShape bevelShape = TBevelShape::bsBox;
    unsigned interval = 1000;         // timers
    bool enabled = true;              // timers, and controls that start disabled
    // The gesture Enter and Space stand for; such a control is a tab stop after the numbered ones,
    // in reading order, while it can be seen.
    TKeyAct keyAct = TKeyAct::kaNone;
    const char* keyGroup = nullptr;   // rows of one group share a tab stop; the arrows move among them
    const char* spokenName = nullptr; // a screen reader's name for a control without a fitting hint
    bool announced = true;            // false: decoration or never shown, left out for a screen reader
    bool speaksColor = false;         // a lamp read as its hint and its colour
    // The control's events and their handlers. An event its kind does not have stops the building.
    NotifyHandler<F> onClick = nullptr;
    NumberedHandler<F> onClickN = nullptr;
    NotifyHandler<F> onDblClick = nullptr;
    MouseHandler<F> onMouseUp = nullptr;
    MouseMoveHandler<F> onMouseMove = nullptr;
    KeyPressHandler<F> onKeyPress = nullptr;
    NotifyHandler<F> onTimer = nullptr;
};

// A window's table: its controls' rows and the window's own events.
template <class F> struct FormLayout {
    std::span<const ControlRow<F>> rows;
    NotifyHandler<F> onCreate = nullptr;
    NotifyHandler<F> onShow = nullptr;
    CloseHandler<F> onClose = nullptr;
    MouseMoveHandler<F> onMouseMove = nullptr;
};

namespace detail {

[[noreturn]] void refuse(const char* row, const char* why);

// The tab stops as the rows give them: the numbered ones in their order, then the controls with a
// key act in reading order.
class TabStops {
public:
    void add(TControl& c, int tabOrder, TKeyAct act, const char* keyGroup);
    void chain(TForm& form);

private:
    std::vector<std::pair<int, TControl*>> numbered_;
    std::vector<std::pair<TControl*, const char*>> acting_;
};

// The event's handler, run on `form`.
template <class F, class... A>
auto call(F& form, void (F::*handler)(A...))
{
    return [&form, handler](A... a) { (form.*handler)(a...); };
}

// A member's type, to pick its kind's `create`; a member of a type with none does not compile.
template <class T> struct Kind {};

// Each kind's constructor and the settings that are its alone.
template <class R> auto create(Kind<TPanel>, const R& r, TWinControl* parent)
{
    auto p = std::make_unique<TPanel>(parent, r.name);
    p->setBevels(r.bevelOuter, r.bevelInner);
    return p;
}
template <class R> auto create(Kind<TLabel>, const R& r, TWinControl* parent)
{
    auto l = std::make_unique<TLabel>(parent, r.name);
    l->setTransparent(r.transparent);
    l->setAutoSize(r.width == 0);
    return l;
}
template <class R> auto create(Kind<TEdit>, const R& r, TWinControl* parent)
{
    auto e = std::make_unique<TEdit>(parent, r.name);
    e->setReadOnly(r.readOnly);
    e->setUpperCase(r.upperCase);
    e->setDragMode(r.dragAutomatic ? TDragMode::dmAutomatic : TDragMode::dmManual);
    return e;
}
template <class R> auto create(Kind<TListBox>, const R& r, TWinControl* parent)
{
    return std::make_unique<TListBox>(parent, r.name);
}
template <class R> auto create(Kind<TSpeedButton>, const R& r, TWinControl* parent)
{
    return std::make_unique<TSpeedButton>(parent, r.name);
}
template <class R> auto create(Kind<TButton>, const R& r, TWinControl* parent)
{
    return std::make_unique<TButton>(parent, r.name);
}
template <class R> auto create(Kind<TRadioGroup>, const R& r, TWinControl* parent)
{
    return std::make_unique<TRadioGroup>(parent, r.name);
}
template <class R> auto create(Kind<TShape>, const R& r, TWinControl* parent)
{
    return std::make_unique<TShape>(parent, r.name, r.shape);
}
template <class R> auto create(Kind<TImage>, const R& r, TWinControl* parent)
{
    auto i = std::make_unique<TImage>(parent, r.name);
    i->setAutoSize(r.autoSize);
    return i;
}
template <class R> auto create(Kind<TBevel>, const R& r, TWinControl* parent)
{
    auto b = std::make_unique<TBevel>(parent, r.name);
    b->setShape(r.bevelShape, r.bevelInner == TBevelCut::bvNone ? TBevelCut::bvLowered : r.bevelInner);
    return b;
}
template <class R> auto create(Kind<TTimer>, const R& r, TWinControl*)
{
    auto t = std::make_unique<TTimer>(r.name, r.interval, false);
    t->setEnabled(r.enabled);
    return t;
}
template <class R> auto create(Kind<TMediaPlayer>, const R& r, TWinControl*)
{
    return std::make_unique<TMediaPlayer>(r.name);
}

// What every kind that has the setting takes from its row as soon as it is made.
template <class T, class R> void equip(T& kind, const R& r)
{
    if constexpr (requires { kind.setFlat(true); }) kind.setFlat(r.flat);
    if constexpr (requires { kind.setTabStop(true); }) kind.setTabStop(r.tabOrder >= 0);
}

// A shape's colour is its brush; labels and panels show their parent's background unless given their own.
template <class R> void colour(TControl& c, const R& r)
{
    if (r.color != clDefault) c.setColor(r.color);
}
template <class R> void colour(TShape& s, const R& r)
{
    if (r.color != clDefault) s.setBrushColor(r.color);
}
template <class R> void colourOrParents(TControl& c, const R& r)
{
    if (r.color != clDefault) c.setColor(r.color);
    else if (c.Parent()) c.setColor(c.Parent()->Color());
}
template <class R> void colour(TLabel& l, const R& r) { colourOrParents(l, r); }
template <class R> void colour(TPanel& p, const R& r) { colourOrParents(p, r); }

template <class R> void picture(TControl&, const R&) {}
template <class R> void picture(TImage& i, const R& r)
{
    if (r.picture) i.Picture().LoadFromResource(pictureInLanguage(r.picture));
}

// An auto-sized image keeps its picture's size over the row's.
template <class R> void settle(TControl&, const R&) {}
template <class R> void settle(TImage& i, const R& r)
{
    if (r.autoSize) i.setAutoSize(true);
}

// A text of the window's table in the user's language, under the window's class: F::tr, which
// TALVERO_TRANSLATED gives it. A window without one shows its texts as written.
template <class F> std::string windowText(const char* text)
{
    if constexpr (requires { F::tr(text); }) return F::tr(text);
    else return text;
}

// What a control takes from its row, in this order: the font before the caption it measures, the
// caption and picture before the bounds that an auto-sized label or image keeps.
template <class F, class T>
void dress(T& kind, const ControlRow<F>& r)
{
    TControl& c = kind;
    if (r.fontName || r.fontHeight || r.bold || r.italic || r.fontColor != clDefault) {
        TFont f = c.Font();
        if (r.fontName) f.name = r.fontName;
        if (r.fontHeight) f.height = r.fontHeight;
        f.bold = r.bold;
        f.italic = r.italic;
        if (r.fontColor != clDefault) f.color = r.fontColor;
        c.setFont(f);
    }
    colour(kind, r);
    if constexpr (requires { kind.setCaption(r.caption); })
        if (r.caption) kind.setCaption(windowText<F>(r.caption));
    picture(kind, r);
    if (r.hint) c.setHint(windowText<F>(r.hint));
    if (r.spokenName) c.setSpokenName(windowText<F>(r.spokenName));
    if (!r.announced) c.setAnnounced(false);
    if constexpr (requires { kind.setSpeaksColor(true); })
        if (r.speaksColor) kind.setSpeaksColor(true);
    c.setCursor(r.cursor);
    c.setBounds(r.left, r.top, r.width ? r.width : c.Width(), r.height ? r.height : c.Height());
    settle(kind, r);
    c.setAlign(r.align);
    if (!r.enabled) c.setEnabled(false);
    c.setVisible(r.visible);
    c.setKeyAct(r.keyAct);
}

// The row's handlers onto the events of its kind.
template <class T, class F>
void bind(T& kind, const ControlRow<F>& r, F& form)
{
    if constexpr (std::is_base_of_v<TControl, T>) {
        TControl& c = kind;
        if (r.onClick) c.OnClick = call(form, r.onClick);
        if (r.onClickN) c.OnClick = [&form, h = r.onClickN, n = int(r.index) + 1](TObject* s) { (form.*h)(s, n); };
        if (r.onDblClick) c.OnDblClick = call(form, r.onDblClick);
        if (r.onMouseUp) c.OnMouseUp = call(form, r.onMouseUp);
        if (r.onMouseMove) c.OnMouseMove = call(form, r.onMouseMove);
    } else if (r.onClick || r.onClickN || r.onDblClick || r.onMouseUp || r.onMouseMove) {
        refuse(r.name, "its kind has no mouse events");
    }
    if constexpr (requires { kind.OnKeyPress; }) {
        if (r.onKeyPress) kind.OnKeyPress = call(form, r.onKeyPress);
    } else if (r.onKeyPress) {
        refuse(r.name, "its kind has no key press event");
    }
    if constexpr (requires { kind.OnTimer; }) {
        if (r.onTimer) kind.OnTimer = call(form, r.onTimer);
    } else if (r.onTimer) {
        refuse(r.name, "its kind has no timer event");
    }
}

template <auto Member>
Made makeInto(FormOf<Member>& form, const ControlRow<FormOf<Member>>& r, TWinControl* parent)
{
    using M = MemberOf<decltype(Member)>;
    using T = typename M::Type;
    std::unique_ptr<T> made = create(Kind<T>{}, r, parent);
    equip(*made, r);
    M::store(form, Member, made.get(), r.index);
    TControl* control = nullptr;
    if constexpr (std::is_base_of_v<TControl, T>) {
        dress(*made, r);
        control = made.get();
    }
    bind(*made, r, form);
    return {std::move(made), control};
}

} // namespace detail

// Makes every row's component, stores it in the row's member of `form`, gives the window its
// ownership and binds the handlers of the controls and of the window itself. The window's own
// caption and hint, as its FormSpec gives them, become the user's language's too.
template <class F>
void buildLayout(F& form, const FormLayout<F>& layout)
{
    form.setCaption(detail::windowText<F>(form.Caption().c_str()));
    if (!form.Hint().empty()) form.setHint(detail::windowText<F>(form.Hint().c_str()));
    detail::TabStops stops;
    for (const ControlRow<F>& r : layout.rows) {
        TWinControl* parent = &form;
        if (r.parent && !(parent = form.*r.parent)) detail::refuse(r.name, "its panel is not made yet");
        detail::Made made = r.into.make(form, r, parent);
        if (made.control) stops.add(*made.control, r.tabOrder, r.keyAct, r.keyGroup);
        form.components().add(std::move(made.owned));
    }
    stops.chain(form);
    if (layout.onCreate) form.OnCreate = detail::call(form, layout.onCreate);
    if (layout.onShow) form.OnShow = detail::call(form, layout.onShow);
    if (layout.onClose) form.OnClose = detail::call(form, layout.onClose);
    if (layout.onMouseMove) form.OnMouseMove = detail::call(form, layout.onMouseMove);
}

} // namespace platform
