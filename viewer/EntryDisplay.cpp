#include "viewer/Unit2.h"

#include "catalogue/CreatureTable.h"
#include "catalogue/EvolutionLine.h"

using namespace platform;

namespace {

// The catalogue's texts in the user's language: a type whole, an evolution line by its joining
// words, the names kept.
std::string shownType(const char* text)
{
    return translate("CreatureTable", text);
}

std::string shownEvolution(const char* text)
{
    const TEvolutionLine line = evolutionLine(text);
    return fillIn(translate("CreatureTable", line.Pattern), line.Names);
}

} // namespace

void TForm2::ShowSelectedEntry()
{
    for (int i = 0; i < int(CreatureCount); ++i) {
        if (!ListBox1->Selected(i)) continue;
        const TCreatureEntry& row = CreatureTable[std::size_t(i)];
        Image1->Picture().LoadFromFile(row.PicturePath);
        // A screen reader names the picture by the entry it shows.
        Image1->setSpokenName(ListBox1->Items()[std::size_t(i)]);
        Edit1->setText(ListBox1->Items()[std::size_t(i)]);
        Edit2->setText(shownType(row.TypeText));
        Edit3->setText(shownEvolution(row.EvolutionText));
        Shape1->setBrushColor(row.Lamps[0]);
        Shape2->setBrushColor(row.Lamps[1]);
        Shape3->setBrushColor(row.Lamps[2]);
        Shape4->setBrushColor(row.Lamps[3]);
        Shape5->setBrushColor(row.Lamps[4]);
    }
}

void TForm2::ListBox1Click(TObject*)
{
    Timer6->setEnabled(true);
    ShowSelectedEntry();
}

void TForm2::Timer7Timer(TObject*)
{
    Label1->setCaption(Edit1->Text());
}

void TForm2::Timer8Timer(TObject*)
{
    // Disarmed first, so a picture that fails is reported once and not at every tick under the report.
    Timer8->setEnabled(false);
    Label1->setCaption(Edit1->Text());
    ShowSelectedEntry();
    Label1->setCaption(Edit1->Text());
}
