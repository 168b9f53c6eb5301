#pragma once
#include <string>

namespace platform {

// Qt platform to start on, chosen from the environment before the toolkit starts; empty: Qt's own choice.
// The device's geometry needs window positions, which a Wayland client cannot set: in a Wayland session
// with an X server at hand (XWayland) the program runs on X. A platform the user names wins.
std::string preferredPlatform(const char* qtPlatform, const char* xDisplay, const char* waylandDisplay,
                              const char* sessionType);

// The entries of a QT_QPA_PLATFORM list worth handing to Qt: a Wayland entry goes when its display
// is not there (no socket where libwayland looks for one: WAYLAND_DISPLAY, else wayland-0, in
// XDG_RUNTIME_DIR unless absolute; WAYLAND_SOCKET counts as there), since Qt would only try it and
// print the failure on the terminal before going on. Empty when no entry is left.
std::string platformsWorthTrying(const std::string& platforms, const char* waylandDisplay, const char* runtimeDir,
                                 const char* waylandSocket);

// The one line printed when the toolkit can reach no window system, named by the program's file name:
// the displays of the platforms tried (QT_QPA_PLATFORM's in its order, else X and Wayland) where they
// are known, and the display variables that were not set for a platform that needs one.
std::string noDisplayMessage(const std::string& program, const char* qtPlatform, const char* xDisplay,
                             const char* waylandDisplay);

// The plugin of a QT_QPA_PLATFORM list's first entry, without its arguments ("xcb" of "xcb:x=1;wayland").
std::string firstPlatform(const std::string& platforms);

} // namespace platform
