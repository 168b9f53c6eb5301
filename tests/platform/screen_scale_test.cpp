// The scale factor the user asks for, and the scale at which the program's windows fit the screen.
#include "platform/controls/ScreenScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using platform::WindowSize;

TEST(ScaleFactorFrom, OnlyPositiveFiniteNumbersAreFactors)
{
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1", 1.0},        {"2.5", 2.5},       {"0.75", 0.75},    {" 2 ", 2.0},    {"+1.5", 1.5},
        {"1e2", 100.0},    {"100", 100.0},     {nullptr, {}},     {"", {}},        {"0", {}},
        {"0.0", {}},       {"-2", {}},         {"-0", {}},        {"abc", {}},     {"2,5", {}},
        {"2.5x", {}},      {"nan", {}},        {"inf", {}},       {"-inf", {}},    {"1e999", {}},
        {"++2", {}},       {"0x2", {}},        {" ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::scaleFactorFrom(c.text), c.expected) << (c.text ? c.text : "unset");
}

// The screen as the toolkit sees it at `factor` on a screen of `device` pixels, whose platform
// scales by `platform`: sizes rounded to the nearest scaled pixel, as Qt rounds them.
struct Seen {
    double ratio;
    WindowSize available;
};
Seen seenAt(double factor, WindowSize device, double platform = 1)
{
    const double ratio = factor * platform;
    return {ratio, {int(std::lround(device.width / ratio)), int(std::lround(device.height / ratio))}};
}

// The program's largest window (the gallery, frame included) on the screens the reports name.
TEST(FittingScale, TheFactorAskedWhenTheWindowsFitElseTheLargestQuarterStepThatDoes)
{
    const WindowSize gallery = {508, 397};
    const WindowSize desktop = {1280, 1024}, small = {1024, 768}, hidpi = {2560, 1600};
    const struct {
        const char* what;
        double asked;
        double current;  // the factor the screen is seen at
        WindowSize screen;
        double platform;
        double expected;
    } cases[] = {
        {"no factor", 1, 1, desktop, 1, 1},
        {"fits with room", 2, 2, desktop, 1, 2},
        {"fits to the pixel: 2.5 of 508 by 397 in 1280 by 1024", 2.5, 2.5, desktop, 1, 2.5},
        {"a factor between the steps that fits is kept", 2.4, 2.4, desktop, 1, 2.4},
        {"3 runs past the edges", 3, 3, desktop, 1, 2.5},
        {"10 would place it off the screen", 10, 10, desktop, 1, 2.5},
        {"at 100 the screen is seen coarsely: a step less, safe", 100, 100, desktop, 1, 2.25},
        {"the start again at 2.25 sees closely enough", 100, 2.25, desktop, 1, 2.5},
        {"a screen of 1024 by 768", 2, 2, small, 1, 1.75},
        {"a factor under the next step is taken down to a step", 1.9999, 1.9999, small, 1, 1.75},
        {"on a screen the platform scales by 2", 1.5, 1.5, hidpi, 2, 1.5},
        {"the platform's own scale counts", 1.5, 1.5, desktop, 2, 1.25},
        {"no factor, on a screen too small at 1", 1, 1, {400, 300}, 1, 0.75},
        {"never below the smallest step", 1, 1, {64, 48}, 1, platform::kScaleStep},
        {"never above the factor asked", 0.1, 0.1, {64, 48}, 1, 0.1},
        {"a factor seen as a screen of no pixels", 1e300, 1e300, desktop, 1, platform::kScaleStep},
    };
    for (const auto& c : cases) {
        const Seen seen = seenAt(c.current, c.screen, c.platform);
        EXPECT_DOUBLE_EQ(platform::fittingScale(c.asked, c.current, seen.ratio, seen.available, gallery), c.expected)
            << c.what;
    }
}

// Whatever the screen and the factor, the answer fits: the window in device pixels within the screen's.
TEST(FittingScale, WhatItChoosesAlwaysFits)
{
    const WindowSize largest = {508, 397};
    for (int width : {640, 800, 1024, 1280, 1366, 1920, 2560, 3840})
        for (int height : {480, 600, 768, 1024, 1080, 1440, 2160})
            for (double asked : {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 7.3, 10.0, 33.0, 100.0}) {
                const Seen seen = seenAt(asked, {width, height});
                const double fit = platform::fittingScale(asked, asked, seen.ratio, seen.available, largest);
                EXPECT_LE(fit, asked);
                EXPECT_LE(largest.width * fit, width) << width << "x" << height << " at " << asked;
                EXPECT_LE(largest.height * fit, height) << width << "x" << height << " at " << asked;
            }
}

} // namespace
