/*
 * Holds the gallery's fixed list of icons and turns an icon's number, counted from 1, into the
 * name of its built-in picture file.
 */
#include "catalogue/GalleryTable.h"

#include <cstdio>

// An icon's number is its position here, and its grid place, tooltip, picture file and saved file
// follow from that number, so moving an element pairs creatures with other pictures. Fearow is
// element 14, hence icon 15, the one Form6Layout.cpp leaves to the window's own "Fearow" hint. An
// element too few would still compile and leave a null Creature at the end.
const std::array<TGalleryIcon, GalleryIconCount> GalleryIconTable = {{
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

std::string GalleryIconFile(int number)
{
    // A two-digit number makes 18 characters plus the closing zero, and snprintf would cut a
    // longer name rather than overrun.
    char name[24];
    std::snprintf(name, sizeof name, "gallery/icon%02d.ico", number);
    return name;
}
