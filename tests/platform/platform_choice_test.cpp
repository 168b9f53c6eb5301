// Which Qt platform the program starts on, from the session's environment.
#include "platform/controls/WindowSystem.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One environment and the choice expected from it. A null pointer is a variable that is not set,
// and "" is one set to nothing. The initialisers in the table go by position, so a reordered field
// would silently shift the values of every case.
struct Session {
    const char* name;
    const char* qtPlatform;
    const char* xDisplay;
    const char* waylandDisplay;
    const char* sessionType;
    // A list such as "xcb;wayland" is tried from left to right: X first, and Wayland only if X
    // does not start.
    std::string expected;  // empty: Qt's own choice
    // GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
    // otherwise dump the struct's bytes.
    friend void PrintTo(const Session& s, std::ostream* os) { *os << s.name; }
};

class PlatformChoice : public ::testing::TestWithParam<Session> {};

} // namespace

// Runs once for each Session in the table below.
TEST_P(PlatformChoice, FollowsTheSession)
{
    const Session& s = GetParam();
    EXPECT_EQ(platform::preferredPlatform(s.qtPlatform, s.xDisplay, s.waylandDisplay, s.sessionType), s.expected);
}

// The list is expected only when three things hold: the platform is null or empty, the X display
// is not empty, and Wayland shows itself by a socket name or by the session type.
// WaylandSocketOnly has no session type and still gives "xcb;wayland"; with the X display gone,
// WaylandWithoutXServer gives "". The lambda makes each name part of a test's name, so names must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    ::testing::Values(Session{"WaylandWithXWayland", nullptr, ":0", "wayland-0", "wayland", "xcb;wayland"},
                      Session{"WaylandSocketOnly", nullptr, ":1", "wayland-1", nullptr, "xcb;wayland"},
                      Session{"WaylandSessionTypeOnly", nullptr, ":0", nullptr, "wayland", "xcb;wayland"},
                      Session{"EmptyPlatformIsUnset", "", ":0", "wayland-0", "wayland", "xcb;wayland"},
                      Session{"UserAskedForWayland", "wayland", ":0", "wayland-0", "wayland", ""},
                      Session{"UserAskedForOffscreen", "offscreen", ":0", nullptr, nullptr, ""},
                      Session{"WaylandWithoutXServer", nullptr, nullptr, "wayland-0", "wayland", ""},
                      Session{"EmptyDisplayIsNoXServer", nullptr, "", "wayland-0", "wayland", ""},
                      Session{"PlainX11Session", nullptr, ":0", nullptr, "x11", ""},
                      Session{"NoDisplayAtAll", nullptr, nullptr, nullptr, nullptr, ""}),
    [](const auto& test) { return std::string(test.param.name); });

namespace {

// What Qt was left to try when it could start none (QT_QPA_PLATFORM as the program set it), and the line.
struct Unreachable {
    const char* name;
    // Entries are separated by semicolons, and each may carry arguments after a colon, as
    // "xcb:foo=1" does.
    const char* qtPlatform;
    const char* xDisplay;
    const char* waylandDisplay;
    const char* expected;
    friend void PrintTo(const Unreachable& u, std::ostream* os) { *os << u.name; }
};

class NoDisplay : public ::testing::TestWithParam<Unreachable> {};

} // namespace

TEST_P(NoDisplay, NamesTheDisplaysTried)
{
    const Unreachable& u = GetParam();
    // The expected text is a plain pointer, so this compares text only while noDisplayMessage
    // returns a string object; two char pointers would be compared by address.
    EXPECT_EQ(platform::noDisplayMessage("talvero", u.qtPlatform, u.xDisplay, u.waylandDisplay), u.expected);
}

