#pragma once
#include "catalogue/CreatureTable.h"

#include <array>
#include <cstdint>

namespace artgen {

// How a creature is built up from shapes.
enum class Plan : std::uint8_t {
    Quadruped, Biped, Humanoid, Bird, Fish, Seal, Seahorse, Serpent, Blob, Ghost,
    Larva, Cocoon, Butterfly, Crab, Plant, Shell, Jelly, Rock, Magnet, Star, Polygon, Mound, Eggs,
};

// Details a plan adds when asked; each plan reads the ones that suit it.
namespace look {
enum : std::uint64_t {
    Ears = 1ull << 0, LongEars = 1ull << 1, RoundEars = 1ull << 2, Horn = 1ull << 3,
    Tail = 1ull << 4, ThinTail = 1ull << 5, FlameTail = 1ull << 6, BushyTail = 1ull << 7,
    CurlTail = 1ull << 8, BoltTail = 1ull << 9, FishTail = 1ull << 10, LongTail = 1ull << 11,
    Wings = 1ull << 12, FairyWings = 1ull << 13, BatWings = 1ull << 14,
    Shell = 1ull << 15, Spikes = 1ull << 16, Bulb = 1ull << 17, Flower = 1ull << 18, Leaf = 1ull << 19,
    Belly = 1ull << 20, Spots = 1ull << 21, Stripes = 1ull << 22,
    Antennae = 1ull << 23, Crest = 1ull << 24, Mane = 1ull << 25, Whiskers = 1ull << 26,
    Cheeks = 1ull << 27, Teeth = 1ull << 28, Fins = 1ull << 29, Gem = 1ull << 30, Hood = 1ull << 31,
    Beak = 1ull << 32, Claws = 1ull << 33, Blades = 1ull << 34, Pouch = 1ull << 35, Skull = 1ull << 36,
    Drip = 1ull << 37, Split = 1ull << 38, Spiral = 1ull << 39, Tongue = 1ull << 40,
    FourArms = 1ull << 41, LongNeck = 1ull << 42, LongLegs = 1ull << 43, Egg = 1ull << 44,
    Cannons = 1ull << 45, Mushroom = 1ull << 46,
    Sleepy = 1ull << 47, Angry = 1ull << 48, Grin = 1ull << 49, BigMouth = 1ull << 50,
    Fists = 1ull << 51, Snout = 1ull << 52,
    Bell = 1ull << 53, Palm = 1ull << 54, Gas = 1ull << 55, RockBody = 1ull << 56, Hair = 1ull << 57,
    Vines = 1ull << 58, Stick = 1ull << 59, Tentacles = 1ull << 60, BigEyes = 1ull << 61,
};
} // namespace look

struct CreatureLook {
    Plan plan;
    std::uint32_t body;    // 0xRRGGBB
    std::uint32_t accent;
    std::uint64_t details;
    int count = 1;         // heads, bodies or pieces where a plan repeats one
};

// One look per catalogue entry, in entry order.
extern const std::array<CreatureLook, CreatureCount> CreatureLooks;

} // namespace artgen
