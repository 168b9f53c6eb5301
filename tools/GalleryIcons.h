#pragma once
#include "catalogue/GalleryTable.h"
#include "tools/ByteWriter.h"

namespace artgen {

// ICO file of gallery icon N (1..GalleryIconCount): 2,238 bytes with one image, 2,998 with two.
Bytes makeGalleryIcon(int number);

// The program icon: one 16-colour 32x32 image.
Bytes makeMainIcon();

} // namespace artgen
