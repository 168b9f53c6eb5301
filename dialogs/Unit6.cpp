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
    buildLayout(*this, Form6Layout);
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
