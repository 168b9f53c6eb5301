#pragma once
#include <cstdint>

namespace platform {

// Colours as 0x00BBGGRR; values with the top bit set name a system colour.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clWindowText = 0x80000008;

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The classic desktop scheme's dark grey: the shadow of 3-D edges and frames, and disabled text.
inline constexpr Rgb kShadowGray = {128, 128, 128};

// The classic desktop scheme's values for the two system colours we use.
constexpr Rgb rgbOf(TColor c)
{
    if (c == clBtnFace) return {192, 192, 192};
    if (c == clWindowText) return {0, 0, 0};
    return {std::uint8_t(c & 0xFF), std::uint8_t((c >> 8) & 0xFF), std::uint8_t((c >> 16) & 0xFF)};
}

const char* colorName(TColor c);  // "clAqua"; for test messages and debugging
const char* colorWord(TColor c);  // "ciano": the colour in the program's Portuguese, UTF-8; "" for a custom one

} // namespace platform
