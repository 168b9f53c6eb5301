#include "app/Unit1.h"

#include "platform/audio/Sound.h"
#include "viewer/Unit2.h"

using namespace platform;

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(Form1Spec, "Form1")
{
    buildLayout(*this, Form1Layout, components_);
    OnCreate = [this](TObject* s) { FormCreate(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

void TForm1::FormCreate(TObject*)
{
    sndPlaySound("sons/inicio.wav");
}

void TForm1::Timer1Timer(TObject*)
{
    Form1->Hide();
    Form2->Show();
    Timer1->setEnabled(false);
}
