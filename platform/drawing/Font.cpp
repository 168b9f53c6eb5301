#include "platform/drawing/Font.h"

#include "platform/drawing/PixelFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kWineSansSerif = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr const char* kLiberationSansRegular = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
constexpr const char* kLiberationSansStyles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
};

constexpr int kWineLargestCharHeight = 16;
bool haveWineSansSerif = false;
// Our own set is the current one: the styles added later belong in it.
bool ownFontSet = false;

constexpr const char* kPixelSansSerif = "Talvero Pixel Sans Serif";
// Pixels per em of the strike that stands for MS Sans Serif at every size; 0 while the bitmap font serves.
int pixelSansSerifSize = 0;

} // namespace

void installProgramFonts()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Our own font set: the program looks the same whatever the desktop's font setup, and starts
    // without reading the system's whole font configuration.
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    bool any = false;
    haveWineSansSerif = access(kWineSansSerif, R_OK) == 0 &&
                        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(kWineSansSerif));
    any = haveWineSansSerif;
    if (access(kLiberationSansRegular, R_OK) == 0 &&
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(kLiberationSansRegular)))
        any = true;
    // With none of our fonts installed, the desktop's own configuration serves.
    if (any) ownFontSet = FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

void installLaterProgramFonts()
{
    static bool installed = false;
    if (installed || !ownFontSet) return;
    installed = true;
    // Through Qt, which may already have read the set: it learns of each face as it is added.
    for (const char* file : kLiberationSansStyles)
        if (access(file, R_OK) == 0) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

void installScaledFonts()
{
    if (!haveWineSansSerif || pixelSansSerifSize || !qGuiApp || qGuiApp->devicePixelRatio() == 1.0) return;
    // Wine's MS Sans Serif has bitmaps only, and a scaled painter draws a bitmap glyph at its own size
    // on scaled positions: on a high-density screen the letters stood apart ("T i p o :"). An outline
    // copy of the same strike, a square per pixel, draws the very letters of 100 %, only larger.
    // Qt offers the one strike it registered for every size of the face.
    const int strike = QFontInfo(toQFont(TFont{})).pixelSize();
    const PixelFont font = makePixelFont(kWineSansSerif, strike, kPixelSansSerif);
    if (font.sfnt.empty()) return;
    const QByteArray data(reinterpret_cast<const char*>(font.sfnt.data()), qsizetype(font.sfnt.size()));
    if (QFontDatabase::addApplicationFontFromData(data) < 0) return;
    pixelSansSerifSize = font.pixelSize;
}

QFont toQFont(const TFont& f)
{
    QFont q;
    const int pixels = f.height < 0 ? -f.height : (f.height * 4 + 2) / 5;
    // Wine's copy holds upright, regular strikes up to 20-pixel cells only; bold, italic and larger
    // letters (the About box's title) come from Liberation Sans, which has them as outlines.
    const bool wineCovers = haveWineSansSerif && !f.bold && !f.italic && pixels <= kWineLargestCharHeight;
    if (f.name == "MS Sans Serif" && wineCovers && pixelSansSerifSize) {
        q.setFamily(QString::fromLatin1(kPixelSansSerif));
        q.setPixelSize(pixelSansSerifSize);
        q.setStyleStrategy(QFont::PreferAntialias);
        // Squares on the pixel grid need no hinting; unhinted, every scale draws them in proportion.
        q.setHintingPreference(QFont::PreferNoHinting);
        return q;
    }
    if (f.name == "MS Sans Serif") q.setFamily(QString::fromLatin1(wineCovers ? "MS Sans Serif" : "Liberation Sans"));
    else if (f.name == "Arial") q.setFamily(QStringLiteral("Liberation Sans"));
    else q.setFamily(QString::fromStdString(f.name));
    // A negative height is the character height in pixels; a positive one includes the internal leading.
    q.setPixelSize(pixels);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setStyleStrategy(QFont::PreferAntialias);
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

} // namespace platform
