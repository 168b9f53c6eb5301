/*
 * Gives the constant's name for a colour as a string literal, which the caller must not free; a
 * value without a case gives "(custom colour)".
 */
#include "platform/Color.h"

namespace platform {

const char* colorName(TColor c)
{
    switch (c) {
    case clBlack: return "clBlack";
    case clMaroon: return "clMaroon";
    case clGreen: return "clGreen";
    case clOlive: return "clOlive";
    case clNavy: return "clNavy";
    case clPurple: return "clPurple";
    case clTeal: return "clTeal";
    case clGray: return "clGray";
    case clSilver: return "clSilver";
    case clRed: return "clRed";
    case clLime: return "clLime";
    case clYellow: return "clYellow";
    case clBlue: return "clBlue";
    case clFuchsia: return "clFuchsia";
    case clAqua: return "clAqua";
    case clWhite: return "clWhite";
    // Needs a value different from all those above, as two equal case labels do not compile.
    case clBtnFace: return "clBtnFace";
    case clWindowText: return "clWindowText";
    default: return "(custom colour)";
    }
}

} // namespace platform
