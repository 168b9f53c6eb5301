#pragma once
#include "platform/controls/Control.h"

namespace platform {

// A push button; "&S" in the caption makes Alt+S press it.
class TButton : public TControl {
public:
    TButton(TWinControl* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& c);
    // Drawn as the window's default button, the one Enter presses (its black frame while no other
    // button has the keyboard): a look only, the pressing is the window's own.
    bool DefaultLook() const { return defaultLook_; }
    void setDefaultLook(bool v);
    // Platform side: a press by mouse, mnemonic, Enter or Space.
    void press();
    const char* accessibleRole() const override { return "button"; }
    std::string accessibleText() const override;

protected:
    bool actsForUser() const override { return true; }

private:
    std::string caption_;
    bool defaultLook_ = false;
};

} // namespace platform
