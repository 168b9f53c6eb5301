#include "dialogs/Unit4.h"

#include "catalogue/SearchKeyTable.h"
#include "viewer/Unit2.h"

using namespace platform;

TForm4* Form4 = nullptr;

TForm4::TForm4() : TForm(Form4Spec, "Form4")
{
    buildLayout(*this, Form4Layout);
}

void TForm4::RunSearch()
{
    const int index = findSearchKey(Edit1->Text());
    // Writing the index raises no click in the list: the caller asks for the redisplay.
    if (index >= 0) Form2->ListBox1->setItemIndex(index);
}

// The steps both handlers share, in their order: search, focus back in the edit, empty it, close,
// and ask the viewer to show its selection once the modal state has ended.
void TForm4::SearchAndClose()
{
    RunSearch();
    Edit1->setFocus();
    Edit1->setText("");
    Close();
    Form2->Timer8->setEnabled(true);
}

void TForm4::Button1Click(TObject*)
{
    Form2->Shape13->setBrushColor(clBlue);
    SearchAndClose();
}

void TForm4::Edit1KeyPress(TObject*, char& Key)
{
    if (Key != '\r') return;
    SearchAndClose();
    Form2->Shape13->setBrushColor(clBlue);
}

void TForm4::FormClose(TObject*, TCloseAction&)
{
    Form2->Shape13->setBrushColor(clBlue);
}
