#include "dialogs/Unit6.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace platform;

const FormSpec Form6Spec = {
    .caption = "Rezo-Ziviro", .clientWidth = 502, .clientHeight = 372, .border = TBorderStyle::bsDialog,
    .position = TPosition::poScreenCenter, .color = clBtnFace, .hint = "Fearow",
};

namespace {

// Icon 15 has no tooltip of its own and shows the window's; every other one names its creature.
constexpr int iconWithoutHint = 15;

constexpr int gridLeft = 16, gridTop = 8, gridPitch = 40, iconSide = 32;

#define M(member) TALVERO_MEMBER(TForm6, member)
// Beneath the icons' grid, in stacking order.
const ControlRow<TForm6> noteAndButton[] = {
    {M(Bevel1), .left = 23, .top = 296, .width = 176, .height = 61, .bevelInner = TBevelCut::bvLowered, .bevelShape = TBevelShape::bsBox},
    {M(Label1), .left = 32, .top = 304, .caption = TRANSLATABLE("TForm6", "Para usar algum desses icones,")},
    {M(Label2), .left = 32, .top = 320, .caption = TRANSLATABLE("TForm6", "basta clicar em cima deles e")},
    {M(Label3), .left = 32, .top = 336, .caption = TRANSLATABLE("TForm6", "eles serão criados na pasta save")},
    // The first tab stop, the icons after it; neither default nor cancel button: Esc closes the gallery as
    // every dialog's.
    {M(Button1), .left = 216, .top = 328, .width = 75, .height = 25, .caption = TRANSLATABLE("TForm6", "&Sair"), .hint = TRANSLATABLE("TForm6", "Sair do Rezo-Ziviro"), .tabOrder = 0, .onClick = &TForm6::Button1Click},
};
#undef M

// Image N on the grid rule: 12 to a row, 40 pixels apart each way, holding icon N. The icons share
// one tab stop after Sair; the arrows choose among them, Enter or Space saves the chosen one.
struct IconRows {
    char names[GalleryIconCount][12];
    std::string pictures[GalleryIconCount];
    std::vector<ControlRow<TForm6>> rows;

    IconRows()
    {
        for (int i = 0; i < GalleryIconCount; ++i) {
            std::snprintf(names[i], sizeof names[i], "Image%d", i + 1);
            pictures[i] = GalleryIconFile(i + 1);
            const char* hint = i + 1 == iconWithoutHint ? nullptr : GalleryIconTable[std::size_t(i)].Creature;
            rows.push_back({.name = names[i], .into = into<&TForm6::Image>(), .index = std::size_t(i),
                            .left = gridLeft + gridPitch * (i % GalleryColumns),
                            .top = gridTop + gridPitch * (i / GalleryColumns), .width = iconSide, .height = iconSide,
                            .hint = hint, .cursor = TCursor::crHandPoint, .autoSize = true,
                            .picture = pictures[i].c_str(), .keyAct = TKeyAct::kaClick, .keyGroup = "icons",
                            .onClickN = &TForm6::ImageNClick});
        }
        rows.insert(rows.end(), std::begin(noteAndButton), std::end(noteAndButton));
    }
};

const IconRows layout;

} // namespace

const FormLayout<TForm6> Form6Layout = {.rows = layout.rows, .onClose = &TForm6::FormClose};
