#pragma once
#include <optional>

namespace platform {

// A window's size in the program's own pixels, frame included.
struct WindowSize {
    int width = 0;
    int height = 0;
};

// The scale a QT_SCALE_FACTOR text asks for: a positive, finite number (surrounding blanks and a
// leading + allowed, as Qt reads it); nothing for anything else, "" included.
std::optional<double> scaleFactorFrom(const char* text);

// Quarter steps: 0.25 is the smallest scale the windows are ever brought down to.
inline constexpr double kScaleStep = 0.25;

// The largest QT_SCALE_FACTOR up to `asked` at which windows up to `largest` surely fit the screen:
// `asked` itself, else the largest quarter step (never below kScaleStep). The screen is given as the
// toolkit sees it at the factor `current`: its available size in scaled pixels and its device pixel
// ratio, `current` times the platform's own scale. Each scaled size is rounded from the device pixels,
// so the device pixels are taken as the least that round to it; the higher `current`, the more that
// costs (at 100 on 1280 by 1024, a quarter step), and the closer a start at the answer sees.
double fittingScale(double asked, double current, double devicePixelRatio, WindowSize availableScaled,
                    WindowSize largest);

} // namespace platform
