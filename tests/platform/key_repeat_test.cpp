// A key held down presses a button once: its repeats, whether Qt marks them or not, press nothing.
#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/KeyRepeat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform;

const FormSpec design = {.caption = "Teclas", .clientWidth = 120, .clientHeight = 60, .border = TBorderStyle::bsDialog};

struct Stroke {
    const char* name;
    quint64 releasedAt;  // the key's last release, as the window got it
    quint64 pressedAt;
    bool markedRepeat;   // as Qt marks the press
    int presses;
    friend void PrintTo(const Stroke& s, std::ostream* os) { *os << s.name; }
};

class KeyRepeat : public ::testing::TestWithParam<Stroke> {};

TEST_P(KeyRepeat, PressesTheButtonOnlyOnAFreshPress)
{
    const Stroke& s = GetParam();
    watchKeyRepeats();
    TForm form{design, "Form"};
    TButton button(&form, "Button1");
    button.setBounds(8, 8, 75, 25);
    button.setTabStop(true);
    int presses = 0;
    button.OnClick = [&](TObject*) { ++presses; };
    form.Show();
    QApplication::setActiveWindow(form.widget());
    button.widget()->setFocus();
    QWindow* window = form.widget()->windowHandle();
    ASSERT_NE(window, nullptr);

    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, {}, s.markedRepeat);
    release.setTimestamp(s.releasedAt);
    QApplication::sendEvent(window, &release);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, s.markedRepeat);
    press.setTimestamp(s.pressedAt);
    QApplication::sendEvent(window, &press);
    EXPECT_EQ(presses, s.presses);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, KeyRepeat,
    ::testing::Values(Stroke{"FreshPressAfterARelease", 1000, 1180, false, 1},
                      Stroke{"RepeatQtMarks", 2000, 2000, true, 0},
                      // Qt handled the release before the press had come, and so missed the repeat.
                      Stroke{"RepeatQtMissed", 3000, 3000, false, 0}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
