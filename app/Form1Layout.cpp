#include "app/Unit1.h"

using namespace platform;

const FormSpec Form1Spec = {
    .caption = "Splash", .clientWidth = 257, .clientHeight = 173, .border = TBorderStyle::bsNone,
    .position = TPosition::poScreenCenter, .color = clBtnFace, .stayOnTop = true,
};

namespace {
const ControlRow rows[] = {
    {.name = "Panel1", .kind = Kind::Panel, .left = 3, .top = 2, .width = 251, .height = 168, .color = clBlack,
     .bevelOuter = TBevelCut::bvRaised, .bevelInner = TBevelCut::bvLowered},
    {.name = "Image1", .kind = Kind::Image, .left = 4, .top = 2, .width = 32, .height = 32, .parent = "Panel1", .picture = "MAINICON.ico"},
    {.name = "Image4", .kind = Kind::Image, .left = 216, .top = 1, .width = 32, .height = 32, .parent = "Panel1", .picture = "MAINICON.ico"},
    {.name = "Image2", .kind = Kind::Image, .left = 4, .top = 133, .width = 32, .height = 32, .parent = "Panel1", .picture = "MAINICON.ico"},
    {.name = "Image3", .kind = Kind::Image, .left = 216, .top = 133, .width = 32, .height = 32, .parent = "Panel1", .picture = "MAINICON.ico"},
    {.name = "Image5", .kind = Kind::Image, .left = 33, .top = 37, .width = 176, .height = 105, .parent = "Panel1", .picture = "SPLASH_TITLE.bmp"},
    {.name = "Label4", .kind = Kind::Label, .left = 72, .top = 149, .parent = "Panel1", .caption = "V", .fontColor = clWhite, .transparent = true},
    {.name = "Label5", .kind = Kind::Label, .left = 78, .top = 149, .parent = "Panel1", .caption = "u", .fontColor = clWhite, .transparent = true},
    {.name = "Label6", .kind = Kind::Label, .left = 84, .top = 149, .parent = "Panel1", .caption = "m", .fontColor = clWhite, .transparent = true},
    {.name = "Label7", .kind = Kind::Label, .left = 89, .top = 149, .parent = "Panel1", .caption = "a", .fontColor = clWhite, .transparent = true},
    {.name = "Label3", .kind = Kind::Label, .left = 98, .top = 149, .width = 84, .height = 13, .parent = "Panel1", .caption = "\xC2\xA9 2002-2003", .fontColor = clWhite},
    {.name = "Timer1", .kind = Kind::Timer, .interval = 5500, .enabled = true},
};
} // namespace

const std::span<const ControlRow> Form1Layout = rows;
