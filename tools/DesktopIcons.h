#pragma once
#include "tools/ByteWriter.h"

#include <array>

namespace artgen {

// Pixel sizes of the program icon in the desktop's icon theme.
inline constexpr std::array<int, 5> DesktopIconSizes = {32, 48, 64, 128, 256};

// The program icon as a PNG for the desktop: at 32 pixels exactly the
// 16-colour image of the program's own icon, larger sizes drawn afresh.
Bytes makeDesktopIcon(int size);

} // namespace artgen
