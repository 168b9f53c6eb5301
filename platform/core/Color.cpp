/*
 * Looks a colour up in a fixed table to give its constant's name or its spoken word. Both
 * functions share one linear search over the whole value, so a system colour matches by its own
 * constant and not by the shade it is drawn in: clWindowText and clBlack are separate entries with
 * the same word. A colour outside the table gets a fixed text, never null, and the returned
 * strings last as long as the program.
 */
#include "platform/core/Color.h"

#include "platform/core/Translatable.h"

namespace platform {

namespace {

struct Named {
    TColor color;
    const char* name;
    // Stored untranslated, since TRANSLATABLE only marks it; it still has to be translated under
    // "Colors" before it is spoken.
    const char* word;  // what a screen reader says
};

// The standard colours and the two system colours, each with its name and its Portuguese word,
// which a screen reader hears in the user's language.
constexpr Named colors[] = {
    {clBlack, "clBlack", TRANSLATABLE("Colors", "preto")},
    {clMaroon, "clMaroon", TRANSLATABLE("Colors", "bordô")},
    {clGreen, "clGreen", TRANSLATABLE("Colors", "verde-escuro")},
    {clOlive, "clOlive", TRANSLATABLE("Colors", "oliva")},
    {clNavy, "clNavy", TRANSLATABLE("Colors", "azul-marinho")},
    {clPurple, "clPurple", TRANSLATABLE("Colors", "roxo")},
    {clTeal, "clTeal", TRANSLATABLE("Colors", "azul-petróleo")},
    {clGray, "clGray", TRANSLATABLE("Colors", "cinza")},
    {clSilver, "clSilver", TRANSLATABLE("Colors", "prata")},
    {clRed, "clRed", TRANSLATABLE("Colors", "vermelho")},
    {clLime, "clLime", TRANSLATABLE("Colors", "verde")},
    {clYellow, "clYellow", TRANSLATABLE("Colors", "amarelo")},
    {clBlue, "clBlue", TRANSLATABLE("Colors", "azul")},
    {clFuchsia, "clFuchsia", TRANSLATABLE("Colors", "fúcsia")},
    {clAqua, "clAqua", TRANSLATABLE("Colors", "ciano")},
    {clWhite, "clWhite", TRANSLATABLE("Colors", "branco")},
    {clBtnFace, "clBtnFace", TRANSLATABLE("Colors", "cinza-claro")},
    {clWindowText, "clWindowText", TRANSLATABLE("Colors", "preto")},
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
