#pragma once
#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Layout.h"
#include "platform/controls/Panel.h"

#include <array>

// The About box.
class TForm3 : public platform::TForm {
    TALVERO_TRANSLATED(TForm3)

public:
    TForm3();

    // Filled by the layout table (Form3Layout.cpp), which also binds the handlers below.
    platform::TLabel* Label1 = nullptr;    // legal lead-in of the credit row
    platform::TLabel* Label2 = nullptr;    // "Talvero"
    platform::TImage* Image1 = nullptr;    // badge
    platform::TLabel* Label3 = nullptr;    // "Versão " and the version
    platform::TBevel* Bevel1 = nullptr;    // line above the notices
    platform::TLabel* Label4 = nullptr;    // trademark notice
    platform::TLabel* Label5 = nullptr;    // rights notice
    platform::TLabel* Label6 = nullptr;    // the update link
    platform::TBevel* Bevel2 = nullptr;    // frame around the badge
    platform::TLabel* Label7 = nullptr;    // the maker's name, one letter each
    platform::TLabel* Label8 = nullptr;
    platform::TLabel* Label9 = nullptr;
    platform::TLabel* Label10 = nullptr;
    platform::TLabel* Label11 = nullptr;   // the company word, in two halves
    platform::TLabel* Label12 = nullptr;
    platform::TLabel* Label13 = nullptr;   // "Contato:"
    platform::TBevel* Bevel3 = nullptr;    // line under the link
    // The contact address in pieces, side by side: Label14 to Label22.
    std::array<platform::TLabel*, 9> Address{};
    platform::TButton* Button1 = nullptr;  // "&OK"

    void Label6MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Label6Click(platform::TObject* Sender);
    void Button1Click(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);

private:
    void setLinkColor(platform::TColor c);
};

extern TForm3* Form3;

extern const platform::FormSpec Form3Spec;
extern const platform::FormLayout<TForm3> Form3Layout;
