/*
 * Plays a mouse click on a control, with a hook handling the modal dialogs it opens.
 */
#include "support/PanelFixture.h"

#include "platform/controls/Control.h"

void PanelTest::TearDown()
{
    // The hook captures this fixture, so it must not outlive it.
    platform::setModalHook(nullptr);
    ProgramTest::TearDown();
}

void PanelTest::release(platform::TControl& c, std::function<void(platform::TForm&)> whileOpen,
                        platform::TMouseButton button, bool inside)
{
    platform::setModalHook([this, whileOpen](platform::TForm& f) {
        opened.push_back(&f);
        if (whileOpen) whileOpen(f);
    });
    c.mouseDown(button, {}, 3, 3);
    c.mouseUp(button, {}, inside ? 3 : -40, inside ? 3 : -40, inside);
}
