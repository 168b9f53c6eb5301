#pragma once
// Internal: the look of the desktop the program comes from, for the toolkit's own controls (push
// buttons, edits, the radio group's buttons, message boxes): raised grey buttons with a black
// outer edge, sunken white edits, the dotted focus mark, the classic system colours, and the
// program's icon on every window.
class QPalette;

namespace platform {

void installClassicLook();
// The classic system colours, role by role.
QPalette classicPalette();

} // namespace platform
