#include "platform/controls/Edit.h"

#include "platform/controls/ControlWidget.h"
#include "platform/controls/Guard.h"
#include "platform/drawing/PixelPaint.h"
#include "platform/controls/EventRouting.h"
#include "platform/drawing/FocusRect.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

class EditWidget final : public QLineEdit {
public:
    EditWidget(TEdit& owner, QWidget* parent) : QLineEdit(parent), owner_(owner)
    {
        // Set by the program or typed.
        connect(this, &QLineEdit::textChanged, this, [this] { owner_.textChanged(); });
        // textEdited fires for the user's edits but not for setText, so the replacement below does
        // not call this handler again. setText moves the caret to the end, hence the saved
        // position: typing b between A and C gives AbC with the caret at 2, and it stays at 2 in
        // ABC.
        connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (!owner_.upperCase()) return;
            const QString up = t.toUpper();
            if (up == t) return;
            const int pos = cursorPosition();
            setText(up);
            setCursorPosition(pos);
        });
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        QString text = e->text();
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) text = QStringLiteral("\r");
        if (text.size() == 1 && text[0].unicode() < 256) {
            char key = char(text[0].unicode());
            if (!owner_.keyPressed(key)) return;
            if (key != text[0].unicode()) {
                // The handler changed the character: type that one instead.
                if (key != '\r' && !isReadOnly()) insert(QString(QChar(uchar(key))));
                return;
            }
            if (key == '\r') return;
        }
        QLineEdit::keyPressEvent(e);
    }
    // A read-only box takes the keyboard without selecting its text: a screen reader then hears the
    // box, its label and its text once, and no selection coming and going.
    void focusInEvent(QFocusEvent* e) override
    {
        if (!isReadOnly()) {
            QLineEdit::focusInEvent(e);
            return;
        }
        QFocusEvent quiet(e->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&quiet);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (owner_.DragMode() == TDragMode::dmAutomatic) return;
        QLineEdit::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (owner_.DragMode() == TDragMode::dmAutomatic) return;
        QLineEdit::mouseMoveEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (owner_.DragMode() == TDragMode::dmAutomatic) return;
        QLineEdit::mouseDoubleClickEvent(e);
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) return routeControlEvent(owner_, *this, e);
        return QLineEdit::event(e);
    }
    // A read-only box shows no caret, so it shows the dotted mark where the keyboard is.
    void paintEvent(QPaintEvent* e) override
    {
        QLineEdit::paintEvent(e);
        if (!hasFocus() || !isReadOnly()) return;
        QPainter p(this);
        drawFocusRect(p, rect());
    }

private:
    TEdit& owner_;
};

// The cast holds because the TEdit constructor attaches an EditWidget and nothing else.
EditWidget* edit(const TEdit& e) { return static_cast<EditWidget*>(e.widget()); }

} // namespace

TEdit::TEdit(TWinControl* parent, std::string name) : TControl(parent, std::move(name))
{
    // This runs before there is a widget, so the applyColors it triggers returns at once; the call
    // at the end of the constructor does the real work.
    setColor(clWhite);
    attachWidget(std::make_unique<EditWidget>(*this, parentWidget()));
    widget()->setFont(toQFont(Font()));
    applyColors();
}

std::string TEdit::Text() const
{
    return edit(*this)->text().toStdString();
}

void TEdit::setText(const std::string& text)
{
    const QString t = QString::fromStdString(text);
    // Setting the same text again leaves the caret and selection alone and costs no repaint.
    if (edit(*this)->text() == t) return;
    edit(*this)->setText(t);
    edit(*this)->setCursorPosition(0);
    updateAccessibleName();
    invalidate();
}

void TEdit::setReadOnly(bool v)
{
    readOnly_ = v;
    edit(*this)->setReadOnly(v);
}

void TEdit::setFlat(bool v)
{
    edit(*this)->setFrame(!v);
    edit(*this)->setTextMargins(v ? -1 : 0, 0, 0, 0);
}

bool TEdit::keyPressed(char& key)
{
    // Without a handler each key is accepted. A handler swallows a key by setting it to 0, or
    // replaces it by writing another character.
    if (!OnKeyPress) return true;
    runGuarded([&] { OnKeyPress(this, key); });
    return key != 0;
}

void TEdit::applyColors()
{
    if (!widget()) return;
    widget()->setFont(toQFont(Font()));
    QPalette pal = widget()->palette();
    pal.setColor(QPalette::Base, toQColor(Color()));
    pal.setColor(QPalette::Window, toQColor(Color()));
    pal.setColor(QPalette::Text, toQColor(Font().color));
    widget()->setPalette(pal);
    widget()->setAutoFillBackground(true);
}

} // namespace platform
