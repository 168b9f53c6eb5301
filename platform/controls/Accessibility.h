#pragma once
// Internal: gives the desktop's accessibility interface a role, name and text for every control.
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
}
