#pragma once
#include "tools/Canvas.h"

#include <string_view>

namespace artgen {

// Lettering drawn as round-ended strokes, so it scales to any size and
// comes out the same on every machine (no system fonts involved).
// Only the letters our pictures use are defined.
struct Lettering {
    double capHeight = 10;  // design units
    double weight = 1;      // stroke radius in design units
    double slant = 0;       // italic shear: x offset per unit of height
    double spacing = 0;     // extra space between letters, in design units
};

// Width of `text` (UTF-8) in design units.
double letteringWidth(std::string_view text, const Lettering& style);

// Draws into the current part of the canvas; (x, y) is the top left of
// the capitals, y grows downwards.
void drawLettering(Canvas& canvas, std::string_view text, double x, double y, const Lettering& style);

} // namespace artgen
