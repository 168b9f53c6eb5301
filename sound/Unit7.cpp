#include "sound/Unit7.h"

using namespace platform;

TForm7* Form7 = nullptr;

const FormSpec Form7Spec = {
    .caption = "Som", .clientWidth = 256, .clientHeight = 127, .border = TBorderStyle::bsDialog,
    .position = TPosition::poScreenCenter, .color = clBtnFace,
};

TForm7::TForm7() : TForm(Form7Spec, "Form7") {}