// Displays are named in the order of the list, each once: "wayland;xcb" with only :93 set gives
// "wayland-0 or :93", and "xcb;xcb:foo=1" gives :93 alone. An X entry without DISPLAY adds no
// name, only the remark that the variable is not set. With no list, whichever display is set is
// named.
INSTANTIATE_TEST_SUITE_P(
    Sessions, NoDisplay,
    ::testing::Values(
        Unreachable{"DeadXServer", nullptr, ":93", nullptr,
                    "talvero: cannot open the display :93; start it from a desktop session"},
        Unreachable{"NothingSet", nullptr, nullptr, nullptr,
                    "talvero: cannot open the display (DISPLAY is not set); start it from a desktop session"},
        Unreachable{"EmptyDisplay", nullptr, "", "", "talvero: cannot open the display (DISPLAY is not set); start it from a desktop session"},
        Unreachable{"WaylandAloneDead", nullptr, nullptr, "wayland-9",
                    "talvero: cannot open the display wayland-9; start it from a desktop session"},
        Unreachable{"XWaylandThenWaylandBothDead", "xcb;wayland", ":93", "wayland-9",
                    "talvero: cannot open the display :93 or wayland-9; start it from a desktop session"},
        Unreachable{"UserAskedForXOnly", "xcb", ":93", "wayland-9",
                    "talvero: cannot open the display :93; start it from a desktop session"},
        Unreachable{"UserAskedForWaylandEgl", "wayland-egl", ":93", "wayland-9",
                    "talvero: cannot open the display wayland-9; start it from a desktop session"},
        Unreachable{"PluginArguments", "xcb:foo=1", ":93", nullptr,
                    "talvero: cannot open the display :93; start it from a desktop session"},
        Unreachable{"UserAskedForSomethingElse", "foo", ":93", nullptr,
                    "talvero: cannot start the window system \"foo\" named by QT_QPA_PLATFORM"},
        // libwayland's own default, not the X display that was never tried.
        Unreachable{"UserAskedForWaylandWithoutSocketName", "wayland", ":0", nullptr,
                    "talvero: cannot open the display wayland-0 (WAYLAND_DISPLAY is not set); start it from a desktop session"},
        Unreachable{"WaylandThenXInTheirOrder", "wayland;xcb", ":93", nullptr,
                    "talvero: cannot open the display wayland-0 or :93 (WAYLAND_DISPLAY is not set); start it from a desktop session"},
        Unreachable{"WaylandThenXNeitherSet", "wayland;xcb", nullptr, nullptr,
                    "talvero: cannot open the display wayland-0 (WAYLAND_DISPLAY and DISPLAY are not set); start it from a desktop session"},
        Unreachable{"XNamedTwice", "xcb;xcb:foo=1", ":93", nullptr,
                    "talvero: cannot open the display :93; start it from a desktop session"}),
    [](const auto& test) { return std::string(test.param.name); });

// A Wayland entry is left out when its socket is not where libwayland would look: Qt would try it,
// fail and print two lines before going on to the next.
TEST(PlatformsWorthTrying, LeaveOutWaylandWhereItsDisplayIsNotThere)
{
    testfiles::ScratchDir runtime;
    testfiles::boundSocket(runtime.file("wayland-0"));
    testfiles::boundSocket(runtime.file("wayland-7"));
    // The name exists but is no socket, so a check for mere existence would wrongly keep the
    // Wayland entry.
    std::filesystem::create_directory(runtime.file("wayland-folder"));
    // This string and the next are named variables because the table keeps their c_str() pointers,
    // which must stay valid until the loop ends.
    const std::string absolute = runtime.file("wayland-7");
    const std::string dir = runtime.path().string();
    const struct {
        const char* what;
        const char* list;
        // Null stands for the default name, wayland-0; a relative name is looked up in runtimeDir,
        // an absolute one is used as it is.
        const char* waylandDisplay;
        const char* runtimeDir;
        // The number of a descriptor already open, as libwayland takes it from WAYLAND_SOCKET.
        // With it the Wayland entry stays even though no name or folder is given.
        const char* waylandSocket;
        // What remains keeps its order and arguments: "wayland-egl;xcb:foo=1;wayland" without a
        // socket becomes "xcb:foo=1".
        std::string expected;
    } cases[] = {
        {"default socket there", "wayland;xcb", nullptr, dir.c_str(), nullptr, "wayland;xcb"},
        {"named socket there", "wayland-egl;xcb", "wayland-7", dir.c_str(), nullptr, "wayland-egl;xcb"},
        {"named socket missing", "wayland;xcb", "wayland-3", dir.c_str(), nullptr, "xcb"},
        {"a folder in the socket's place", "wayland;xcb", "wayland-folder", dir.c_str(), nullptr, "xcb"},
        {"no runtime folder", "wayland;xcb", nullptr, nullptr, nullptr, "xcb"},
        {"an absolute name needs no runtime folder", "wayland;xcb", absolute.c_str(), nullptr, nullptr, "wayland;xcb"},
        {"a socket handed over", "wayland;xcb", nullptr, nullptr, "5", "wayland;xcb"},
        {"every Wayland entry goes, arguments kept", "wayland-egl;xcb:foo=1;wayland", nullptr, nullptr, nullptr, "xcb:foo=1"},
        {"X and the rest stay", "xcb;offscreen", nullptr, nullptr, nullptr, "xcb;offscreen"},
        {"Wayland alone, not there: nothing to try", "wayland", "wayland-3", dir.c_str(), nullptr, ""},
        {"empty entries dropped", ";xcb;", nullptr, nullptr, nullptr, "xcb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::platformsWorthTrying(c.list, c.waylandDisplay, c.runtimeDir, c.waylandSocket), c.expected)
            << c.what;
}
