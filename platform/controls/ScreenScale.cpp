/*
 * Reads a scale factor from text and lowers a wanted factor until the largest window fits the
 * screen; neither function keeps any state.
 */
#include "platform/controls/ScreenScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace platform {

std::optional<double> scaleFactorFrom(const char* text)
{
    if (!text) return std::nullopt;
    std::string_view t = text;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    // std::from_chars does not take a leading plus.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Parsing stops at the first character that does not fit, so the end check turns down "1.5x".
    if (t.empty() || error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    // std::from_chars accepts "inf" and "nan", so both are refused here.
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

double fittingScale(double asked, double current, double devicePixelRatio, WindowSize availableScaled,
                    WindowSize largest)
{
    if (asked <= 0 || current <= 0 || devicePixelRatio <= 0 || largest.width <= 0 || largest.height <= 0)
        return asked;
    // Takes out the factor already in force: ratio 3 at current 2 leaves 1.5.
    const double platformScale = devicePixelRatio / current;
    const auto devicePixels = [&](int scaled) {
        // At ratio 2.5, 512 scaled pixels count as 511.5 * 2.5 = 1278.75.
        return devicePixelRatio == 1 ? double(scaled) : (scaled - 0.5) * devicePixelRatio;
    };
    const double room = std::min(devicePixels(availableScaled.width) / (largest.width * platformScale),
                                 devicePixels(availableScaled.height) / (largest.height * platformScale));
    if (asked <= room) return asked;
    // A hair over for the scales that fit exactly (1280 pixels over 512 is 2.5).
    const double steps = std::floor(room / kScaleStep + 1e-9);
    // Room 1.6 holds 6 steps, giving 1.5. The outer minimum keeps a request below one step from
    // being raised.
    return std::min(asked, std::max(kScaleStep, steps * kScaleStep));
}

} // namespace platform
