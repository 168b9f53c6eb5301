/*
 * Draws the program's fixed artwork from shapes and stroked letters. A function sets up a canvas,
 * starts a part with a colour, adds shapes to it and finally resolves the canvas to an image.
 * Order matters, since later parts cover earlier ones.
 */
#include "tools/Emblems.h"

#include "tools/Canvas.h"
#include "tools/StrokeFont.h"

namespace artgen {

Image paintMainIcon(int size)
{
    Canvas c(size, size, 6, 0.0);
    // Lets the shapes below use a 100 by 100 design space: at size 32 the radius 49 becomes 15.68
    // pixels.
    c.setTransform(size / 100.0, 0, 0);
    c.beginPart(0x101010, Canvas::Plain);
    c.circle(50, 50, 49);
    c.beginPart(0xE02020, Canvas::Shaded);
    c.clipRect(0, 0, 100, 50);
    c.circle(50, 50, 41);
    c.beginPart(0xF4F4F4, Canvas::Shaded);
    c.clipRect(0, 50, 100, 100);
    c.circle(50, 50, 41);
    // Without this the band and the button would stay cut to the lower half.
    c.noClip();
    c.beginPart(0x101010, Canvas::Plain);
    c.rect(4, 45, 96, 55);
    c.circle(50, 50, 17);
    c.beginPart(0xF4F4F4, Canvas::Plain);
    c.circle(50, 50, 10);
    return c.resolve();
}

Image paintSplashTitle(std::string_view versionLine)
{
    Canvas c(200, 100, 4, 0.0);
    c.beginPart(0x000000, Canvas::Plain);
    c.rect(0, 0, 200, 100);

    Lettering name{36, 3.4, 0.16, 0.4};
    // Centred in 176 columns, not the canvas's 200: a name 120 wide would start at 28.
    const double nameX = (176 - letteringWidth("Talvero", name)) / 2;
    // The dark copy goes first, two units right and down, so that the bright name leaves it
    // showing as a shadow.
    c.beginPart(0x6A0A0A, Canvas::Plain);
    drawLettering(c, "Talvero", nameX + 2, 16 + 2, name);
    c.beginPart(0xE82424, Canvas::Plain);
    drawLettering(c, "Talvero", nameX, 16, name);

    Lettering version{12, 1.25, 0.1, 0.8};
    const double versionX = (176 - letteringWidth(versionLine, version)) / 2;
    c.beginPart(0x2ED84A, Canvas::Plain);
    drawLettering(c, versionLine, versionX, 68, version);
    return c.resolve();
}

Image paintAboutLogo()
{
    // Our own badge: the product's name on a red plate with a white rim, beside a small lens.
    Canvas c(115, 45, 4, 0.0);
    c.beginPart(0xFFFFFF, Canvas::Plain);
    c.rect(0, 0, 115, 45);
    c.beginPart(0xC81E1E, Canvas::Plain);
    c.roundRect(2, 4, 113, 41, 9);
    c.beginPart(0xFFFFFF, Canvas::Plain);
    c.circle(17, 22.5, 10);
    c.beginPart(0x1E6FD8, Canvas::Plain);
    c.circle(17, 22.5, 7);

    Lettering mark{15, 2.4, 0.1, 0.2};
    const char* word = "Talvero";
    // The word is centred between x 30 and 111, clear of the lens, which ends at 27.
    const double x = 30 + (81 - letteringWidth(word, mark)) / 2, y = (45 - mark.capHeight) / 2;
    c.beginPart(0xFFFFFF, Canvas::Plain);
    drawLettering(c, word, x, y, mark);
    return c.resolve();
}

} // namespace artgen
