#pragma once
#include <array>
#include <string>

// The icon gallery: each icon is drawn from a creature of the catalogue, made by the generator and
// built into the program, and saved into save/ by the gallery window.
struct TGalleryIcon {
    const char* Creature;  // as named in the catalogue
    bool TwoImages;        // a 16-colour image before the 256-colour one
};

inline constexpr int GalleryIconCount = 84;

// In reading order: icon number N is element N - 1.
extern const std::array<TGalleryIcon, GalleryIconCount> GalleryIconTable;

// Icon N's file among the built-in pictures (under resources/ in the tree): "gallery/icon07.ico".
std::string GalleryIconFile(int number);
