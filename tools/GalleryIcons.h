#pragma once
#include "tools/ByteWriter.h"

#include <array>

namespace artgen {

struct GalleryIcon {
    const char* creature;  // as named in the catalogue
    bool twoImages;        // a 16-colour image before the 256-colour one
};

// The icon gallery in reading order: icon number N is element N - 1.
extern const std::array<GalleryIcon, 84> GalleryIcons;

// ICO file of icon N (1..84): 2,238 bytes with one image, 2,998 with two.
Bytes makeGalleryIcon(int number);

// The program icon: one 16-colour 32x32 image.
Bytes makeMainIcon();

} // namespace artgen
