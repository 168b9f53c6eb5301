#include "platform/controls/Accessibility.h"

#include "platform/controls/Control.h"
#include "platform/controls/ControlWidget.h"
#include "platform/controls/ListBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include <cstring>
#include <map>
#include <utility>
#include <vector>

// A reference to an accessible object as AT-SPI sends it: the bus name that serves it and its path.
struct SpiReference {
    QString service;
    QDBusObjectPath path;
};
Q_DECLARE_METATYPE(SpiReference)

QDBusArgument& operator<<(QDBusArgument& a, const SpiReference& r)
{
    a.beginStructure();
    a << r.service << r.path;
    a.endStructure();
    return a;
}

const QDBusArgument& operator>>(const QDBusArgument& a, SpiReference& r)
{
    a.beginStructure();
    a >> r.service >> r.path;
    a.endStructure();
    return a;
}

namespace platform {

namespace {

// The name and description we give; Qt's own are left alone for our controls, as Qt would tell the
// reader of a change by handing it the object instead of the new text.
constexpr const char* kName = "talveroName";
constexpr const char* kDescription = "talveroDescription";
constexpr const char* kLabelFor = "talveroLabelFor";
constexpr const char* kLabelledBy = "talveroLabelledBy";
// While a control carries the entry the list moved to as its description, its own waits here.
constexpr const char* kOwnDescription = "talveroOwnDescription";

// Events Qt 6.4's bridge does not send, or sends without the new value, go out on its own bus
// connection, as the bridge's would: the same sender, so the reader finds the objects they name.
class SpiEvents {
public:
    static void send(QAccessibleInterface* source, const char* member, const QString& detail, int detail1,
                     const QVariant& data)
    {
        if (!QAccessible::isActive() || !source) return;
        QDBusConnection bus(QStringLiteral("a11y"));
        if (!bus.isConnected()) return;
        registerTypes();
        QDBusMessage m = QDBusMessage::createSignal(path(source), QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QString::fromLatin1(member));
        m << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(data))
          << QVariant::fromValue(SpiReference{bus.baseService(), QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))});
        bus.send(m);
    }
    static QVariant reference(QAccessibleInterface* object)
    {
        QDBusConnection bus(QStringLiteral("a11y"));
        registerTypes();
        return QVariant::fromValue(SpiReference{bus.baseService(), QDBusObjectPath(path(object))});
    }
    static void state(QAccessibleInterface* source, const char* state, bool on)
    {
        send(source, "StateChanged", QString::fromLatin1(state), on ? 1 : 0, QVariant(0));
    }
    static void property(QAccessibleInterface* source, const char* property, const QString& value)
    {
        send(source, "PropertyChange", QString::fromLatin1(property), 0, QVariant(value));
    }

private:
    static QString path(QAccessibleInterface* object)
    {
        return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(object));
    }
    static void registerTypes()
    {
        static const bool done = (qDBusRegisterMetaType<SpiReference>(), true);
        (void)done;
    }
};

// The match is exact and case-sensitive: "edit" gives EditableText, while "Edit", an unknown name
// or a missing property gives Client.
QAccessible::Role roleFor(const QVariant& property)
{
    struct Pair {
        const char* name;
        QAccessible::Role role;
    };
    static const Pair pairs[] = {
        {"graphic", QAccessible::Graphic}, {"image", QAccessible::Graphic}, {"label", QAccessible::StaticText},
        {"edit", QAccessible::EditableText}, {"list", QAccessible::List}, {"button", QAccessible::PushButton},
        {"link", QAccessible::Link}, {"panel", QAccessible::Pane}, {"separator", QAccessible::Separator},
        {"window", QAccessible::Window}, {"dialog", QAccessible::Dialog}, {"grouping", QAccessible::Grouping},
    };
    const QByteArray role = property.toByteArray();
    for (const Pair& p : pairs)
        if (std::strcmp(p.name, role.constData()) == 0) return p.role;
    return QAccessible::Client;
}

