#include "dialogs/Unit3.h"

using namespace platform;

TForm3* Form3 = nullptr;

const FormSpec Form3Spec = {
    .caption = "Sobre Talvero...", .clientWidth = 255, .clientHeight = 241, .border = TBorderStyle::bsDialog,
    .position = TPosition::poScreenCenter, .color = clBtnFace,
};

TForm3::TForm3() : TForm(Form3Spec, "Form3") {}
