// Which Qt platform the program starts on, from the session's environment.
#include "platform/controls/Application.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Session {
    const char* name;
    const char* qtPlatform;
    const char* xDisplay;
    const char* waylandDisplay;
    const char* sessionType;
    std::string expected;  // empty: Qt's own choice
    friend void PrintTo(const Session& s, std::ostream* os) { *os << s.name; }
};

class PlatformChoice : public ::testing::TestWithParam<Session> {};

} // namespace

TEST_P(PlatformChoice, FollowsTheSession)
{
    const Session& s = GetParam();
    EXPECT_EQ(platform::preferredPlatform(s.qtPlatform, s.xDisplay, s.waylandDisplay, s.sessionType), s.expected);
}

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
    EXPECT_EQ(platform::noDisplayMessage("talvero", u.qtPlatform, u.xDisplay, u.waylandDisplay), u.expected);
}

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
                    "talvero: cannot start the window system \"foo\" named by QT_QPA_PLATFORM"}),
    [](const auto& test) { return std::string(test.param.name); });
