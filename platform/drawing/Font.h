#pragma once
#include "platform/core/Color.h"

#include <string>

class QFont;

namespace platform {

struct TFont {
    std::string name = "MS Sans Serif";
    int height = -11;  // negative: character height in pixels
    bool bold = false;
    bool italic = false;
    TColor color = clWindowText;
};

// Makes the program's fonts the only ones it sees. Before the first text is drawn.
void installProgramFonts();
// The styles the splash does not draw (bold and italic Liberation Sans), added to them: scanning
// each file costs start-up time. Before the first window that may use them is built.
void installLaterProgramFonts();

// On a scaled screen, lets MS Sans Serif scale with it. Once the toolkit is up, before the first text is drawn.
void installScaledFonts();

// The Qt font standing in for a desktop font: MS Sans Serif is Wine's copy when installed, Arial is Liberation Sans.
QFont toQFont(const TFont& f);

} // namespace platform
