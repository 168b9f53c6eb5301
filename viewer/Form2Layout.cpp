/*
 * Describes the viewer's window as data: Form2Spec holds the form's own settings, and the table
 * has a row for each component with its place, look and handlers. TForm2's constructor passes the
 * spec to its base class, then hands Form2Layout to buildLayout, which fills the form's member
 * pointers from the rows. FormCreate sets some of the same properties again, such as the lamp
 * colours, and hides SpeedButton1 to SpeedButton4, Shape10 and Shape18, which their rows do not. A
 * change to how the form starts may therefore be needed in both places.
 */
#include "viewer/Unit2.h"

using namespace platform;

// The client area fits the closed device: the face in Image2 is 201 wide and runs from 1 to 1 +
// 314 = 315. Right-half controls start at left 208 or beyond, so they stay out of view until the
// window is widened. ClosedDeviceWidth is 209, which leaves 8 for the frame; OpenDeviceWidth of
// 389 then gives a client area 381 wide, and Edit3, ending at 208 + 163 = 371, still fits. The
// caption here lasts only until FormCreate replaces it.
const FormSpec Form2Spec = {
    .caption = "Form2", .clientWidth = 201, .clientHeight = 315, .border = TBorderStyle::bsSingle,
    .position = TPosition::poDesigned, .color = clSilver, .minimizeBox = true,
    .left = 226, .top = 68,
};

