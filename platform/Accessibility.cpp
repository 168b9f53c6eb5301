/*
 * Tells Qt's accessibility layer what the program's own controls are. Once the factory is
 * installed, Qt offers it objects; it reads the role name that TControl::attachWidget left on the
 * widget as a property and wraps the widget in an interface with the matching Qt role. Null leaves
 * the object to Qt's other factories.
 */
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <cstring>

namespace platform {

namespace {

QAccessible::Role roleFor(const char* role)
{
    struct Pair {
        const char* name;
        QAccessible::Role role;
    };
    static const Pair pairs[] = {
        {"graphic", QAccessible::Graphic}, {"image", QAccessible::Graphic}, {"label", QAccessible::StaticText},
        {"edit", QAccessible::EditableText}, {"list", QAccessible::List}, {"button", QAccessible::PushButton},
        {"panel", QAccessible::Pane}, {"separator", QAccessible::Separator},
        {"window", QAccessible::Window}, {"dialog", QAccessible::Dialog},
    };
    for (const Pair& p : pairs)
        if (std::strcmp(p.name, role) == 0) return p.role;
    // A role name not in the table still gets an interface, with this general role.
    return QAccessible::Client;
}

class ControlAccessible final : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* w, QAccessible::Role r) : QAccessibleWidget(w, r) {}
    QString text(QAccessible::Text t) const override
    {
        // The value repeats the accessible name, which TControl keeps up to date.
        if (t == QAccessible::Value) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    const QVariant role = w->property("talveroRole");
    // Our edits and buttons are Qt's own and describe themselves.
    if (!role.isValid() || w->inherits("QLineEdit") || w->inherits("QPushButton")) return nullptr;
    return new ControlAccessible(w, roleFor(role.toByteArray().constData()));
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed) return;
    // Later calls do nothing, so the factory is registered once.
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace platform
