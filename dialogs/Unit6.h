#pragma once
#include "catalogue/GalleryTable.h"
#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Layout.h"
#include "platform/controls/Panel.h"

#include <array>
#include <string>

inline constexpr int GalleryColumns = 12;

// "save/" + the icon number as three digits + ".ico": icon 54 goes to save/054.ico.
std::string IconFilePath(int number);

// The icon gallery: saves the clicked icon into save/.
class TForm6 : public platform::TForm {
    TALVERO_TRANSLATED(TForm6)

public:
    TForm6();

    // Filled by the layout table (Form6Layout.cpp), which also binds the handlers below.
    // Image[N - 1] is the Image N of the grid.
    std::array<platform::TImage*, GalleryIconCount> Image{};
    platform::TBevel* Bevel1 = nullptr;    // sunken frame around the note
    platform::TLabel* Label1 = nullptr;    // the note, three lines
    platform::TLabel* Label2 = nullptr;
    platform::TLabel* Label3 = nullptr;
    platform::TButton* Button1 = nullptr;  // "&Sair"

    // Image1Click to Image84Click: N is the icon number.
    void ImageNClick(platform::TObject* Sender, int N);
    void Button1Click(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
};

extern TForm6* Form6;

extern const platform::FormSpec Form6Spec;
extern const platform::FormLayout<TForm6> Form6Layout;
