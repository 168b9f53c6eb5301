#pragma once
#include <string>
#include <vector>

namespace platform {

// An outline font made from one bitmap strike of a bitmap-only font file: every lit pixel of every
// glyph becomes a square of `UnitsPerPixel` font units, with the strike's own advances and line
// metrics. Drawn at `pixelSize()` pixels it shows exactly the strike; a scaled painter draws the same
// letters larger, where the strike itself would be drawn unscaled at scaled positions.
struct PixelFont {
    static constexpr int UnitsPerPixel = 64;
    std::vector<unsigned char> sfnt;  // a TrueType file; empty when the strike could not be read
    int pixelSize = 0;                // the strike's pixels per em
};

// The strike nearest to `pixelSize` of the font file, named `family`.
PixelFont makePixelFont(const std::string& file, int pixelSize, const std::string& family);

} // namespace platform
