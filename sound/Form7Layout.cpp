/*
 * Describes the music dialog as data: a form specification and a table of control rows, joined in
 * the layout that the TForm7 constructor hands to buildLayout. Each row ties one of the form's
 * control pointers to its geometry, caption, tab order and click handler.
 */
#include "sound/Unit7.h"

using namespace platform;

const FormSpec Form7Spec = {
    .caption = TRANSLATABLE("TForm7", "Som"), .clientWidth = 256, .clientHeight = 127, .border = TBorderStyle::bsDialog,
    .position = TPosition::poScreenCenter, .color = clBtnFace,
};

namespace {

#define M(member) TALVERO_MEMBER(TForm7, member)

// Button1 starts disabled, and RadioGroup1Click enables it once a track is chosen.
const ControlRow<TForm7> rows[] = {
    {M(RadioGroup1), .left = 8, .top = 8, .width = 144, .height = 105, .caption = TRANSLATABLE("TForm7", "Escolha a Musica"), .tabOrder = 2, .onClick = &TForm7::RadioGroup1Click},
    {M(Button1), .left = 169, .top = 24, .width = 75, .height = 21, .caption = TRANSLATABLE("TForm7", "&OK"), .tabOrder = 0, .enabled = false, .onClick = &TForm7::Button1Click},
    {M(Button2), .left = 169, .top = 76, .width = 75, .height = 21, .caption = TRANSLATABLE("TForm7", "&Cancelar"), .tabOrder = 1, .onClick = &TForm7::Button2Click},
};

#undef M

} // namespace

const FormLayout<TForm7> Form7Layout = {.rows = rows, .onShow = &TForm7::FormShow, .onClose = &TForm7::FormClose};
