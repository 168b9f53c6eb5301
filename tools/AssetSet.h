#pragma once
#include "tools/ByteWriter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// One shipped file: its path relative to the source tree ('/' separated)
// and its content.
struct Asset {
    std::string path;
    Bytes bytes;
};

// Every picture and sound the program ships, always the same bytes.
std::vector<Asset> makeAllAssets();

// Where the program icon of `size` pixels lies in the tree, in the icon theme's layout.
std::string desktopIconPath(int size);

// Writes the assets under `root`, making folders as needed.
void writeAssets(const std::filesystem::path& root, const std::vector<Asset>& assets);

// The folders whose pictures and sounds all come from the generator.
const std::vector<std::string>& generatedFolders();

} // namespace artgen
