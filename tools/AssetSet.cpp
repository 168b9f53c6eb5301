/*
 * Makes the program's pictures, sounds and icons in memory and writes them out below a root
 * folder. makeAllAssets pairs each relative path with its encoded bytes, taking the names of
 * effects and music from the catalogue's tables; writeAssets then puts such a list on disk. The
 * folder list at the end is kept by hand, apart from the paths built here, so a change of folder
 * has to be made in both places.
 */
#include "tools/AssetSet.h"

#include "catalogue/SoundTable.h"
#include "tools/BmpFile.h"
#include "tools/CreaturePainter.h"
#include "tools/DesktopIcons.h"
#include "tools/DeviceFaces.h"
#include "tools/Effects.h"
#include "tools/Emblems.h"
#include "tools/GalleryIcons.h"
#include "tools/JpegFile.h"
#include "tools/Music.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace artgen {
namespace {

std::string threeDigits(int n)
{
    // Pads with zeros, so 7 becomes "007". The buffer holds seven characters and the closing zero;
    // snprintf would cut anything longer.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

std::string twoDigits(int n)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

Bytes makeEffect(TEffect e)
{
    switch (e) {
    case TEffect::Start: return makeStartJingle();
    case TEffect::Step: return makeStepBleep();
    case TEffect::Jump: return makeJumpBleep();
    case TEffect::Dialog: return makeDialogBleep();
    case TEffect::Cry: return makeCreatureCry();
    }
    // Reached when the value matches none of the cases. With no default in the switch, a compiler
    // can warn about an effect added without a maker.
    throw std::logic_error("an effect without a maker");
}

// Where a file the program reads from its working folder lies in the tree.
std::string dataPath(const char* fileName) { return std::string("data/") + fileName; }

} // namespace

std::string desktopIconPath(int size)
{
    // A size of 48 gives "desktop/icons/48x48/talvero.png".
    const std::string s = std::to_string(size);
    return "desktop/icons/" + s + "x" + s + "/talvero.png";
}

std::vector<Asset> makeAllAssets()
{
    std::vector<Asset> out;
    const Rgba white{255, 255, 255, 255};
    // Entry pictures: every tenth one progressive, so the decoder's second
    // path is exercised by the real data too.
    for (int n = 1; n <= 150; ++n) {
        // Files count from 1 and the painter from 0, so 001.jpg shows creature 0 and 150.jpg
        // creature 149. JPEG has no transparency, so the picture is laid on white first.
        const Image pic = flattenOnto(paintCreature(std::size_t(n - 1), 80), white);
        // The remainder is 0 for 010, 020 and so on to 150: 15 progressive files and 135 baseline
        // ones.
        out.push_back({"data/figuras/" + threeDigits(n) + ".jpg",
                       encodeJpeg(pic, 90, n % 10 == 0 ? JpegMode::Progressive : JpegMode::Baseline)});
    }
    for (const TEffectFile& e : EffectTable) out.push_back({dataPath(e.FileName), makeEffect(e.Effect)});
    // Goes by index because makeMusic also takes the track's number, counted from 1: the table's
    // first entry is track 1. The order of the table therefore matters to what is made.
    for (std::size_t i = 0; i < MusicTrackTable.size(); ++i) {
        const TMusicTrack& t = MusicTrackTable[i];
        out.push_back({dataPath(t.FileName), makeMusic(int(i + 1), std::uint32_t(t.EndPosition))});
    }

    out.push_back({"resources/BITMAP_1.bmp", encodeBmp24(paintClosedFace())});
    out.push_back({"resources/BITMAP_2.bmp", encodeBmp24(paintOpenFace())});
    out.push_back({"resources/MAINICON.ico", makeMainIcon()});
    // The title's version line in the program's own words, and in each language the program is
    // translated into that words it otherwise (the program picks the one of the user's language).
    const std::pair<const char*, const char*> splashTitles[] = {
        {"SPLASH_TITLE.bmp", "Versão 3.1"}, {"SPLASH_TITLE-en.bmp", "Version 3.1"}, {"SPLASH_TITLE-es.bmp", "Versión 3.1"}};
    // A 24-bit bitmap has no alpha channel either, so the title is flattened, here onto black.
    for (const auto& [file, line] : splashTitles)
        out.push_back({std::string("resources/") + file, encodeBmp24(flattenOnto(paintSplashTitle(line), {0, 0, 0, 255}))});
    out.push_back({"resources/ABOUT_LOGO.jpg", encodeJpeg(flattenOnto(paintAboutLogo(), white), 92, JpegMode::Baseline)});
    for (int n = 1; n <= 84; ++n) out.push_back({"resources/gallery/icon" + twoDigits(n) + ".ico", makeGalleryIcon(n)});
    for (int size : DesktopIconSizes)
        out.push_back({desktopIconPath(size), makeDesktopIcon(size)});
    return out;
}

void writeAssets(const std::filesystem::path& root, const std::vector<Asset>& assets)
{
    for (const Asset& a : assets) {
        const std::filesystem::path file = root / std::filesystem::path(a.path);
        // Folders that already exist are no error, so writing over an earlier set works; files
        // there that are not in the list stay.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(a.bytes.data()), std::streamsize(a.bytes.size()));
        // A failed open leaves the stream in the same failed state as a failed write, so one test
        // covers both. Files written before the throw remain.
        if (!f) throw std::runtime_error("cannot write " + file.string());
    }
}

const std::vector<std::string>& generatedFolders()
{
    static const std::vector<std::string> folders = {"data/figuras", "data/sons", "resources", "desktop/icons"};
    return folders;
}

} // namespace artgen
