#pragma once
// Keyboard and clipboard input as the window system delivers it to a control's widget.
#include <string>

namespace platform {
class TControl;
class TEdit;
}

// Each character as one key press and release; '\r' is the Enter key, '\x1b' Esc.
void typeKeys(platform::TControl& c, const std::string& text);
// Puts `text` on the clipboard and pastes it into the edit, as Ctrl+V does.
void pasteText(platform::TEdit& e, const std::string& text);
// Whether the control's widget is the one its window gives the keyboard to.
bool hasFocusInWindow(const platform::TControl& c);

enum class UserKey { Tab, ShiftTab, Enter, Space, Escape, Left, Right, Up, Down };
// One press and release of `k` in the window of `c`, to whichever widget its window gives the
// keyboard to (the window itself when none has it). A held key repeats its press.
void pressKey(const platform::TControl& c, UserKey k, bool autoRepeat = false);
