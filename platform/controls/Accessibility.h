#pragma once
// Internal: gives the desktop's accessibility interface a role, name and text for every control,
// and tells a screen reader what changes.
#include <QString>

class QWidget;

namespace platform {
void installAccessibility();

// A control's name and description for the screen reader. While names are held they wait here:
// the first one handed to Qt starts its desktop accessibility bridge, which connects to the session
// bus (and without one launches it) before the splash could reach the screen. Shown, the window
// starts the bridge itself, and the held names follow before the loop can answer a screen reader.
void setAccessibleText(QWidget* widget, const QString& name, const QString& description);
void holdAccessibleNames();
void releaseAccessibleNames();

// `label` names `target`: the target's name is the label's text, and each points at the other.
void setAccessibleLabel(QWidget* label, QWidget* target);

// A list's selected item moved (-1: none). The list's items change their selected state, and the
// screen reader hears the new one: as the list's active item while it has the keyboard, else
// through the description of the control that has it (a button that stepped the list).
void listSelectionMoved(QWidget* list, int from, int to);
}
