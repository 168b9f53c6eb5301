/*
 * Describes the About box as data: the window's own properties, one row for each control, and the
 * handlers bound to them. TForm3's constructor hands the spec to its base class, then buildLayout
 * fills the form's members from the rows. Only after that can the constructor place the address
 * pieces, because each one starts where the measured width of the one before it ends. The handlers
 * named here are members of TForm3 and act on the link's colour, the browser and the viewer's
 * Shape16.
 */
#include "dialogs/Unit3.h"

#include "catalogue/Version.h"

using namespace platform;

// The rows' coordinates are meant for this client area: Bevel1 runs from -2 for 257 pixels and so
// ends at the right edge, 255, and the OK button ends at 201 + 25 = 226, 15 above the bottom.
const FormSpec Form3Spec = {
    .caption = "Sobre Talvero...", .clientWidth = 255, .clientHeight = 241, .border = TBorderStyle::bsDialog,
    .position = TPosition::poScreenCenter, .color = clBtnFace,
};

namespace {

// Both macros fix the class, so a row names just its member, and both are undefined after the
// table. The index given to ADDRESS is also the reading order: the constructor puts Address[1] at
// 53 plus the width of Address[0], and so on up to Address[8], which is why only piece 0 has a
// left.
#define M(member) TALVERO_MEMBER(TForm3, member)
// Label14 to Label22: the pieces of the contact address, Address[0] to Address[8].
#define ADDRESS(i, label) TALVERO_ELEMENT(TForm3, Address, i, label)

constexpr auto hand = TCursor::crHandPoint;
// Shared by the two dividing lines and the frame around the badge; the frame's row comes after
// Image1's, so it lies above the picture.
constexpr auto sunken = TBevelCut::bvLowered;

// Rows in stacking order (later ones on top). The address pieces' lefts are placed side by side
// once their widths are known. The maker's letters lie closer than some glyphs are wide, so each
// lets the one beneath show through.
const ControlRow<TForm3> rows[] = {
    {M(Label1), .left = 8, .top = 137, .caption = "Copyright \xC2\xA9 2003", .fontColor = clMaroon, .fontHeight = -8},
    {M(Label2), .left = 8, .top = 16, .caption = "Talvero", .fontColor = clNavy, .fontHeight = -24, .bold = true, .italic = true},
    {M(Image1), .left = 142, .top = 8, .width = 115, .height = 45, .autoSize = true, .picture = "ABOUT_LOGO.jpg", .announced = false},
    {M(Label3), .left = 18, .top = 48, .caption = "Versão " TALVERO_VERSION, .fontColor = clGreen, .fontHeight = -13, .bold = true, .italic = true},
    {M(Bevel1), .left = -2, .top = 154, .width = 257, .height = 4, .bevelInner = sunken, .bevelShape = TBevelShape::bsBottomLine},
    {M(Label4), .left = 8, .top = 163, .caption = "Criaturas e nomes são marcas de seus donos."},
    {M(Label5), .left = 8, .top = 179, .caption = "Todos os direitos reservados."},
    {M(Label6), .left = 8, .top = 81, .caption = "Atualizar o Talvero na Ondravel", .cursor = hand, .keyAct = TKeyAct::kaClick, .onClick = &TForm3::Label6Click, .onMouseMove = &TForm3::Label6MouseMove},
    {M(Bevel2), .left = 141, .top = 8, .width = 115, .height = 45, .bevelInner = sunken, .bevelShape = TBevelShape::bsBox},
    {M(Label7), .left = 101, .top = 137, .caption = "V", .fontColor = clMaroon, .fontHeight = -11, .transparent = true},
    {M(Label8), .left = 107, .top = 137, .caption = "u", .fontColor = clMaroon, .fontHeight = -11, .transparent = true},
    {M(Label9), .left = 113, .top = 137, .caption = "m", .fontColor = clMaroon, .fontHeight = -11, .transparent = true},
    {M(Label10), .left = 118, .top = 137, .caption = "a", .fontColor = clMaroon, .fontHeight = -11, .transparent = true},
    {M(Label11), .left = 127, .top = 137, .caption = "Soft", .fontColor = clMaroon, .fontHeight = -11},
    {M(Label12), .left = 146, .top = 137, .caption = "ware.", .fontColor = clMaroon, .fontHeight = -11},
    {M(Label13), .left = 8, .top = 117, .caption = "Contato:", .fontColor = clNavy, .fontHeight = -11},
    {M(Bevel3), .left = 0, .top = 104, .width = 257, .height = 4, .bevelInner = sunken, .bevelShape = TBevelShape::bsBottomLine},
    {ADDRESS(0, Label14), .left = 53, .top = 117, .caption = "suporte", .fontColor = clTeal, .fontHeight = -11},
    {ADDRESS(1, Label15), .top = 117, .caption = ".", .fontColor = clTeal, .fontHeight = -11},
    {ADDRESS(2, Label16), .top = 117, .caption = "talvero", .fontColor = clTeal, .fontHeight = -11},
    {ADDRESS(3, Label17), .top = 117, .caption = "@", .fontColor = clTeal, .fontHeight = -11},
    {ADDRESS(4, Label18), .top = 117, .caption = "correio", .fontColor = clTeal, .fontHeight = -11},
    {ADDRESS(5, Label19), .top = 117, .caption = ".", .fontColor = clTeal, .fontHeight = -11},
    {ADDRESS(6, Label20), .top = 117, .caption = "example", .fontColor = clTeal, .fontHeight = -11},
    {ADDRESS(7, Label21), .top = 117, .caption = ".", .fontColor = clTeal, .fontHeight = -11},
    {ADDRESS(8, Label22), .top = 117, .caption = "org", .fontColor = clTeal, .fontHeight = -11},
    // The first tab stop, the link after it; no cancel button, so Esc closes nothing.
    {M(Button1), .left = 96, .top = 201, .width = 75, .height = 25, .caption = "&OK", .tabOrder = 0, .onClick = &TForm3::Button1Click},
};
#undef ADDRESS
#undef M

} // namespace

// The form's mouse handler is the one place that turns the link black again after Label6MouseMove
// has made it blue. FormClose sets Shape16 blue for a close that does not come through the OK
// button, whose handler sets it too.
const FormLayout<TForm3> Form3Layout = {.rows = rows, .onClose = &TForm3::FormClose, .onMouseMove = &TForm3::FormMouseMove};
