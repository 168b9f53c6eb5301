#include "dialogs/Unit3.h"

#include "catalogue/Version.h"
#include "dialogs/UpdatePage.h"
#include "platform/services/Launcher.h"
#include "viewer/Unit2.h"

#include <string>

using namespace platform;

TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm(Form3Spec, "Form3")
{
    buildLayout(*this, Form3Layout);
    Label3->setCaption(fillIn(Label3->Caption(), {TALVERO_VERSION}));
    for (std::size_t i = 1; i < Address.size(); ++i)
        Address[i]->setLeft(Address[i - 1]->Left() + Address[i - 1]->Width());
    speakAsOne({Label2, Label3});
    speakAsOne({Label1, Label7, Label8, Label9, Label10, Label11, Label12});
    speakAsOne(Address);
}

void TForm3::setLinkColor(TColor c)
{
    TFont f = Label6->Font();
    if (f.color == c) return;
    f.color = c;
    Label6->setFont(f);
}

// Blue while the pointer is over the link; back to black only over the bare background, so
// leaving straight onto another control or out of the box keeps it blue, also at the next opening.
void TForm3::Label6MouseMove(TObject*, TShiftState, int, int)
{
    setLinkColor(clBlue);
}

void TForm3::FormMouseMove(TObject*, TShiftState, int, int)
{
    setLinkColor(clBlack);
}

// The box stays open; whether a browser comes up is not looked at.
void TForm3::Label6Click(TObject*)
{
    shellOpen(std::string("http://") + UpdatePageAddress);
}

void TForm3::Button1Click(TObject*)
{
    Close();
    Form2->Shape16->setBrushColor(clBlue);
}

void TForm3::FormClose(TObject*, TCloseAction&)
{
    Form2->Shape16->setBrushColor(clBlue);
}
