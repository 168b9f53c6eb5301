#pragma once
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/Layout.h"

// The search dialog: finds an entry by its name in capitals.
class TForm4 : public platform::TForm {
    TALVERO_TRANSLATED(TForm4)

public:
    TForm4();

    // Filled by the layout table (Form4Layout.cpp), which also binds the handlers below.
    platform::TLabel* Label1 = nullptr;    // "Digite o nome do Pokemon:"
    platform::TEdit* Edit1 = nullptr;      // the name, in capitals
    platform::TButton* Button1 = nullptr;  // "Procurar"

    void Button1Click(platform::TObject* Sender);
    void Edit1KeyPress(platform::TObject* Sender, char& Key);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);

private:
    // Moves the viewer's list to the entry whose key is the whole text of Edit1; no match changes nothing.
    void RunSearch();
    void SearchAndClose();
};

extern TForm4* Form4;

extern const platform::FormSpec Form4Spec;
extern const platform::FormLayout<TForm4> Form4Layout;
