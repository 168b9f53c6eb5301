#include "dialogs/Unit4.h"

using namespace platform;

const FormSpec Form4Spec = {
    .caption = TRANSLATABLE("TForm4", "Procurar"), .clientWidth = 257, .clientHeight = 90, .border = TBorderStyle::bsDialog,
    .position = TPosition::poScreenCenter, .color = clBtnFace,
};

namespace {

#define M(member) TALVERO_MEMBER(TForm4, member)
// Neither a default nor a cancel button: Enter is the edit's own, and Esc closes the dialog as every
// dialog's. The button Enter stands for is drawn as the default one.
const ControlRow<TForm4> rows[] = {
    {M(Label1), .left = 24, .top = 24, .width = 131, .height = 13, .caption = TRANSLATABLE("TForm4", "Digite o nome do Pokemon:")},
    {M(Edit1), .left = 24, .top = 48, .width = 121, .height = 21, .upperCase = true, .tabOrder = 0, .spokenName = TRANSLATABLE("TForm4", "Nome do Pokemon"), .onKeyPress = &TForm4::Edit1KeyPress},
    {M(Button1), .left = 172, .top = 45, .width = 75, .height = 25, .caption = TRANSLATABLE("TForm4", "Procurar"), .defaultLook = true, .tabOrder = 1, .onClick = &TForm4::Button1Click},
};
#undef M

} // namespace

const FormLayout<TForm4> Form4Layout = {.rows = rows, .onClose = &TForm4::FormClose};
