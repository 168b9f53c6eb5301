#pragma once
// Internal: Qt's mouse and tooltip events turned into the owning control's.
class QEvent;
class QWidget;

namespace platform {

class TControl;

// Shared by every widget kind: mouse, tooltip and double-click routing into the owning control.
bool routeControlEvent(TControl& owner, QWidget& w, QEvent* e);

} // namespace platform
