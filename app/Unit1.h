#pragma once
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/Panel.h"
#include "platform/Timer.h"

// The splash card: shown first, on top, for five and a half seconds; the program's main window for the whole run.
class TForm1 : public platform::TForm {
public:
    TForm1();

    platform::TPanel* Panel1;
    platform::TImage* Image1;
    platform::TImage* Image4;
    platform::TImage* Image2;
    platform::TImage* Image3;
    platform::TImage* Image5;
    platform::TLabel* Label4;
    platform::TLabel* Label5;
    platform::TLabel* Label6;
    platform::TLabel* Label7;
    platform::TLabel* Label3;
    platform::TTimer* Timer1;

    void FormCreate(platform::TObject* Sender);
    void Timer1Timer(platform::TObject* Sender);

private:
    platform::ComponentSet components_;
};

extern TForm1* Form1;

extern const platform::FormSpec Form1Spec;
extern const std::span<const platform::ControlRow> Form1Layout;
