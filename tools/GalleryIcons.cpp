/*
 * Paints a creature or the program emblem and packs it as an icon file, leaving the reduction to
 * 16 or 256 colours to the encoder.
 */
#include "tools/GalleryIcons.h"

#include "tools/CatalogueNames.h"
#include "tools/CreaturePainter.h"
#include "tools/Emblems.h"
#include "tools/IcoFile.h"

#include <stdexcept>

namespace artgen {

Bytes makeGalleryIcon(int number)
{
    // Numbers start at 1 but the table at 0, so 0 must be refused before the subtraction below.
    if (number < 1 || number > GalleryIconCount) throw std::out_of_range("gallery icon number");
    const TGalleryIcon& icon = GalleryIconTable[std::size_t(number - 1)];
    const Image picture = paintCreature(entryIndexOf(icon.Creature), 32);
    std::vector<IconImage> images;
    if (icon.TwoImages) images.push_back({picture, 4});
    images.push_back({picture, 8});
    return encodeIco(images);
}

Bytes makeMainIcon() { return encodeIco({{paintMainIcon(), 4}}); }

} // namespace artgen
