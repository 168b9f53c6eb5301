#include "dialogs/Unit6.h"

#include "viewer/Unit2.h"

#include <cstdio>

using namespace platform;

TForm6* Form6 = nullptr;

std::string IconFilePath(int number)
{
    char path[16];
    std::snprintf(path, sizeof path, "save/%03d.ico", number);
    return path;
}

TForm6::TForm6() : TForm(Form6Spec, "Form6")
{
    buildLayout(*this, Form6Layout, components_);
    wireEvents();
}

// Every event of the window and its handler, in one place.
void TForm6::wireEvents()
{
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    for (int n = 1; n <= GalleryIconCount; ++n)
        Image[std::size_t(n - 1)]->OnClick = [this, n](TObject* s) { ImageNClick(s, n); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

// Nothing else: no sound, no message; the gallery stays open for the next click.
void TForm6::ImageNClick(TObject*, int N)
{
    Image[std::size_t(N - 1)]->Picture().SaveToFile(IconFilePath(N));
}

void TForm6::Button1Click(TObject*)
{
    Form2->Shape14->setBrushColor(clBlue);
    Close();
}

void TForm6::FormClose(TObject*, TCloseAction&)
{
    Form2->Shape14->setBrushColor(clBlue);
}
