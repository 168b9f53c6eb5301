/*
 * Builds the splash from its layout, requests the start sound on creation, and gives way to the
 * viewer at the timer's tick.
 */
#include "app/Unit1.h"

#include "catalogue/SoundTable.h"
#include "platform/audio/Sound.h"
#include "viewer/Unit2.h"

using namespace platform;

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(Form1Spec, "Form1")
{
    buildLayout(*this, Form1Layout);
    speakAsOne({Label4, Label5, Label6, Label7, Label3});
}

void TForm1::FormCreate(TObject*)
{
    sndPlaySound(EffectFile(TEffect::Start));
}

void TForm1::Timer1Timer(TObject*)
{
    Form1->Hide();
    Form2->Show();
    // One hand-over is enough, so the timer stops here.
    Timer1->setEnabled(false);
}
