#include "viewer/Unit2.h"

using namespace platform;

const FormSpec Form2Spec = {
    .caption = "Form2", .clientWidth = 201, .clientHeight = 315, .border = TBorderStyle::bsSingle,
    .position = TPosition::poDesigned, .color = clSilver, .minimizeBox = true, .showIcon = true,
    .left = 226, .top = 68,
};

namespace {

constexpr auto circle = TShapeType::stCircle;
constexpr auto square = TShapeType::stSquare;
constexpr auto hand = TCursor::crHandPoint;
constexpr auto arrow = TCursor::crArrow;

// Rows in stacking order: the face lies beneath everything.
const ControlRow rows[] = {
    {.name = "Image2", .kind = Kind::Image, .left = 0, .top = 1, .width = 201, .height = 314, .align = TAlign::alBottom},

    // Left half
    {.name = "Shape6", .kind = Kind::Shape, .left = 15, .top = 21, .width = 31, .height = 31, .color = clWhite, .shape = circle},
    {.name = "Shape11", .kind = Kind::Shape, .left = 18, .top = 24, .width = 25, .height = 25, .color = clNavy, .shape = circle},
    {.name = "Shape7", .kind = Kind::Shape, .left = 57, .top = 26, .width = 10, .height = 10, .color = clMaroon, .shape = circle},
    {.name = "Shape8", .kind = Kind::Shape, .left = 76, .top = 26, .width = 10, .height = 10, .color = clOlive, .shape = circle},
    {.name = "Shape9", .kind = Kind::Shape, .left = 94, .top = 26, .width = 10, .height = 10, .color = clGreen, .shape = circle},
    {.name = "Label1", .kind = Kind::Label, .left = 40, .top = 81, .fontColor = clBlack, .fontName = "Arial", .fontHeight = -9, .bold = true, .visible = false, .transparent = true},
    {.name = "Image1", .kind = Kind::Image, .left = 46, .top = 96, .width = 80, .height = 80, .visible = false, .autoSize = true},
    {.name = "Shape10", .kind = Kind::Shape, .left = 44, .top = 184, .width = 5, .height = 5, .color = clMaroon, .shape = circle},
    {.name = "Shape12", .kind = Kind::Shape, .left = 55, .top = 214, .width = 23, .height = 6, .color = clGreen, .visible = false},
    {.name = "MediaPlayer1", .kind = Kind::MediaPlayer, .left = 48, .top = 230, .width = 57, .height = 20},
    {.name = "SpeedButton3", .kind = Kind::SpeedButton, .left = 126, .top = 247, .width = 12, .height = 13},
    {.name = "Shape18", .kind = Kind::Shape, .left = 35, .top = 254, .width = 50, .height = 32, .hint = "Readme", .color = clGreen, .cursor = hand},
    {.name = "SpeedButton1", .kind = Kind::SpeedButton, .left = 113, .top = 260, .width = 13, .height = 12, .hint = "Voltar"},
    {.name = "SpeedButton2", .kind = Kind::SpeedButton, .left = 138, .top = 260, .width = 13, .height = 12, .hint = "Avançar"},
    {.name = "SpeedButton4", .kind = Kind::SpeedButton, .left = 126, .top = 272, .width = 12, .height = 13},

    // Right half, beyond the edge while closed
    {.name = "ListBox1", .kind = Kind::ListBox, .left = 225, .top = 8, .width = 131, .height = 17, .color = clSilver, .fontColor = clBlack, .tabOrder = 0},
    {.name = "Edit1", .kind = Kind::Edit, .left = 294, .top = 33, .width = 27, .height = 19, .color = clBlack, .fontColor = clRed, .cursor = arrow, .visible = false, .flat = true, .readOnly = true, .dragAutomatic = true, .tabOrder = 1},
    {.name = "Label7", .kind = Kind::Label, .left = 210, .top = 86, .caption = "Tipo :", .color = clBlack, .fontColor = clLime},
    {.name = "Edit2", .kind = Kind::Edit, .left = 208, .top = 99, .width = 110, .height = 19, .color = clBlack, .fontColor = clWhite, .cursor = arrow, .flat = true, .readOnly = true, .dragAutomatic = true, .tabOrder = 2},
    {.name = "Label8", .kind = Kind::Label, .left = 210, .top = 121, .caption = "Evolui para :", .color = clBlack, .fontColor = clLime},
    {.name = "Edit3", .kind = Kind::Edit, .left = 208, .top = 134, .width = 163, .height = 19, .color = clBlack, .fontColor = clWhite, .cursor = arrow, .flat = true, .readOnly = true, .dragAutomatic = true, .tabOrder = 3},
    {.name = "Shape1", .kind = Kind::Shape, .left = 241, .top = 166, .width = 23, .height = 23, .hint = "Poder", .color = clBlue, .shape = square},
    {.name = "Shape2", .kind = Kind::Shape, .left = 265, .top = 166, .width = 23, .height = 23, .hint = "Ataque", .color = clBlue, .shape = square},
    {.name = "Shape3", .kind = Kind::Shape, .left = 289, .top = 166, .width = 23, .height = 23, .hint = "Defesa", .color = clBlue, .shape = square},
    {.name = "Shape4", .kind = Kind::Shape, .left = 313, .top = 166, .width = 23, .height = 23, .hint = "Velocidade", .color = clBlue, .shape = square},
    {.name = "Shape5", .kind = Kind::Shape, .left = 337, .top = 166, .width = 23, .height = 23, .hint = "Especial", .color = clBlue, .shape = square},
    {.name = "Label2", .kind = Kind::Label, .left = 249, .top = 171, .caption = "P", .hint = "Poder", .fontColor = clBlack, .transparent = true},
    {.name = "Label3", .kind = Kind::Label, .left = 273, .top = 171, .caption = "A", .hint = "Ataque", .fontColor = clBlack, .transparent = true},
    {.name = "Label4", .kind = Kind::Label, .left = 297, .top = 171, .caption = "D", .hint = "Defesa", .fontColor = clBlack, .transparent = true},
    {.name = "Label5", .kind = Kind::Label, .left = 321, .top = 171, .caption = "V", .hint = "Velocidade", .fontColor = clBlack, .transparent = true},
    {.name = "Label6", .kind = Kind::Label, .left = 345, .top = 171, .caption = "E", .hint = "Especial", .fontColor = clBlack, .transparent = true},
    {.name = "Shape13", .kind = Kind::Shape, .left = 241, .top = 191, .width = 23, .height = 23, .hint = "Procurar", .color = clBlue, .shape = square, .cursor = hand},
    {.name = "Shape14", .kind = Kind::Shape, .left = 265, .top = 191, .width = 23, .height = 23, .hint = "Rezo-ziviro", .color = clBlue, .shape = square, .cursor = hand},
    {.name = "Shape15", .kind = Kind::Shape, .left = 289, .top = 191, .width = 23, .height = 23, .hint = "Sair", .color = clBlue, .shape = square, .cursor = hand},
    {.name = "Shape16", .kind = Kind::Shape, .left = 313, .top = 191, .width = 23, .height = 23, .hint = "Sobre", .color = clBlue, .shape = square, .cursor = hand},
    {.name = "Shape19", .kind = Kind::Shape, .left = 226, .top = 233, .width = 22, .height = 22, .hint = "Som - Ligar", .color = clWhite, .shape = square, .cursor = hand},
    {.name = "Shape20", .kind = Kind::Shape, .left = 249, .top = 233, .width = 22, .height = 22, .hint = "Som - Desligar", .color = clWhite, .shape = square, .cursor = hand},
    {.name = "SpeedButton5", .kind = Kind::SpeedButton, .left = 221, .top = 277, .width = 53, .height = 23, .caption = "<<", .hint = "Primeiro", .flat = true},
    {.name = "SpeedButton6", .kind = Kind::SpeedButton, .left = 307, .top = 277, .width = 53, .height = 23, .caption = ">>", .hint = "Ultimo", .flat = true},

    {.name = "Timer1", .kind = Kind::Timer, .interval = 200, .enabled = false},
    {.name = "Timer2", .kind = Kind::Timer, .interval = 200, .enabled = false},
    {.name = "Timer3", .kind = Kind::Timer, .interval = 200, .enabled = false},
    {.name = "Timer4", .kind = Kind::Timer, .interval = 200, .enabled = false},
    {.name = "Timer5", .kind = Kind::Timer, .interval = 1000, .enabled = true},
    {.name = "Timer6", .kind = Kind::Timer, .interval = 1000, .enabled = false},
    {.name = "Timer7", .kind = Kind::Timer, .interval = 1, .enabled = true},
    {.name = "Timer8", .kind = Kind::Timer, .interval = 1, .enabled = false},
};

} // namespace

const std::span<const ControlRow> Form2Layout = rows;
