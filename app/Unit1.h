#pragma once
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Layout.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"

// The splash card: shown first, on top, for five and a half seconds; the program's main window for the whole run.
class TForm1 : public platform::TForm {
    TALVERO_TRANSLATED(TForm1)

public:
    TForm1();

    // Filled by the layout table (Form1Layout.cpp), which also binds the handlers below.
    platform::TPanel* Panel1 = nullptr;   // the black card
    platform::TImage* Image1 = nullptr;   // corner balls
    platform::TImage* Image4 = nullptr;
    platform::TImage* Image2 = nullptr;
    platform::TImage* Image3 = nullptr;
    platform::TImage* Image5 = nullptr;   // title picture
    platform::TLabel* Label4 = nullptr;   // the maker's name, one letter each
    platform::TLabel* Label5 = nullptr;
    platform::TLabel* Label6 = nullptr;
    platform::TLabel* Label7 = nullptr;
    platform::TLabel* Label3 = nullptr;   // legal notice
    platform::TTimer* Timer1 = nullptr;   // shows the viewer after 5500 ms

    void FormCreate(platform::TObject* Sender);
    void Timer1Timer(platform::TObject* Sender);
};

extern TForm1* Form1;

extern const platform::FormSpec Form1Spec;
extern const platform::FormLayout<TForm1> Form1Layout;
