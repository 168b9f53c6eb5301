/*
 * Moves the list selection by one entry or to either end, then leaves the redraw to Timer8 and
 * starts the entry lamp blinking through Timer6.
 */
#include "viewer/Unit2.h"

#include "catalogue/CreatureTable.h"
#include "catalogue/SoundTable.h"
#include "platform/audio/Sound.h"

using namespace platform;

void TForm2::SpeedButton1Click(TObject*)
{
    sndPlaySound(EffectFile(TEffect::Step));
    ListBox1->setItemIndex(ListBox1->ItemIndex() - 1);
    Timer8->setEnabled(true);
    Timer6->setEnabled(true);
    // Timer8's tick sets the label again once ShowSelectedEntry has refreshed Edit1.
    Label1->setCaption(Edit1->Text());
}

void TForm2::SpeedButton2Click(TObject*)
{
    sndPlaySound(EffectFile(TEffect::Step));
    ListBox1->setItemIndex(ListBox1->ItemIndex() + 1);
    Timer8->setEnabled(true);
    Timer6->setEnabled(true);
    Label1->setCaption(Edit1->Text());
}

void TForm2::SpeedButton5Click(TObject*)
{
    sndPlaySound(EffectFile(TEffect::Jump));
    ListBox1->setItemIndex(0);
    Timer8->setEnabled(true);
    Timer6->setEnabled(true);
}

void TForm2::SpeedButton6Click(TObject*)
{
    sndPlaySound(EffectFile(TEffect::Jump));
    // Indices start at 0, so the last entry is the count less one.
    ListBox1->setItemIndex(int(CreatureCount) - 1);
    Timer8->setEnabled(true);
    Timer6->setEnabled(true);
}
