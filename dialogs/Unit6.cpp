#include "dialogs/Unit6.h"

using namespace platform;

TForm6* Form6 = nullptr;

const FormSpec Form6Spec = {
    .caption = "Rezo-Ziviro", .clientWidth = 502, .clientHeight = 372, .border = TBorderStyle::bsDialog,
    .position = TPosition::poScreenCenter, .color = clBtnFace,
};

TForm6::TForm6() : TForm(Form6Spec, "Form6") {}