// A widget without the property counts as announced; it has to be set to false to leave the widget
// out.
bool announced(const QObject* o)
{
    const QVariant v = o->property("talveroAnnounced");
    return !v.isValid() || v.toBool();
}

QString ownText(const QWidget* w, const char* which, QAccessible::Text fallback)
{
    const QVariant v = w->property(which);
    if (v.isValid()) return v.toString();
    return fallback == QAccessible::Name ? w->accessibleName() : w->accessibleDescription();
}

QWidget* related(const QWidget* w, const char* which)
{
    return qobject_cast<QWidget*>(w->property(which).value<QObject*>());
}

// The label a target names it, or the target a label names.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> labelRelations(const QWidget* w,
                                                                          QAccessible::Relation match)
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
    if ((match & QAccessible::Label) && related(w, kLabelledBy))
        out.append({QAccessible::queryAccessibleInterface(related(w, kLabelledBy)), QAccessible::Label});
    if ((match & QAccessible::Labelled) && related(w, kLabelFor))
        out.append({QAccessible::queryAccessibleInterface(related(w, kLabelFor)), QAccessible::Labelled});
    return out;
}

TListBox* listOf(QWidget* w)
{
    auto* ours = dynamic_cast<ControlWidget*>(w);
    return ours ? dynamic_cast<TListBox*>(&ours->owner()) : nullptr;
}

// One entry of a list: read, and told selected, as the list's items are on every desktop.
class ListItemAccessible final : public QAccessibleInterface {
public:
    ListItemAccessible(QWidget* list, int index) : list_(list), index_(index) {}

    bool isValid() const override { return list_ && listOf(list_) && index_ < listOf(list_)->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(listOf(list_)->Items()[std::size_t(index_)]);
    }
    QRect rect() const override
    {
        int x = 0, y = 0, w = 0, h = 0;
        if (!isValid() || !listOf(list_)->itemInView(index_, x, y, w, h)) return {};
        return QRect(list_->mapToGlobal(QPoint(x, y)), QSize(w, h));
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) return s;
        const TListBox& l = *listOf(list_);
        int x, y, w, h;
        s.invisible = !list_->isVisible();
        s.offscreen = !l.itemInView(index_, x, y, w, h);
        s.selectable = true;
        s.selected = l.Selected(index_);
        s.focusable = true;
        s.focused = list_->hasFocus() && l.ItemIndex() == index_;
        return s;
    }
    int index() const { return index_; }

private:
    QPointer<QWidget> list_;
    int index_;
};

