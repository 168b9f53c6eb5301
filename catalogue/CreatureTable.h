/*
 * Gives the shape of a catalogue row and the row count that also sizes the search keys, so one
 * index serves both: index 24 has Number 25.
 */
#pragma once
#include "platform/core/Color.h"

#include <array>
#include <cstddef>

struct TCreatureEntry {
    int Number;                  // entry index + 1
    const char* ListLabel;       // "025 - Pikachu"
    const char* PicturePath;     // "figuras/025.jpg"
    const char* TypeText;
    const char* EvolutionText;
    std::array<platform::TColor, 5> Lamps;  // Poder, Ataque, Defesa, Velocidade, Especial
};

inline constexpr std::size_t CreatureCount = 150;

extern const std::array<TCreatureEntry, CreatureCount> CreatureTable;
