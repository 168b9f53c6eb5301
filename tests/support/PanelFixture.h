#pragma once
// The open device's control panel, with its modal dialogs run by the test instead of a nested loop.
#include "platform/controls/Form.h"
#include "platform/core/Object.h"
#include "support/ProgramFixture.h"

#include <functional>

namespace platform {
class TControl;
}

class PanelTest : public ProgramTest {
protected:
    void TearDown() override;

    // Presses `button` on the control and releases it there (or elsewhere); a dialog it opens
    // runs `whileOpen` and is closed as cancelled if that leaves it open.
    void release(platform::TControl& c, std::function<void(platform::TForm&)> whileOpen = {},
                 platform::TMouseButton button = platform::TMouseButton::mbLeft, bool inside = true);
    // Which window was shown modally, in order.
    std::vector<platform::TForm*> opened;
};