namespace {

// Ties each row to a member of TForm2 without repeating the class name. It is undefined right
// after the table, so that so short a macro name cannot clash with later code.
#define M(member) TALVERO_MEMBER(TForm2, member)

constexpr auto circle = TShapeType::stCircle;
// The rating squares are 23 wide and 24 apart, from 241 to 337, and each letter label sits 8 right
// of and 5 below its square's corner, as in 241 + 8 = 249. The letters have their own rows, after
// the squares so that they are drawn on top, and repeat the squares' hints. Moving or renaming a
// square means changing its letter's row too.
constexpr auto square = TShapeType::stSquare;
// Marks the shapes that act when a mouse button is released on them; a plain shape gives no other
// sign that it can be pressed.
constexpr auto hand = TCursor::crHandPoint;
// Replaces the text caret pointer over the three edits, which are read-only and take no typing.
constexpr auto arrow = TCursor::crArrow;
// The keyAct of a row names the same kind of event as the handler it binds: mouseUp goes with
// onMouseUp, click with onClick, dblClick with onDblClick. Change both together. ListBox1 is the
// exception, with an onClick but no keyAct.
constexpr auto mouseUp = TKeyAct::kaMouseUp;
constexpr auto click = TKeyAct::kaClick;
constexpr auto dblClick = TKeyAct::kaDblClick;

// Rows in stacking order: the face lies beneath everything.
const ControlRow<TForm2> rows[] = {
    {M(Image2), .left = 0, .top = 1, .width = 201, .height = 314, .align = TAlign::alBottom, .keyAct = dblClick, .spokenName = FaceOpensName, .onDblClick = &TForm2::Image2DblClick},

    // Left half
    {M(Shape6), .left = 15, .top = 21, .width = 31, .height = 31, .color = clWhite, .shape = circle, .announced = false},
    {M(Shape11), .left = 18, .top = 24, .width = 25, .height = 25, .color = LensLight.Dim, .shape = circle, .announced = false},
    {M(Shape7), .left = 57, .top = 26, .width = 10, .height = 10, .color = RedLight.Dim, .shape = circle, .announced = false},
    {M(Shape8), .left = 76, .top = 26, .width = 10, .height = 10, .color = YellowLight.Dim, .shape = circle, .announced = false},
    {M(Shape9), .left = 94, .top = 26, .width = 10, .height = 10, .color = GreenLight.Dim, .shape = circle, .announced = false},
    {M(Label1), .left = 40, .top = 81, .fontColor = clBlack, .fontName = "Arial", .fontHeight = -9, .bold = true, .visible = false, .transparent = true},
    {M(Image1), .left = 46, .top = 96, .width = 80, .height = 80, .visible = false, .autoSize = true},
    {M(Shape10), .left = 44, .top = 184, .width = 5, .height = 5, .color = EntryLamp.Dim, .shape = circle, .announced = false},
    {M(Shape12), .left = 55, .top = 214, .width = 23, .height = 6, .color = clGreen, .visible = false, .announced = false},
    {M(MediaPlayer1), .left = 48, .top = 230, .width = 57, .height = 20},
    {M(SpeedButton3), .left = 126, .top = 247, .width = 12, .height = 13, .announced = false},
    {M(Shape18), .left = 35, .top = 254, .width = 50, .height = 32, .hint = TRANSLATABLE("TForm2", "Readme"), .color = clGreen, .cursor = hand, .keyAct = mouseUp, .onMouseUp = &TForm2::Shape18MouseUp},
    {M(SpeedButton1), .left = 113, .top = 260, .width = 13, .height = 12, .hint = TRANSLATABLE("TForm2", "Voltar"), .keyAct = click, .onClick = &TForm2::SpeedButton1Click},
    {M(SpeedButton2), .left = 138, .top = 260, .width = 13, .height = 12, .hint = TRANSLATABLE("TForm2", "Avançar"), .keyAct = click, .onClick = &TForm2::SpeedButton2Click},
    {M(SpeedButton4), .left = 126, .top = 272, .width = 12, .height = 13, .announced = false},

    // Right half, beyond the edge while closed
    {M(ListBox1), .left = 225, .top = 8, .width = 131, .height = 17, .color = clSilver, .fontColor = clBlack, .tabOrder = 0, .onClick = &TForm2::ListBox1Click},
    {M(Edit1), .left = 294, .top = 33, .width = 27, .height = 19, .color = clBlack, .fontColor = clRed, .cursor = arrow, .visible = false, .flat = true, .readOnly = true, .dragAutomatic = true, .tabOrder = 1, .announced = false},
    {M(Label7), .left = 210, .top = 86, .caption = TRANSLATABLE("TForm2", "Tipo :"), .color = clBlack, .fontColor = clLime, .labels = "Edit2"},
    {M(Edit2), .left = 208, .top = 99, .width = 110, .height = 19, .color = clBlack, .fontColor = clWhite, .cursor = arrow, .flat = true, .readOnly = true, .dragAutomatic = true, .tabOrder = 2},
    {M(Label8), .left = 210, .top = 121, .caption = TRANSLATABLE("TForm2", "Evolui para :"), .color = clBlack, .fontColor = clLime, .labels = "Edit3"},
    {M(Edit3), .left = 208, .top = 134, .width = 163, .height = 19, .color = clBlack, .fontColor = clWhite, .cursor = arrow, .flat = true, .readOnly = true, .dragAutomatic = true, .tabOrder = 3},
    {M(Shape1), .left = 241, .top = 166, .width = 23, .height = 23, .hint = TRANSLATABLE("TForm2", "Poder"), .color = clBlue, .shape = square, .speaksColor = true},
    {M(Shape2), .left = 265, .top = 166, .width = 23, .height = 23, .hint = TRANSLATABLE("TForm2", "Ataque"), .color = clBlue, .shape = square, .speaksColor = true},
    {M(Shape3), .left = 289, .top = 166, .width = 23, .height = 23, .hint = TRANSLATABLE("TForm2", "Defesa"), .color = clBlue, .shape = square, .speaksColor = true},
    {M(Shape4), .left = 313, .top = 166, .width = 23, .height = 23, .hint = TRANSLATABLE("TForm2", "Velocidade"), .color = clBlue, .shape = square, .speaksColor = true},
    {M(Shape5), .left = 337, .top = 166, .width = 23, .height = 23, .hint = TRANSLATABLE("TForm2", "Especial"), .color = clBlue, .shape = square, .speaksColor = true},
    {M(Label2), .left = 249, .top = 171, .caption = TRANSLATABLE("TForm2", "P"), .hint = TRANSLATABLE("TForm2", "Poder"), .fontColor = clBlack, .transparent = true, .announced = false},
    {M(Label3), .left = 273, .top = 171, .caption = TRANSLATABLE("TForm2", "A"), .hint = TRANSLATABLE("TForm2", "Ataque"), .fontColor = clBlack, .transparent = true, .announced = false},
    {M(Label4), .left = 297, .top = 171, .caption = TRANSLATABLE("TForm2", "D"), .hint = TRANSLATABLE("TForm2", "Defesa"), .fontColor = clBlack, .transparent = true, .announced = false},
    {M(Label5), .left = 321, .top = 171, .caption = TRANSLATABLE("TForm2", "V"), .hint = TRANSLATABLE("TForm2", "Velocidade"), .fontColor = clBlack, .transparent = true, .announced = false},
    {M(Label6), .left = 345, .top = 171, .caption = TRANSLATABLE("TForm2", "E"), .hint = TRANSLATABLE("TForm2", "Especial"), .fontColor = clBlack, .transparent = true, .announced = false},
    {M(Shape13), .left = 241, .top = 191, .width = 23, .height = 23, .hint = TRANSLATABLE("TForm2", "Procurar"), .color = clBlue, .shape = square, .cursor = hand, .keyAct = mouseUp, .onMouseUp = &TForm2::Shape13MouseUp},
    {M(Shape14), .left = 265, .top = 191, .width = 23, .height = 23, .hint = "Rezo-ziviro", .color = clBlue, .shape = square, .cursor = hand, .keyAct = mouseUp, .onMouseUp = &TForm2::Shape14MouseUp},
    {M(Shape15), .left = 289, .top = 191, .width = 23, .height = 23, .hint = TRANSLATABLE("TForm2", "Sair"), .color = clBlue, .shape = square, .cursor = hand, .keyAct = mouseUp, .onMouseUp = &TForm2::Shape15MouseUp},
    {M(Shape16), .left = 313, .top = 191, .width = 23, .height = 23, .hint = TRANSLATABLE("TForm2", "Sobre"), .color = clBlue, .shape = square, .cursor = hand, .keyAct = mouseUp, .onMouseUp = &TForm2::Shape16MouseUp},
    {M(Shape19), .left = 226, .top = 233, .width = 22, .height = 22, .hint = TRANSLATABLE("TForm2", "Som - Ligar"), .color = clWhite, .shape = square, .cursor = hand, .keyAct = mouseUp, .onMouseUp = &TForm2::Shape19MouseUp},
    {M(Shape20), .left = 249, .top = 233, .width = 22, .height = 22, .hint = TRANSLATABLE("TForm2", "Som - Desligar"), .color = clWhite, .shape = square, .cursor = hand, .keyAct = mouseUp, .onMouseUp = &TForm2::Shape20MouseUp},
    {M(SpeedButton5), .left = 221, .top = 277, .width = 53, .height = 23, .caption = "<<", .hint = TRANSLATABLE("TForm2", "Primeiro"), .flat = true, .keyAct = click, .onClick = &TForm2::SpeedButton5Click},
    {M(SpeedButton6), .left = 307, .top = 277, .width = 53, .height = 23, .caption = ">>", .hint = TRANSLATABLE("TForm2", "Ultimo"), .flat = true, .keyAct = click, .onClick = &TForm2::SpeedButton6Click},

    {M(Timer1), .interval = 200, .enabled = false, .onTimer = &TForm2::Timer1Timer},
    {M(Timer2), .interval = 200, .enabled = false, .onTimer = &TForm2::Timer2Timer},
    {M(Timer3), .interval = 200, .enabled = false, .onTimer = &TForm2::Timer3Timer},
    {M(Timer4), .interval = 200, .enabled = false, .onTimer = &TForm2::Timer4Timer},
    {M(Timer5), .interval = 1000, .enabled = true, .onTimer = &TForm2::Timer5Timer},
    {M(Timer6), .interval = 1000, .enabled = false, .onTimer = &TForm2::Timer6Timer},
    {M(Timer7), .interval = 1, .enabled = true, .onTimer = &TForm2::Timer7Timer},
    {M(Timer8), .interval = 1, .enabled = false, .onTimer = &TForm2::Timer8Timer},
};

#undef M

} // namespace

// Joins the table to the form's own create and close handlers, and is the only way to reach the
// rows from outside, since they sit in an unnamed namespace. A namespace-scope const is local to
// its source file by default; the extern declaration in Unit2.h is what lets the constructor in
// Unit2.cpp link to this one and to Form2Spec.
const FormLayout<TForm2> Form2Layout = {.rows = rows, .onCreate = &TForm2::FormCreate, .onClose = &TForm2::FormClose};
