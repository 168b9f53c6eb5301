#include "dialogs/Unit4.h"

using namespace platform;

TForm4* Form4 = nullptr;

const FormSpec Form4Spec = {
    .caption = "Procurar", .clientWidth = 257, .clientHeight = 90, .border = TBorderStyle::bsDialog,
    .position = TPosition::poScreenCenter, .color = clBtnFace,
};

TForm4::TForm4() : TForm(Form4Spec, "Form4") {}
