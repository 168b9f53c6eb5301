// Which Qt platform the program starts on, from the session's environment.
#include "platform/Application.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One environment and the platform expected from it. A null pointer stands for a variable that is
// not set and "" for one set to nothing; the cases expect the same answer for both. The name
// becomes part of the gtest test name, so it takes no spaces or dashes.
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
    // In the cases below "xcb;wayland" is expected where the user named no platform, an X display
    // is given, and either the Wayland display or the session type points to Wayland. Qt tries
    // such a list from left to right, so X11 comes first and Wayland is the fallback.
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
    [](const auto& info) { return std::string(info.param.name); });
