/*
 * Blinks the lamps. Timer1 to Timer4 form a ring: each handler toggles its lamp, arms the next
 * timer and disarms its own, so at 200 ms a link each lamp changes every 800 ms. Timer6 simply
 * repeats.
 */
#include "viewer/Unit2.h"

using namespace platform;

namespace {

void toggle(TShape* light, TLightColors colors)
{
    // Any colour other than Dim, not just Lit, turns to Dim.
    light->setBrushColor(light->brushColor() == colors.Dim ? colors.Lit : colors.Dim);
}

} // namespace

void TForm2::Timer1Timer(TObject*)
{
    toggle(Shape11, LensLight);
    Timer2->setEnabled(true);
    Timer1->setEnabled(false);
    DeviceOpen = true;
}

void TForm2::Timer2Timer(TObject*)
{
    toggle(Shape7, RedLight);
    Timer3->setEnabled(true);
    Timer2->setEnabled(false);
}

void TForm2::Timer3Timer(TObject*)
{
    toggle(Shape8, YellowLight);
    Timer4->setEnabled(true);
    Timer3->setEnabled(false);
}

void TForm2::Timer4Timer(TObject*)
{
    toggle(Shape9, GreenLight);
    Timer1->setEnabled(true);
    Timer4->setEnabled(false);
}

void TForm2::Timer6Timer(TObject*)
{
    toggle(Shape10, EntryLamp);
}
