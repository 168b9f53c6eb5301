/*
 * Answers the desktop's accessibility queries for widgets that carry a "talveroRole" property, and
 * delivers their names and descriptions. Once installAccessibility() has registered the factory,
 * Qt calls it with an object and gets an interface whose role, children and press action are read
 * from the widget's properties at each query. Names take a separate path: setAccessibleText()
 * writes them straight to the widget, or queues them between holdAccessibleNames() and
 * releaseAccessibleNames(). The queue and its flag have no lock, so these calls belong on one
 * thread.
 */
#include "platform/controls/Accessibility.h"

#include "platform/controls/Control.h"
#include "platform/controls/ControlWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <cstring>
#include <utility>
#include <vector>

namespace platform {

namespace {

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

class ControlAccessible final : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w, roleFor(w->property("talveroRole"))) {}

    QAccessible::Role role() const override { return roleFor(widget()->property("talveroRole")); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    // Decoration and never-shown controls are left out of the window's children.
    int childCount() const override { return int(announcedChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        // The index counts announced children only: with three children and the middle one left
        // out, index 1 is the third. indexOfChild() searches the same list, so the two must keep
        // using one filter.
        const QList<QWidget*> children = announcedChildren();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object()) return -1;
        return int(announcedChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    // The press of a control the user acts on does what its click does.
    QStringList actionNames() const override
    {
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
        // The widget may be destroyed before the queued call runs. The pointer is then null, the
        // cast gives null and nothing is called.
        QMetaObject::invokeMethod(
            w, [w] {
                if (auto* c = dynamic_cast<ControlWidget*>(w.data())) c->owner().act();
            },
            Qt::QueuedConnection);
    }

private:
    bool acts() const { return widget()->property("talveroActs").toBool(); }
    QList<QWidget*> announcedChildren() const
    {
        QList<QWidget*> out;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && announced(w)) out.append(w);
        }
        return out;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    // Null leaves the object to Qt's own interfaces.
    const QVariant role = w->property("talveroRole");
    // Our edits and buttons are Qt's own and describe themselves.
    if (!role.isValid() || w->inherits("QLineEdit") || w->inherits("QPushButton")) return nullptr;
    return new ControlAccessible(w);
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
        widget->setAccessibleName(name);
        widget->setAccessibleDescription(description);
        return;
    }
    // One entry per widget, the last text winning: "A" and then "B" while held delivers only "B".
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

void installAccessibility()
{
    // Each TApplication calls this as it starts; the factory is registered once for the process.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace platform
