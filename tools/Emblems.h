#pragma once
#include "tools/Image.h"

namespace artgen {

// The program icon: a red and white ball, 32x32 (or larger for the desktop), with transparent corners.
Image paintMainIcon(int size = 32);

// The splash card's title: product name above the version line, on black,
// 200x100; all lettering inside the left 176 columns that the card shows.
Image paintSplashTitle();

// The badge of the About box, 115x45 on white.
Image paintAboutLogo();

} // namespace artgen
