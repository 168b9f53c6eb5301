// Regenerates every picture and sound the program ships.
//   talvero-artgen [SOURCE_TREE]          writes them into the tree (default: .)
//   talvero-artgen --check [SOURCE_TREE]  only compares; exit status 1 on a difference
#include "tools/AssetSet.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// True only when the file opens and matches byte for byte; a missing file counts as a difference,
// not as an error.
bool sameAsOnDisk(const std::filesystem::path& file, const artgen::Bytes& bytes)
{
    std::ifstream f(file, std::ios::binary);
    if (!f) return false;
    // The extra parentheses keep this from being parsed as a function declaration.
    const artgen::Bytes disk((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return disk == bytes;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        bool check = false;
        std::filesystem::path root = ".";
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // Options and path may come in either order; the last argument other than --check
            // becomes the root.
            if (arg == "--check") check = true;
            else root = arg;
        }
        // Both modes make the full set before the writing or comparing starts.
        const std::vector<artgen::Asset> assets = artgen::makeAllAssets();
        if (!check) {
            artgen::writeAssets(root, assets);
            std::printf("%zu files written under %s\n", assets.size(), root.string().c_str());
            return 0;
        }
        int differing = 0;
        for (const artgen::Asset& a : assets)
            if (!sameAsOnDisk(root / a.path, a.bytes)) {
                std::printf("differs: %s\n", a.path.c_str());
                ++differing;
            }
        std::printf("%zu files checked, %d differ\n", assets.size(), differing);
        return differing ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvero-artgen: %s\n", e.what());
        // Status 2 keeps a failed run apart from a --check that found differences, which returns
        // 1.
        return 2;
    }
}
