#include "tools/DesktopIcons.h"

#include "tools/Emblems.h"
#include "tools/PngFile.h"
#include "tools/Quantize.h"

namespace artgen {
namespace {

constexpr int ProgramIconSize = 32;
constexpr int ProgramIconColours = 16;

// What the ICO holds: the palette colours, and nothing where its mask is set.
Image asInProgramIcon(const Image& picture)
{
    const IndexedImage ix = quantize(picture, ProgramIconColours);
    Image out(picture.width, picture.height);
    for (std::size_t i = 0; i < out.pixels.size(); ++i)
        if (!ix.transparent[i]) out.pixels[i] = ix.palette[ix.indices[i]];
    return out;
}

} // namespace

Bytes makeDesktopIcon(int size)
{
    if (size == ProgramIconSize) return encodePng(asInProgramIcon(paintMainIcon(size)));
    return encodePng(paintMainIcon(size));
}

} // namespace artgen
