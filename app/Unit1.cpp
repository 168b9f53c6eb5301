#include "app/Unit1.h"

#include "platform/Sound.h"
#include "viewer/Unit2.h"

using namespace platform;

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(Form1Spec, "Form1")
{
    buildLayout(*this, Form1Layout, components_);
    Panel1 = components_.get<TPanel>("Panel1");
    Image1 = components_.get<TImage>("Image1");
    Image4 = components_.get<TImage>("Image4");
    Image2 = components_.get<TImage>("Image2");
    Image3 = components_.get<TImage>("Image3");
    Image5 = components_.get<TImage>("Image5");
    Label4 = components_.get<TLabel>("Label4");
    Label5 = components_.get<TLabel>("Label5");
    Label6 = components_.get<TLabel>("Label6");
    Label7 = components_.get<TLabel>("Label7");
    Label3 = components_.get<TLabel>("Label3");
    Timer1 = components_.get<TTimer>("Timer1");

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
