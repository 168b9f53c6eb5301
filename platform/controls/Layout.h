#pragma once
// A window's controls as one table of rows, built in order (later rows lie on top).
#include "platform/controls/Bevel.h"
#include "platform/core/Color.h"
#include "platform/controls/Control.h"
#include "platform/core/Object.h"
#include "platform/controls/Shape.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class TForm;
class TPanel;
class TBevel;
class TLabel;
class TEdit;
class TListBox;
class TSpeedButton;
class TButton;
class TImage;
class TTimer;
class TMediaPlayer;
class TRadioGroup;

enum class Kind { Panel, Label, Edit, ListBox, SpeedButton, Button, Shape, Image, Bevel, Timer, MediaPlayer, RadioGroup };

// The kind of component a window member of type T* holds; a member of any other type does not compile.
template <class T> struct KindOf;
#define TALVERO_KIND(Type, k) \
    template <> struct KindOf<Type> { static constexpr Kind value = Kind::k; };
TALVERO_KIND(TPanel, Panel)
TALVERO_KIND(TLabel, Label)
TALVERO_KIND(TEdit, Edit)
TALVERO_KIND(TListBox, ListBox)
TALVERO_KIND(TSpeedButton, SpeedButton)
TALVERO_KIND(TButton, Button)
TALVERO_KIND(TShape, Shape)
TALVERO_KIND(TImage, Image)
TALVERO_KIND(TBevel, Bevel)
TALVERO_KIND(TTimer, Timer)
TALVERO_KIND(TMediaPlayer, MediaPlayer)
TALVERO_KIND(TRadioGroup, RadioGroup)
#undef TALVERO_KIND

// The window member a row fills, and so the kind of component the row makes.
struct MemberSlot {
    Kind kind;
    void (*store)(TForm& form, TObject* made, std::size_t index);
};

namespace detail {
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
} // namespace detail

// `into<&TForm2::Shape13>()`: the row's component is stored in Form2's Shape13. For an array member
// the row's `index` picks the element.
template <auto Member>
constexpr MemberSlot into()
{
    using M = detail::MemberOf<decltype(Member)>;
    return {KindOf<typename M::Type>::value, [](TForm& form, TObject* made, std::size_t index) {
                M::store(static_cast<typename M::Form&>(form), Member, static_cast<typename M::Type*>(made), index);
            }};
}

// A row's first two fields from the member alone: `{TALVERO_MEMBER(TForm2, Shape13), .left = ...}`.
#define TALVERO_MEMBER(Form, member) .name = #member, .into = ::platform::into<&Form::member>()

inline constexpr TColor clDefault = 0x1FFFFFFF;  // keep the kind's own colour

struct ControlRow {
    const char* name;
    MemberSlot into;
    std::size_t index = 0;            // the element of an array member
    int left = 0, top = 0, width = 0, height = 0;
    const char* parent = nullptr;     // a panel of the same table; none: the window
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
};

// The components a table made; the window owns them. They die newest first, so a control
// always goes before the panel it lies on.
class ComponentSet {
public:
    ComponentSet() = default;
    ~ComponentSet();
    ComponentSet(const ComponentSet&) = delete;
    ComponentSet& operator=(const ComponentSet&) = delete;

    TObject* find(const std::string& name) const;
    void add(std::unique_ptr<TObject> c);
    // Controls that take the keyboard focus, in tab order.
    std::vector<TControl*> tabOrder;
    // The group of that name, made on first asking.
    TKeyGroup& keyGroup(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<TKeyGroup>> keyGroups_;
    std::vector<std::unique_ptr<TObject>> owned_;
    std::map<std::string, TObject*> byName_;
};

// Makes every row's component, stores it in the row's member of `form`, and gives `out` its ownership.
void buildLayout(TForm& form, std::span<const ControlRow> rows, ComponentSet& out);

} // namespace platform
