/*
 * Feeds keyboard and clipboard input to controls through their Qt widgets. Key events are sent,
 * not posted, so their handlers have run by the time a call returns. typeKeys and pasteText go to
 * the given control whether or not it has the focus, while pressKey uses the control just to find
 * the window and its focus widget.
 */
#include "support/UserInput.h"

#include "platform/controls/Control.h"
#include "platform/controls/Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

void typeKeys(platform::TControl& c, const std::string& text)
{
    for (char ch : text) {
        // Digits and punctuation keep the unknown key code and are told apart by the event's text
        // alone.
        int key = Qt::Key_unknown;
        if (ch == '\r') key = Qt::Key_Return;
        else if (ch == '\x1b') key = Qt::Key_Escape;
        else if (ch >= 'a' && ch <= 'z') key = Qt::Key_A + (ch - 'a');
        else if (ch >= 'A' && ch <= 'Z') key = Qt::Key_A + (ch - 'A');
        else if (ch == ' ') key = Qt::Key_Space;
        const QString t = QString(QChar(ch));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, t);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, t);
        QApplication::sendEvent(c.widget(), &press);
        QApplication::sendEvent(c.widget(), &release);
    }
}

void pasteText(platform::TEdit& e, const std::string& text)
{
    QApplication::clipboard()->setText(QString::fromStdString(text));
    // The cast is unchecked, so the edit's widget must be a QLineEdit. Pasting replaces the
    // selection, if there is one.
    static_cast<QLineEdit*>(e.widget())->paste();
}

bool hasFocusInWindow(const platform::TControl& c)
{
    // Asks for the window's own focus widget, which is set even while the window is not the active
    // one; QWidget::hasFocus() would be false then.
    return c.widget()->window()->focusWidget() == c.widget();
}

void pressKey(const platform::TControl& c, UserKey k, bool autoRepeat)
{
    struct Key {
        UserKey key;
        int qt;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    // Qt reports Shift+Tab as a key of its own, Backtab, hence the separate entry. Keys that type
    // nothing have an empty text.
    static const Key keys[] = {
        {UserKey::Tab, Qt::Key_Tab, Qt::NoModifier, "\t"}, {UserKey::ShiftTab, Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {UserKey::Enter, Qt::Key_Return, Qt::NoModifier, "\r"}, {UserKey::Space, Qt::Key_Space, Qt::NoModifier, " "},
        {UserKey::Escape, Qt::Key_Escape, Qt::NoModifier, "\x1b"},
        {UserKey::Left, Qt::Key_Left, Qt::NoModifier, ""}, {UserKey::Right, Qt::Key_Right, Qt::NoModifier, ""},
        {UserKey::Up, Qt::Key_Up, Qt::NoModifier, ""}, {UserKey::Down, Qt::Key_Down, Qt::NoModifier, ""},
    };
    for (const Key& key : keys) {
        if (key.key != k) continue;
        QWidget* window = c.widget()->window();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent press(QEvent::KeyPress, key.qt, key.modifiers, key.text, autoRepeat);
        QApplication::sendEvent(target, &press);
        // The press may have moved the keyboard on (Tab) or closed the window.
        target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent release(QEvent::KeyRelease, key.qt, key.modifiers, key.text, autoRepeat);
        QApplication::sendEvent(target, &release);
    }
}
