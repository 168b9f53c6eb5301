#include "support/UserInput.h"

#include "platform/Control.h"
#include "platform/Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

void typeKeys(platform::TControl& c, const std::string& text)
{
    for (char ch : text) {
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
    static_cast<QLineEdit*>(e.widget())->paste();
}

bool hasFocusInWindow(const platform::TControl& c)
{
    return c.widget()->window()->focusWidget() == c.widget();
}
