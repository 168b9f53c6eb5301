/*
 * Picks the Qt platform plugins to start on from environment values handed in as arguments, and
 * words the error for when no display can be opened. Null and empty values count alike as not set.
 * Platform lists are split into entries by one helper and stripped of arguments by another, so the
 * filter, the first-plugin query and the message all read a list the same way. Only the Wayland
 * filter touches the file system, to look for a socket.
 */
#include "platform/controls/WindowSystem.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

namespace {

bool set(const char* v) { return v && *v; }

// A prefix test, so variants such as "wayland-egl" count as well.
bool isWayland(std::string_view plugin) { return plugin.substr(0, 7) == "wayland"; }

// The entries of a QT_QPA_PLATFORM list, with their arguments.
std::vector<std::string_view> entriesOf(std::string_view list)
{
    std::vector<std::string_view> entries;
    // Empty entries are dropped: "xcb;;wayland" gives two. The last entry ends at the list's size,
    // which puts `at` past it and stops the loop. The views point into the list's own characters,
    // so that text must outlive them.
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t end = std::min(list.find(';', at), list.size());
        if (end > at) entries.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return entries;
}

std::string_view pluginOf(std::string_view entry) { return entry.substr(0, entry.find(':')); }

// Where libwayland connects: the display's socket, an absolute name as it is, else under the runtime folder.
bool waylandDisplayThere(const char* waylandDisplay, const char* runtimeDir, const char* waylandSocket)
{
    if (set(waylandSocket)) return true;
    const std::string name = set(waylandDisplay) ? waylandDisplay : "wayland-0";
    std::filesystem::path socket = name;
    if (!socket.is_absolute()) {
        if (!set(runtimeDir)) return false;
        socket = std::filesystem::path(runtimeDir) / name;
    }
    // With an error code, a missing or unreadable path gives false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_socket(socket, ignored);
}

void addOnce(std::vector<std::string>& list, const std::string& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::string joined(const std::vector<std::string>& items, const char* separator)
{
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

} // namespace

std::string preferredPlatform(const char* qtPlatform, const char* xDisplay, const char* waylandDisplay,
                              const char* sessionType)
{
    if (set(qtPlatform) || !set(xDisplay)) return {};
    // Either sign of a Wayland session is enough: its display variable or the session type.
    if (!set(waylandDisplay) && !(sessionType && std::string_view(sessionType) == "wayland")) return {};
    // Wayland itself stays the fallback should the X server be gone.
    return "xcb;wayland";
}

std::string platformsWorthTrying(const std::string& platforms, const char* waylandDisplay, const char* runtimeDir,
                                 const char* waylandSocket)
{
    const bool wayland = waylandDisplayThere(waylandDisplay, runtimeDir, waylandSocket);
    std::string kept;
    for (std::string_view entry : entriesOf(platforms)) {
        if (isWayland(pluginOf(entry)) && !wayland) continue;
        // Entries stay whole and in order: without a socket, "wayland;xcb:x=1" becomes "xcb:x=1".
        kept += (kept.empty() ? "" : ";") + std::string(entry);
    }
    return kept;
}

std::string firstPlatform(const std::string& platforms)
{
    const auto entries = entriesOf(platforms);
    return entries.empty() ? std::string() : std::string(pluginOf(entries.front()));
}

std::string noDisplayMessage(const std::string& program, const char* qtPlatform, const char* xDisplay,
                             const char* waylandDisplay)
{
    const std::string name = program.empty() ? "talvero" : program;
    std::vector<std::string> tried;
    std::vector<std::string> unset;  // display variables a platform tried needed
    const auto tryX = [&] {
        if (set(xDisplay)) addOnce(tried, xDisplay);
        else addOnce(unset, "DISPLAY");
    };
    // Named, Wayland is tried on libwayland's default display when none is set.
    const auto tryWayland = [&](bool named) {
        if (set(waylandDisplay)) {
            addOnce(tried, waylandDisplay);
        } else if (named) {
            addOnce(tried, "wayland-0");
            addOnce(unset, "WAYLAND_DISPLAY");
        }
    };
    std::string other;
    if (!set(qtPlatform)) {
        // Qt's own choice: X, and Wayland as the session offers it.
        tryX();
        tryWayland(false);
        // One known display is enough for the message; a variable missing for the other platform
        // would only mislead, as Qt chose both by itself.
        if (!tried.empty()) unset.clear();
    } else {
        for (std::string_view entry : entriesOf(qtPlatform)) {
            const std::string_view plugin = pluginOf(entry);
            if (plugin == "xcb") tryX();
            else if (isWayland(plugin)) tryWayland(true);
            else if (other.empty()) other = plugin;
        }
    }
    // Every xcb or Wayland entry of a named list fills one of the two, so both are empty only when
    // the list has neither.
    if (tried.empty() && unset.empty())
        return name + ": cannot start the window system \"" + other + "\" named by QT_QPA_PLATFORM";
    // With QT_QPA_PLATFORM "wayland" and no display set, this builds " wayland-0 (WAYLAND_DISPLAY
    // is not set)".
    std::string which = tried.empty() ? "" : " " + joined(tried, " or ");
    if (!unset.empty()) which += " (" + joined(unset, " and ") + (unset.size() > 1 ? " are" : " is") + " not set)";
    return name + ": cannot open the display" + which + "; start it from a desktop session";
}

} // namespace platform
