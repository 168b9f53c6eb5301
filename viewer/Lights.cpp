/*
 * Runs the lights as a ring of timers: each tick toggles one lamp, arms the next timer and stops
 * its own. Timer6 blinks the entry lamp apart from the ring.
 */
#include "viewer/Unit2.h"

using namespace platform;

namespace {

void toggle(TShape* light, TColor dim, TColor bright)
{
    light->setBrushColor(light->brushColor() == dim ? bright : dim);
}

} // namespace

void TForm2::Timer1Timer(TObject*)
{
    toggle(Shape11, clNavy, clAqua);
    Timer2->setEnabled(true);
    Timer1->setEnabled(false);
    // Set here, not in OpenDevice, so one double-click cannot both open and close.
    DeviceOpen = true;
}

void TForm2::Timer2Timer(TObject*)
{
    toggle(Shape7, clMaroon, clRed);
    Timer3->setEnabled(true);
    Timer2->setEnabled(false);
}

void TForm2::Timer3Timer(TObject*)
{
    toggle(Shape8, clOlive, clYellow);
    Timer4->setEnabled(true);
    Timer3->setEnabled(false);
}

void TForm2::Timer4Timer(TObject*)
{
    toggle(Shape9, clGreen, clLime);
    Timer1->setEnabled(true);
    Timer4->setEnabled(false);
}

void TForm2::Timer6Timer(TObject*)
{
    toggle(Shape10, clMaroon, clRed);
}
