/*
 * Turns a typed name into a position in the catalogue list. The keys sit in list order, so the
 * index of a matching key is itself the result, and TForm4::RunSearch writes it straight to the
 * viewer's list.
 */
#include "catalogue/SearchKeyTable.h"

// Position is the only link to a creature: "PIKACHU" is the fifth key of the 021 to 030 block, so
// index 24. A surplus key fails to compile, but a missing one leaves a null pointer at the end,
// which the comparison in findSearchKey must not meet.
const std::array<const char*, CreatureCount> SearchKeyTable = {
    // 001 to 010
    "BULBASAUR", "IVYSAUR", "VENUSAUR", "CHARMANDER", "CHARMELEON",
    "CHARIZARD", "SQUIRTLE", "WARTORTLE", "BLASTOISE", "CATERPIE",
    // 011 to 020
    "METAPOD", "BUTTERFREE", "WEEDLE", "KAKUNA", "BEEDRILL",
    "PIDGEY", "PIDGEOTTO", "PIDGEOT", "RATTATA", "RATICATE",
    // 021 to 030
    "SPEAROW", "FEAROW", "EKANS", "ARBOK", "PIKACHU",
    "RAICHU", "SANDSHREW", "SANDSLASH", "NIDORAN (F)", "NIDORINA",
    // 031 to 040
    "NIDOQUEEN", "NIDORAN (M)", "NIDORINO", "NIDOKING", "CLEFAIRY",
    "CLEFABLE", "VULPIX", "NINETALES", "JIGGLYPUFF", "WIGGLYTUFF",
    // 041 to 050
    "ZUBAT", "GOLBAT", "ODDISH", "GLOOM", "VILEPLUME",
    "PARAS", "PARASECT", "VENONAT", "VENOMOTH", "DIGLET",
    // 051 to 060
    "DUGTRIO", "MEOWTH", "PERSIAN", "PSYDUCK", "GOLDUCK",
    "MANKY", "PRIMAPE", "GROWLITHE", "ARCANINE", "POLIWAG",
    // 061 to 070
    "POLIWHIRL", "POLIWRATH", "ABRA", "KADABRA", "ALAKAZAM",
    "MACHOP", "MACHOKE", "MACHAMP", "BELLSPROUT", "WEEPINBELL",
    // 071 to 080
    "VICTREEBEL", "TENTACOOL", "TENTACRUEL", "GEODUDE", "GRAVELER",
    "GOLEM", "PONYTA", "RAPIDASH", "SLOWPOKE", "SLOWBRO",
    // 081 to 090
    "MAGNEMITE", "MAGNETON", "FARFETCH\"D", "DODUO", "DODRIO",
    "SEEL", "DEWGONG", "GRIMER", "MUK", "SHELLDER",
    // 091 to 100
    "CLOYSTER", "GASTLY", "HAUNTER", "GENGAR", "ONIX",
    "DROWZEE", "HYPNO", "KRABBY", "KINGLER", "VOLTORB",
    // 101 to 110
    "ELECTRODE", "EXEGGCUTE", "EXEGGCUTOR", "CUBONE", "MAROWAK",
    "HITMONLEE", "HITMONCHAN", "LICKITUNG", "KOFFING", "WEEZING",
    // 111 to 120
    "RHYHORN", "RHYDON", "CHANSEY", "TANGELA", "KANGASKHAN",
    "HORSEA", "SEADRA", "GOLDEEN", "SEAKING", "STARYU",
    // 121 to 130
    "STARMIE", "MR.MIME", "SCYTHER", "JINX", "ELECTABUZZ",
    "MAGMAR", "PINSIR", "TAUROS", "MAGIKARP", "GYARADOS",
    // 131 to 140
    "LAPRAS", "DITTO", "EEVEE", "VAPOREON", "JOLTEON",
    "FLAREON", "PORYGON", "OMANYTE", "OMASTAR", "KABUTO",
    // 141 to 150
    "KABUTOPS", "AERODACTYL", "SNORLAX", "ARTICUNO", "ZAPDOS",
    "MOLTRES", "DRATINI", "DRAGONAIR", "DRAGONITE", "MEWTWO",
};

int findSearchKey(std::string_view text)
{
    // Every row is compared; keys are unique, so at most one matches.
    int found = -1;
    // The comparison covers the whole length, so "MEW" does not match "MEWTWO", and empty text
    // matches nothing because no key is empty.
    for (std::size_t i = 0; i < SearchKeyTable.size(); ++i)
        if (text == SearchKeyTable[i]) found = int(i);
    return found;
}
