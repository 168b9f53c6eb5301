/*
 * Holds the splash as data: a window specification, a table with one row per control, and a layout
 * that joins the table to the creation handler. TForm1's constructor hands the specification to
 * its base class and then the layout to buildLayout. The timer's row starts it enabled, and its
 * handler ends the splash.
 */
#include "app/Unit1.h"

using namespace platform;

const FormSpec Form1Spec = {
    .caption = TRANSLATABLE("TForm1", "Splash"), .clientWidth = 257, .clientHeight = 173, .border = TBorderStyle::bsNone,
    .position = TPosition::poScreenCenter, .color = clBtnFace, .stayOnTop = true, .releasedWhenHidden = true,
    .description = TRANSLATABLE("TForm1", "Talvero Versão 3.1"),  // what the title picture says
};

namespace {

#define M(member) TALVERO_MEMBER(TForm1, member)
// Parents and handlers are pointers to members, so the table needs no existing form. In Label3's
// caption the space after \xA9 ends the hex escape; a digit directly there would be read as part
// of it.
const ControlRow<TForm1> rows[] = {
    {M(Panel1), .left = 3, .top = 2, .width = 251, .height = 168, .color = clBlack,
     .bevelOuter = TBevelCut::bvRaised, .bevelInner = TBevelCut::bvLowered},
    {M(Image1), .left = 4, .top = 2, .width = 32, .height = 32, .parent = &TForm1::Panel1, .picture = "MAINICON.ico", .announced = false},
    {M(Image4), .left = 216, .top = 1, .width = 32, .height = 32, .parent = &TForm1::Panel1, .picture = "MAINICON.ico", .announced = false},
    {M(Image2), .left = 4, .top = 133, .width = 32, .height = 32, .parent = &TForm1::Panel1, .picture = "MAINICON.ico", .announced = false},
    {M(Image3), .left = 216, .top = 133, .width = 32, .height = 32, .parent = &TForm1::Panel1, .picture = "MAINICON.ico", .announced = false},
    {M(Image5), .left = 33, .top = 37, .width = 176, .height = 105, .parent = &TForm1::Panel1, .picture = "SPLASH_TITLE.bmp", .announced = false},
    {M(Label4), .left = 72, .top = 149, .parent = &TForm1::Panel1, .caption = "V", .fontColor = clWhite, .transparent = true},
    {M(Label5), .left = 78, .top = 149, .parent = &TForm1::Panel1, .caption = "u", .fontColor = clWhite, .transparent = true},
    {M(Label6), .left = 84, .top = 149, .parent = &TForm1::Panel1, .caption = "m", .fontColor = clWhite, .transparent = true},
    {M(Label7), .left = 89, .top = 149, .parent = &TForm1::Panel1, .caption = "a", .fontColor = clWhite, .transparent = true},
    {M(Label3), .left = 98, .top = 149, .width = 84, .height = 13, .parent = &TForm1::Panel1, .caption = "\xC2\xA9 2002-2003", .fontColor = clWhite},
    {M(Timer1), .interval = 5500, .enabled = true, .onTimer = &TForm1::Timer1Timer},
};
#undef M

} // namespace

// The extern declaration in app/Unit1.h gives this const external linkage; the rows themselves
// stay private to this file.
const FormLayout<TForm1> Form1Layout = {.rows = rows, .onCreate = &TForm1::FormCreate};