class ControlAccessible final : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w, roleFor(w->property("talveroRole"))) {}
    ~ControlAccessible() override
    {
        for (const auto& [index, id] : items_) QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override { return roleFor(widget()->property("talveroRole")); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value) return ownText(widget(), kName, QAccessible::Name);
        if (t == QAccessible::Description) return ownText(widget(), kDescription, QAccessible::Description);
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + labelRelations(widget(), match);
    }

    // A list's children are its items; a window's, the controls a reader is meant to read.
    int childCount() const override
    {
        if (TListBox* l = listOf(widget())) return l->Count();
        return int(announcedChildren().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        if (TListBox* l = listOf(widget())) return index >= 0 && index < l->Count() ? item(index) : nullptr;
        const QList<QWidget*> children = announcedChildren();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        if (listOf(widget())) {
            for (const auto& [index, id] : items_)
                if (QAccessible::accessibleInterface(id) == child) return index;
            return -1;
        }
        if (!child->object()) return -1;
        return int(announcedChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QAccessibleInterface* item(int index) const
    {
        auto found = items_.find(index);
        if (found != items_.end()) return QAccessible::accessibleInterface(found->second);
        auto* made = new ListItemAccessible(widget(), index);
        items_[index] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    // The press of a control the user can act on now does what its click does; one the user
    // cannot reach offers none.
    QStringList actionNames() const override
    {
        if (!widget()->isVisible()) return {};
        QStringList names = QAccessibleWidget::actionNames();
        if (acts()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !acts()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Later, from the event loop, as a button's own press is: a dialog the act opens must not
        // hold the screen reader's call until it closes.
        QPointer<QWidget> w = widget();
        QMetaObject::invokeMethod(
            w, [w] {
                if (auto* c = dynamic_cast<ControlWidget*>(w.data())) c->owner().act();
            },
            Qt::QueuedConnection);
    }

private:
    bool acts() const
    {
        return widget()->property("talveroActs").toBool() && widget()->isVisible() && widget()->isEnabled();
    }
    QList<QWidget*> announcedChildren() const
    {
        QList<QWidget*> out;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && announced(w)) out.append(w);
        }
        return out;
    }
    mutable std::map<int, QAccessible::Id> items_;
};

// A text box: named by its label, its text the value, the text and its selection read as the box
// holds them.
class BoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit BoxAccessible(QLineEdit* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return ownText(widget(), kName, QAccessible::Name);
        if (t == QAccessible::Description) return ownText(widget(), kDescription, QAccessible::Description);
        if (t == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + labelRelations(widget(), match);
    }
    // Out of sight, not even the focus.
    QStringList actionNames() const override
    {
        return widget()->isVisible() ? QAccessibleWidget::actionNames() : QStringList{};
    }

    // The text interface, in characters of the box's text.
    void selection(int i, int* start, int* end) const override
    {
        *start = *end = 0;
        if (i != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + int(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QFontMetrics fm(edit()->font());
        const QString t = edit()->text();
        if (offset < 0 || offset >= t.size()) return {};
        const QRect box = edit()->contentsRect();
        const int x = box.left() + fm.horizontalAdvance(t.left(offset));
        const QRect r(x, box.top(), fm.horizontalAdvance(t.at(offset)), box.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// An item of a radio group: its toggle does what Space and a click do, the group's choice included.
class RadioAccessible final : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    // The group's caption is heard once, as the group the focus enters, not again as each item's label.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match & ~QAccessible::Label);
    }
    QStringList actionNames() const override
    {
        return widget()->isEnabled() && widget()->isVisible() ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name != toggleAction() && name != pressAction()) return;
        QPointer<QRadioButton> b = button();
        QMetaObject::invokeMethod(
            b, [b] {
                if (b && b->isEnabled()) b->click();
            },
            Qt::QueuedConnection);
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

// One of ours: a control, or an edit of a window of ours (Qt asks for an edit's interface while it
// is being made, before the control has told its role).
bool ours(const QWidget* w)
{
    if (w->inherits("QPushButton")) return false;
    if (w->property("talveroRole").isValid()) return true;
    return qobject_cast<const QLineEdit*>(w) && w->parentWidget() && w->parentWidget()->property("talveroRole").isValid();
}

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->parentWidget() &&
                                                      radio->parentWidget()->property("talveroRole").isValid())
        return new RadioAccessible(radio);
    // Our buttons are Qt's own and describe themselves.
    if (!ours(w)) return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return new BoxAccessible(edit);
    return new ControlAccessible(w);
}

// Qt announces a widget shown or hidden as SHOWING only; a reader that learnt of it while hidden
// keeps it without VISIBLE, and leaves it out of what it reads.
class ShownWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t == QEvent::Show || t == QEvent::Hide) && o->isWidgetType() && QAccessible::isActive()) {
            auto* w = static_cast<QWidget*>(o);
            SpiEvents::state(QAccessible::queryAccessibleInterface(w), "visible", t == QEvent::Show);
        }
        return false;
    }
};

// Our own names and descriptions: the widget keeps them, and a change goes to the reader as text.
void setOwnText(QWidget* w, const char* which, const char* property, const QString& value)
{
    const QVariant before = w->property(which);
    w->setProperty(which, value);
    if (before.isValid() && before.toString() == value) return;
    if (!before.isValid() && value.isEmpty()) return;
    if (QAccessible::isActive()) SpiEvents::property(QAccessible::queryAccessibleInterface(w), property, value);
}

// The control that carries the entry the list moved to, until the keyboard leaves it, and the
// entry to give the next control in that window when the keyboard was elsewhere.
QPointer<QWidget> carrier;
QPointer<QWidget> waitingWindow;
QString waitingEntry;

