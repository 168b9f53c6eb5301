#pragma once
#include "tools/Image.h"

#include <string_view>

namespace artgen {

// The program icon: a red and white ball, 32x32 (or larger for the desktop), with transparent corners.
Image paintMainIcon(int size = 32);

// The splash card's title: product name above the version line ("Versão 3.1", or the line in
// another language), on black, 200x100; all lettering inside the left 176 columns that the card shows.
Image paintSplashTitle(std::string_view versionLine);

// The badge of the About box, 115x45 on white.
Image paintAboutLogo();

} // namespace artgen
