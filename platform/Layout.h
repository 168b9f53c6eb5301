#pragma once
// A window's controls as one table of rows, built in order (later rows lie on top).
#include "platform/Bevel.h"
#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/Object.h"
#include "platform/Shape.h"

#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class TForm;

enum class Kind { Panel, Label, Edit, ListBox, SpeedButton, Button, Shape, Image, Bevel, Timer, MediaPlayer };

inline constexpr TColor clDefault = 0x1FFFFFFF;  // keep the kind's own colour

struct ControlRow {
    const char* name;
    Kind kind;
    int left = 0, top = 0, width = 0, height = 0;
    const char* parent = nullptr;     // a panel of the same table; none: the window
    const char* caption = nullptr;    // label and button caption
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
    bool enabled = true;
};

// The components a table made, by name; the window owns them.
class ComponentSet {
public:
    template <class T>
    T* get(const std::string& name) const
    {
        auto it = byName_.find(name);
        T* p = it == byName_.end() ? nullptr : dynamic_cast<T*>(it->second);
        if (!p) throw std::logic_error("layout has no component " + name + " of that kind");
        return p;
    }
    void add(std::unique_ptr<TObject> c);
    // Controls that take the keyboard focus, in tab order.
    std::vector<TControl*> tabOrder;

private:
    std::vector<std::unique_ptr<TObject>> owned_;
    std::map<std::string, TObject*> byName_;
};

void buildLayout(TForm& form, std::span<const ControlRow> rows, ComponentSet& out);

} // namespace platform
