#pragma once
#include "platform/controls/Control.h"
#include "platform/controls/Timer.h"

namespace platform {

enum class TDragMode { dmManual, dmAutomatic };

// A one-line text box. Timers that read its text may sleep until it changes.
class TEdit : public TControl, public TWatched {
public:
    TEdit(TWinControl* parent, std::string name);
    std::string Text() const;
    void setText(const std::string& text);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    // Every letter typed is stored as a capital.
    void setUpperCase(bool v) { upperCase_ = v; }
    void setFlat(bool v);
    // Automatic: a press starts a drag that no control accepts, so the box takes no caret or selection.
    void setDragMode(TDragMode m) { dragMode_ = m; }
    TDragMode DragMode() const { return dragMode_; }

    TKeyPressEvent OnKeyPress;

    const char* accessibleRole() const override { return "edit"; }
    std::string accessibleText() const override { return Text(); }

    // Platform side: a typed character; returns false when the handler swallowed it.
    bool keyPressed(char& key);
    bool upperCase() const { return upperCase_; }
    void textChanged() { changed(); }

protected:
    void colorChanged() override { applyColors(); }
    void fontChanged() override { applyColors(); }

private:
    void applyColors();
    bool readOnly_ = false;
    bool upperCase_ = false;
    TDragMode dragMode_ = TDragMode::dmManual;
};

} // namespace platform
