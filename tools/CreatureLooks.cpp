/*
 * Supplies the constant table that describes each creature's drawing as a body plan, two colours,
 * a set of detail flags and a repeat count. It holds data only: a row is found by its position,
 * and the shapes are chosen by whatever code reads the plan and flags. The using lines keep rows
 * short. They can stand together because Plan is a scoped enum, so P::Shell, a body plan, and
 * Shell, a detail flag, remain different names.
 */
#include "tools/CreatureLook.h"

namespace artgen {

using namespace look;
using P = Plan;

// Position is the only key: the numbers at the row ends are comments that start at 001, so row 026
// has index 25, and an inserted or moved row shifts the looks of those after it. Too many rows
// fail to compile, but missing ones would be filled with zeros silently, apart from count. Flags
// are joined with |: Bulb | Flower | Spots | Ears is 131072 + 262144 + 2097152 + 1 = 2490369, and
// 0 means no details. A row without a fifth value gets count 1; row 102 asks for 6.
const std::array<CreatureLook, CreatureCount> CreatureLooks = {{
    {P::Quadruped, 0x73C6A0, 0x3F9D58, Bulb | Spots | Ears},                        // 001
    {P::Quadruped, 0x5EB39A, 0xE0607E, Bulb | Flower | Spots | Ears},               // 002
    {P::Quadruped, 0x52A08A, 0xE04A58, Bulb | Flower | Spots | Ears | Leaf},        // 003
    {P::Biped, 0xF28A3C, 0xF7D685, FlameTail | Belly},                              // 004
    {P::Biped, 0xDE5A3C, 0xF2CC8E, FlameTail | Belly | Horn},                       // 005
    {P::Biped, 0xF0843A, 0x2F8F9A, FlameTail | Belly | Wings | Horn},               // 006
    {P::Biped, 0x80C8EA, 0xB87238, Shell | CurlTail | Belly},                       // 007
    {P::Biped, 0x8EA8EE, 0xA86A3A, Shell | CurlTail | Belly | Ears},                // 008
    {P::Biped, 0x5A80D2, 0x8E5A32, Shell | Belly | Cannons},                        // 009
    {P::Larva, 0x7CCB4A, 0xE8503A, Antennae},                                       // 010
    {P::Cocoon, 0x7DBA4A, 0x5E9A3A, 0},                                             // 011
    {P::Butterfly, 0x6A6ACB, 0xF6F6F6, Antennae | BigEyes},                         // 012
    {P::Larva, 0xD9A24A, 0xE05A5A, Horn},                                           // 013
    {P::Cocoon, 0xE6C23E, 0xC89E2A, 0},                                             // 014
    {P::Butterfly, 0xF2CC3A, 0xDDEEFA, Stripes | Horn},                             // 015
    {P::Bird, 0xB98A5A, 0xF2E2B8, Crest},                                           // 016
    {P::Bird, 0xB07A4A, 0xE8584A, Crest | LongTail},                                // 017
    {P::Bird, 0xC48A50, 0xF4D23A, Crest | LongTail},                                // 018
    {P::Quadruped, 0x9A6AB8, 0xF2E6C8, RoundEars | ThinTail | Whiskers | Teeth},    // 019
    {P::Quadruped, 0xB88A5A, 0xF2E2BE, Ears | ThinTail | Whiskers | Teeth},         // 020
    {P::Bird, 0xA8704A, 0xE86A5A, Crest | Angry},                                   // 021
    {P::Bird, 0xB8864E, 0xE07050, Crest | LongNeck},                                // 022
    {P::Serpent, 0xA05AB0, 0xF2D24A, Belly},                                        // 023
    {P::Serpent, 0x8E4AA0, 0xF0C040, Hood | Belly | Angry},                         // 024
    {P::Biped, 0xF8D830, 0xE84A3A, LongEars | BoltTail | Cheeks},                   // 025
    {P::Biped, 0xF0A040, 0xF8E070, LongEars | ThinTail | Cheeks | Belly},           // 026
    {P::Biped, 0xE6C96A, 0xF4EAC0, Ears | Belly | Claws},                           // 027
    {P::Biped, 0xE0BE5A, 0xA8703A, Spikes | Ears | Claws},                          // 028
    {P::Quadruped, 0xA8C8EC, 0x3A7ACA, Ears | Spots | Horn},                        // 029
    {P::Quadruped, 0x90B8E4, 0x3A6AB0, Ears | Spots | Spikes},                      // 030
    {P::Biped, 0x4E8AC4, 0xE8DCA8, Ears | Belly | Spikes | Tail},                   // 031
    {P::Quadruped, 0xD080C8, 0x8A3A8A, Ears | Horn | Spots},                        // 032
    {P::Quadruped, 0xC070C0, 0x7A3A8A, Ears | Horn | Spikes | Angry},               // 033
    {P::Biped, 0xA050B0, 0xE0D0B0, Ears | Horn | Belly | Tail | Angry},             // 034
    {P::Biped, 0xF8C0C8, 0x8A5A4A, Ears | FairyWings | CurlTail},                   // 035
    {P::Biped, 0xF4B0BC, 0x8A5A4A, Ears | FairyWings | CurlTail | Crest},           // 036
    {P::Quadruped, 0xD8683A, 0xF0A060, Ears | BushyTail | Crest},                   // 037
    {P::Quadruped, 0xF2E2A8, 0xF8F0D8, Ears | BushyTail | Mane},                    // 038
    {P::Blob, 0xF8C0D0, 0xF8A0B8, Ears | Crest},                                    // 039
    {P::Blob, 0xF8C8D8, 0xFFFFFF, LongEars | Belly | Crest},                        // 040
    {P::Bird, 0x5A8AC8, 0x9A5AB8, BatWings | Ears},                                 // 041
    {P::Bird, 0x4E7AC0, 0x9A4AB0, BatWings | Ears | BigMouth},                      // 042
    {P::Plant, 0x4A5AA8, 0x4AA04A, Leaf},                                           // 043
    {P::Plant, 0x3E4E98, 0xC04A3A, Flower | Drip},                                  // 044
    {P::Plant, 0x3A4A90, 0xE04A4A, Flower | Spots},                                 // 045
    {P::Crab, 0xF0943A, 0xE04A3A, Mushroom},                                        // 046
    {P::Crab, 0xE8743A, 0xE84A3A, Mushroom | Sleepy},                               // 047
    {P::Blob, 0x8A5AB0, 0xE05050, Antennae | BigEyes},                              // 048
    {P::Butterfly, 0xA878C8, 0xC8A8E8, Antennae | Spots | BigEyes},                 // 049
    {P::Mound, 0xA06A3A, 0xE88AA0, 0, 1},                                           // 050
    {P::Mound, 0xA06A3A, 0xE88AA0, 0, 3},                                           // 051
    {P::Biped, 0xF2E2B0, 0xE8C040, Ears | ThinTail | Whiskers | Gem},               // 052
    {P::Quadruped, 0xF2E2B0, 0xE04A3A, Ears | ThinTail | Whiskers | Gem},           // 053
    {P::Biped, 0xF8D850, 0xF2E0A0, Beak | Crest},                                   // 054
    {P::Biped, 0x4A8AD0, 0xF2D050, Beak | Gem | Claws},                             // 055
    {P::Blob, 0xF2E2C8, 0xB58A5A, Ears | Snout | Fists},                            // 056
    {P::Blob, 0xF0DEC0, 0xB08050, Ears | Snout | Fists | Angry},                    // 057
    {P::Quadruped, 0xF09040, 0xF2E2B0, Ears | BushyTail | Stripes},                 // 058
    {P::Quadruped, 0xE88030, 0xF2E2B0, Ears | Mane | Stripes | BushyTail},          // 059
    {P::Blob, 0x6A8AD8, 0xFFFFFF, Spiral | ThinTail},                               // 060
    {P::Biped, 0x5A7AC8, 0xFFFFFF, Spiral},                                         // 061
    {P::Biped, 0x3E5AA8, 0xFFFFFF, Spiral | Fists | Angry},                         // 062
    {P::Humanoid, 0xE8C050, 0x8A5A3A, Ears | Tail | Sleepy},                        // 063
    {P::Humanoid, 0xE8B840, 0x8A5A3A, Ears | Tail | Whiskers | Stick},              // 064
    {P::Humanoid, 0xE0B040, 0x8A5A3A, Ears | Whiskers | Stick},                     // 065
    {P::Humanoid, 0x9AB0C8, 0x7A8AA0, Crest},                                       // 066
    {P::Humanoid, 0x8C9AB8, 0x2A2A2A, Crest | Stripes},                             // 067
    {P::Humanoid, 0x8A9AB8, 0x2A2A2A, Crest | Stripes | FourArms | Angry},          // 068
    {P::Plant, 0xF0E060, 0x6ABA4A, Bell},                                           // 069
    {P::Plant, 0xE8D050, 0x5AA040, Bell | Leaf},                                    // 070
    {P::Plant, 0xD8C840, 0x4A9A3A, Bell | Leaf | BigMouth},                         // 071
    {P::Jelly, 0x5AA0D8, 0xE04A4A, Gem},                                            // 072
    {P::Jelly, 0x4A90D0, 0xE04A4A, Gem | Spikes},                                   // 073
    {P::Rock, 0x9A9A8A, 0x7A7A6A, Fists},                                           // 074
    {P::Rock, 0x8A8A7A, 0x6A6A5A, Fists | FourArms},                                // 075
    {P::Rock, 0xA89A7A, 0x8A6A4A, Shell},                                           // 076
    {P::Quadruped, 0xF4EAC8, 0xF0703A, Mane | FlameTail | LongLegs},                // 077
    {P::Quadruped, 0xF4EAC8, 0xF0703A, Mane | FlameTail | Horn | LongLegs},         // 078
    {P::Quadruped, 0xF0A0B8, 0xF4E6C8, ThinTail | Sleepy | RoundEars},              // 079
    {P::Biped, 0xF0A0B8, 0xC8C0C8, Shell | Sleepy | Tail},                          // 080
    {P::Magnet, 0xB8C0C8, 0xE04A4A, 0, 1},                                          // 081
    {P::Magnet, 0xB8C0C8, 0xE04A4A, 0, 3},                                          // 082
    {P::Bird, 0xB08A5A, 0x4AA04A, Stick},                                           // 083
    {P::Bird, 0xB88A5A, 0x6A4A3A, LongLegs | LongNeck, 2},                          // 084
    {P::Bird, 0xA87A4A, 0x5A3A2A, LongLegs | LongNeck | Angry, 3},                  // 085
    {P::Seal, 0xE8EEF4, 0xF0A0B0, Horn},                                            // 086
    {P::Seal, 0xF4F6FA, 0xD0D8E8, Horn | LongTail},                                 // 087
    {P::Blob, 0x9A6AB8, 0x7A4A98, Drip | BigMouth},                                 // 088
    {P::Blob, 0x8A5AA8, 0x6A3A88, Drip | BigMouth | Fists},                         // 089
    {P::Shell, 0x8A6AC8, 0xE85A8A, Tongue},                                         // 090
    {P::Shell, 0x6A6A9A, 0x9AA0C0, Spikes},                                         // 091
    {P::Ghost, 0x2A2A3A, 0x9A6AC8, Gas | Grin},                                     // 092
    {P::Ghost, 0x7A5AA8, 0x5A3A88, Fists | Spikes | Grin},                          // 093
    {P::Biped, 0x6A4A9A, 0xE04A4A, Spikes | Ears | Grin},                           // 094
    {P::Serpent, 0x9A9AA0, 0x6A6A70, RockBody | Horn},                              // 095
    {P::Humanoid, 0xE8C050, 0x8A5A3A, Snout | Sleepy},                              // 096
    {P::Humanoid, 0xF0D050, 0xFFFFFF, Snout | Mane},                                // 097
    {P::Crab, 0xE8603A, 0xF2E0C0, Claws},                                           // 098
    {P::Crab, 0xE05A3A, 0xF2E0C0, Claws | Angry},                                   // 099
    {P::Blob, 0xE84A3A, 0xF6F6F6, Split | Angry},                                   // 100
    {P::Blob, 0xF6F6F6, 0xE84A3A, Split | Grin},                                    // 101
    {P::Eggs, 0xF4D8D8, 0xD8A8A8, 0, 6},                                            // 102
    {P::Plant, 0xE8D8A0, 0x4AA04A, Palm, 3},                                        // 103
    {P::Biped, 0xB08A5A, 0xF2F0E8, Skull | Belly | Tail},                           // 104
    {P::Biped, 0xA07A4A, 0xF2F0E8, Skull | Belly | Tail | Angry},                   // 105
    {P::Humanoid, 0xB89070, 0xE8D0A8, LongLegs | Sleepy},                           // 106
    {P::Humanoid, 0xC0906A, 0xE04A3A, Fists},                                       // 107
    {P::Biped, 0xF0A0B0, 0xE86A8A, Tongue | Belly | Tail},                          // 108
    {P::Blob, 0x9A7AB8, 0xE8E0B0, Spots | Gas | Grin},                              // 109
    {P::Blob, 0x8A6AA8, 0xE8E0B0, Spots | Gas, 2},                                  // 110
    {P::Quadruped, 0x9AA0A8, 0xE8E0D0, Horn | Spikes},                              // 111
    {P::Biped, 0x9AA0A8, 0xE8E0D0, Horn | Belly | Tail},                            // 112
    {P::Blob, 0xF8C0C8, 0xFFFFFF, Egg | Ears},                                      // 113
    {P::Blob, 0x3A6AC8, 0xE04A4A, Vines},                                           // 114
    {P::Biped, 0x9A8060, 0xE8D8A8, Belly | Pouch | Tail | Ears},                    // 115
    {P::Seahorse, 0x70B8E8, 0xF2E0A0, Fins},                                        // 116
    {P::Seahorse, 0x4A9AD8, 0xF2E0A0, Fins | Spikes},                               // 117
    {P::Fish, 0xF4F4F4, 0xE8703A, Horn | Spots},                                    // 118
    {P::Fish, 0xF0A040, 0xFFFFFF, Horn | Spots},                                    // 119
    {P::Star, 0xC8A070, 0xE04A4A, 0, 1},                                            // 120
    {P::Star, 0x8A6AB8, 0xE04A4A, 0, 2},                                            // 121
    {P::Humanoid, 0xF4D0D8, 0x4A80D0, Cheeks | Fists | Hair},                       // 122
    {P::Humanoid, 0x6AC06A, 0xF2F0E0, Blades | Wings},                              // 123
    {P::Humanoid, 0xD04A6A, 0xF2D040, Hair},                                        // 124
    {P::Humanoid, 0xF2D040, 0x2A2A2A, Stripes | Ears},                              // 125
    {P::Humanoid, 0xF0803A, 0xF2D050, FlameTail | Crest},                           // 126
    {P::Humanoid, 0xB08A5A, 0xE8E0D0, Claws | Horn | Angry},                        // 127
    {P::Quadruped, 0xB88A5A, 0x6A4A3A, Horn | Mane | ThinTail | Angry},             // 128
    {P::Fish, 0xE85A3A, 0xF2E0A0, Whiskers | Fins},                                 // 129
    {P::Serpent, 0x4A7AD0, 0xF2E2B0, Crest | Fins | BigMouth | Belly | Angry},      // 130
    {P::Seal, 0x5A90D0, 0xB0A8A8, Shell | LongNeck | Horn},                         // 131
    {P::Blob, 0xC8A0D8, 0xB890C8, Drip},                                            // 132
    {P::Quadruped, 0xB87A4A, 0xF2E2C0, LongEars | BushyTail | Mane},                // 133
    {P::Quadruped, 0x6AB0E0, 0xF2E8A0, Fins | FishTail | Mane},                     // 134
    {P::Quadruped, 0xF2D050, 0xFFFFFF, Spikes | LongEars | Mane},                   // 135
    {P::Quadruped, 0xE8703A, 0xF2E08A, Mane | BushyTail | LongEars},                // 136
    {P::Polygon, 0xE85A8A, 0x5AB0D8, 0},                                            // 137
    {P::Shell, 0x6AB0E8, 0xE8E0C0, Spiral | Tentacles},                             // 138
    {P::Shell, 0x6AB0E8, 0xE8E0C0, Spiral | Tentacles | Spikes},                    // 139
    {P::Shell, 0xA86A3A, 0x2A2A2A, 0},                                              // 140
    {P::Humanoid, 0xA87A4A, 0xE8E0D0, Blades},                                      // 141
    {P::Bird, 0xA8A8C0, 0x9A80C0, BatWings | BigMouth | LongTail | Horn},           // 142
    {P::Blob, 0x3A6A7A, 0xF2E6C8, Belly | Ears | Sleepy},                           // 143
    {P::Bird, 0x6AB0E8, 0x2A6AC8, Crest | LongTail},                                // 144
    {P::Bird, 0xF2D040, 0x3A3A3A, Spikes | Crest},                                  // 145
    {P::Bird, 0xF2C040, 0xF0703A, FlameTail | LongTail},                            // 146
    {P::Serpent, 0x7AA0E0, 0xFFFFFF, Fins | Belly},                                 // 147
    {P::Serpent, 0x5A8AD8, 0xFFFFFF, Horn | Gem | Fins | Belly},                    // 148
    {P::Biped, 0xF0A040, 0xF4E0A0, Belly | Wings | Antennae | Tail},                // 149
    {P::Humanoid, 0xD8C8D8, 0xA06AB8, Tail | Ears},                                 // 150
}};

} // namespace artgen
