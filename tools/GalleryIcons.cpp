/*
 * Builds icon files by painting a picture and handing it to encodeIco. The gallery is
 * table-driven: makeGalleryIcon turns a one-based number into an element of GalleryIcons, finds
 * its creature by name, paints it at 32x32 and encodes it at one or two colour depths.
 * makeMainIcon skips the table and encodes a fixed picture at 16 colours only.
 */
#include "tools/GalleryIcons.h"

#include "tools/CatalogueNames.h"
#include "tools/CreaturePainter.h"
#include "tools/Emblems.h"
#include "tools/IcoFile.h"

#include <stdexcept>

namespace artgen {

// An entry's position is its icon number, so inserting, removing or moving one renumbers others.
// The names are passed to entryIndexOf, so their spelling has to agree with the catalogue, down to
// forms like "Nidoran (F)".
const std::array<GalleryIcon, 84> GalleryIcons = {{
    {"Ekans", true}, {"Arbok", false}, {"Seaking", true}, {"Ivysaur", false},
    {"Butterfree", false}, {"Lickitung", false}, {"Flareon", true}, {"Caterpie", false},
    {"Kakuna", false}, {"Psyduck", false}, {"Bulbasaur", false}, {"Diglet", false},
    {"Doduo", false}, {"Koffing", false}, {"Fearow", false}, {"Hitmonchan", false},
    {"Electabuzz", false}, {"Eevee", false}, {"Articuno", false}, {"Venusaur", false},
    {"Gyarados", false}, {"Growlithe", false}, {"Gengar", false}, {"Golduck", false},
    {"Haunter", true}, {"Gastly", false}, {"Dragonair", true}, {"Charmander", false},
    {"Geodude", true}, {"Onix", false}, {"Snorlax", false}, {"Kabuto", false},
    {"Kabutops", false}, {"Machamp", false}, {"Pinsir", false}, {"Dragonite", false},
    {"Wartortle", false}, {"Blastoise", false}, {"Farfetch'd", false}, {"Cubone", false},
    {"Tauros", false}, {"Abra", false}, {"Kingler", false}, {"Rattata", true},
    {"Gloom", false}, {"Ninetales", false}, {"Vulpix", false}, {"Chansey", false},
    {"Tentacruel", false}, {"Ditto", false}, {"Dratini", false}, {"Squirtle", false},
    {"Oddish", false}, {"Nidoran (F)", false}, {"Nidoran (M)", false}, {"Meowth", false},
    {"Poliwhirl", false}, {"Poliwag", true}, {"Primape", false}, {"Omanyte", false},
    {"Omastar", false}, {"Spearow", true}, {"Paras", false}, {"Pikachu", false},
    {"Clefairy", false}, {"Porygon", false}, {"Jigglypuff", false}, {"Wigglytuff", false},
    {"Vileplume", false}, {"Raichu", false}, {"Lapras", false}, {"Magneton", false},
    {"Sandshrew", false}, {"Jolteon", true}, {"Sandslash", false}, {"Vaporeon", true},
    {"Drowzee", false}, {"Scyther", false}, {"Horsea", false}, {"Victreebel", true},
    {"Weepinbell", true}, {"Arcanine", true}, {"Slowpoke", false}, {"Slowbro", false},
}};

Bytes makeGalleryIcon(int number)
{
    // Checked before the index is formed, since number 0 would turn into a huge std::size_t.
    if (number < 1 || number > int(GalleryIcons.size())) throw std::out_of_range("gallery icon number");
    const GalleryIcon& icon = GalleryIcons[std::size_t(number - 1)];
    const Image picture = paintCreature(entryIndexOf(icon.creature), 32);
    std::vector<IconImage> images;
    // Both depths share one painting: icon 1 (Ekans) gets a 4-bit image and then an 8-bit one,
    // icon 2 (Arbok) only the latter.
    if (icon.twoImages) images.push_back({picture, 4});
    images.push_back({picture, 8});
    return encodeIco(images);
}

Bytes makeMainIcon() { return encodeIco({{paintMainIcon(), 4}}); }

} // namespace artgen