void carryEntry(QWidget* w, const QString& entry)
{
    if (!w->property(kOwnDescription).isValid())
        w->setProperty(kOwnDescription, ownText(w, kDescription, QAccessible::Description));
    setOwnText(w, kDescription, "accessible-description", entry);
    carrier = w;
}

void putDownEntry()
{
    QWidget* w = std::exchange(carrier, nullptr);
    if (!w) return;
    const QVariant own = w->property(kOwnDescription);
    w->setProperty(kOwnDescription, QVariant());
    setOwnText(w, kDescription, "accessible-description", own.toString());
}

void focusMoved(QWidget*, QWidget* now)
{
    // After the reader has heard of the new focus: the old control's own description comes back
    // while the reader is elsewhere. Posted to the control, so that it goes with it.
    if (carrier && carrier != now)
        QMetaObject::invokeMethod(carrier.data(), [now = QPointer<QWidget>(now)] {
            if (carrier && carrier != now) putDownEntry();
        }, Qt::QueuedConnection);
    if (!now || !waitingWindow || now->window() != waitingWindow) return;
    waitingWindow = nullptr;
    if (ours(now) && !listOf(now)) carryEntry(now, std::exchange(waitingEntry, QString()));
}

} // namespace

namespace {
struct HeldText {
    QPointer<QWidget> widget;
    QString name, description;
};
bool holding = false;
std::vector<HeldText> held;
} // namespace

void setAccessibleText(QWidget* widget, const QString& name, const QString& description)
{
    if (!holding) {
        if (ours(widget)) {
            setOwnText(widget, kName, "accessible-name", name);
            if (widget->property(kOwnDescription).isValid()) widget->setProperty(kOwnDescription, description);
            else setOwnText(widget, kDescription, "accessible-description", description);
        } else {
            widget->setAccessibleName(name);
            widget->setAccessibleDescription(description);
        }
        return;
    }
    for (HeldText& h : held)
        if (h.widget == widget) {
            h.name = name;
            h.description = description;
            return;
        }
    held.push_back({widget, name, description});
}

void holdAccessibleNames()
{
    holding = true;
}

void releaseAccessibleNames()
{
    // Cleared first, or setAccessibleText() below would queue every entry again. The list is
    // emptied before the loop, so a call made during delivery cannot disturb it. Widgets destroyed
    // meanwhile are skipped.
    holding = false;
    for (const HeldText& h : std::exchange(held, {}))
        if (h.widget) setAccessibleText(h.widget, h.name, h.description);
}

void setAccessibleLabel(QWidget* label, QWidget* target)
{
    label->setProperty(kLabelFor, QVariant::fromValue<QObject*>(target));
    target->setProperty(kLabelledBy, QVariant::fromValue<QObject*>(label));
}

void listSelectionMoved(QWidget* list, int from, int to)
{
    if (!QAccessible::isActive()) return;
    auto* a = dynamic_cast<ControlAccessible*>(QAccessible::queryAccessibleInterface(list));
    TListBox* l = listOf(list);
    if (!a || !l) return;
    for (int i : {from, to}) {
        if (i < 0 || i >= l->Count()) continue;
        QAccessibleEvent selected(a->item(i), QAccessible::Selection);
        QAccessible::updateAccessibility(&selected);
    }
    SpiEvents::send(a, "SelectionChanged", QString(), 0, QVariant(0));
    if (to < 0 || to >= l->Count()) return;
    if (list->hasFocus()) {
        SpiEvents::send(a, "ActiveDescendantChanged", QString(), to, SpiEvents::reference(a->item(to)));
        return;
    }
    // The button that stepped the list keeps the keyboard: the reader hears the entry from it.
    const QString entry = a->item(to)->text(QAccessible::Name);
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == list->window() && ours(focused)) {
        carryEntry(focused, entry);
        return;
    }
    waitingWindow = list->window();
    waitingEntry = entry;
}

void installAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
    qApp->installEventFilter(new ShownWatcher(qApp));
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &focusMoved);
}

} // namespace platform
