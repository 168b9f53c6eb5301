#include "platform/core/Color.h"

namespace platform {

namespace {

struct Named {
    TColor color;
    const char* name;
    const char* word;  // what a screen reader says
};

// The standard colours and the two system colours, each with its name and its Portuguese word.
constexpr Named colors[] = {
    {clBlack, "clBlack", "preto"},
    {clMaroon, "clMaroon", "bordô"},
    {clGreen, "clGreen", "verde-escuro"},
    {clOlive, "clOlive", "oliva"},
    {clNavy, "clNavy", "azul-marinho"},
    {clPurple, "clPurple", "roxo"},
    {clTeal, "clTeal", "azul-petróleo"},
    {clGray, "clGray", "cinza"},
    {clSilver, "clSilver", "prata"},
    {clRed, "clRed", "vermelho"},
    {clLime, "clLime", "verde"},
    {clYellow, "clYellow", "amarelo"},
    {clBlue, "clBlue", "azul"},
    {clFuchsia, "clFuchsia", "fúcsia"},
    {clAqua, "clAqua", "ciano"},
    {clWhite, "clWhite", "branco"},
    {clBtnFace, "clBtnFace", "cinza-claro"},
    {clWindowText, "clWindowText", "preto"},
};

const Named* find(TColor c)
{
    for (const Named& n : colors)
        if (n.color == c) return &n;
    return nullptr;
}

} // namespace

const char* colorName(TColor c)
{
    const Named* n = find(c);
    return n ? n->name : "(custom colour)";
}

const char* colorWord(TColor c)
{
    const Named* n = find(c);
    return n ? n->word : "";
}

} // namespace platform
