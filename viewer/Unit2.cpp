#include "viewer/Unit2.h"

#include "app/Unit1.h"
#include "app/Version.h"
#include "catalogue/CreatureTable.h"

using namespace platform;

TForm2* Form2 = nullptr;
bool MusicActive = false;

TForm2::TForm2() : TForm(Form2Spec, "Form2")
{
    buildLayout(*this, Form2Layout, components_);
    std::vector<std::string> labels;
    for (const TCreatureEntry& e : CreatureTable) labels.emplace_back(e.ListLabel);
    ListBox1->setItems(std::move(labels));
    ListBox1->setItemHeight(13);
    wireEvents();
}

// Every event of the window and its handler, in one place.
void TForm2::wireEvents()
{
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Image2->OnDblClick = [this](TObject* s) { Image2DblClick(s); };
    ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
    Timer3->OnTimer = [this](TObject* s) { Timer3Timer(s); };
    Timer4->OnTimer = [this](TObject* s) { Timer4Timer(s); };
    Timer6->OnTimer = [this](TObject* s) { Timer6Timer(s); };
    Timer7->OnTimer = [this](TObject* s) { Timer7Timer(s); };
    // Its copy has nothing to do while the label already shows Edit1's text.
    Timer7->sleepWhile([this] { return Label1->Caption() == Edit1->Text(); }, {Edit1, Label1});
    Timer8->OnTimer = [this](TObject* s) { Timer8Timer(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
    Shape13->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { Shape13MouseUp(s, b, k, x, y); };
    Shape14->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { Shape14MouseUp(s, b, k, x, y); };
    Shape15->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { Shape15MouseUp(s, b, k, x, y); };
    Shape16->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { Shape16MouseUp(s, b, k, x, y); };
    Shape18->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState k, int x, int y) { Shape18MouseUp(s, b, k, x, y); };
    Shape19->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState h, int x, int y) { Shape19MouseUp(s, b, h, x, y); };
    Shape20->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState h, int x, int y) { Shape20MouseUp(s, b, h, x, y); };
    Timer5->OnTimer = [this](TObject* s) { Timer5Timer(s); };
    // The loop watcher has nothing to watch while no track is open.
    Timer5->sleepWhile([this] { return !MediaPlayer1->isOpen(); }, {MediaPlayer1});
}

void TForm2::FormCreate(TObject*)
{
    MusicActive = false;
    SpeedButton1->Hide();
    SpeedButton2->Hide();
    SpeedButton3->Hide();
    SpeedButton4->Hide();
    setCaption("Talvero Versão " TALVERO_VERSION);
    Shape1->setBrushColor(clBlue);
    Shape2->setBrushColor(clBlue);
    Shape3->setBrushColor(clBlue);
    Shape4->setBrushColor(clBlue);
    Shape5->setBrushColor(clBlue);
    Shape11->setBrushColor(clNavy);
    Shape7->setBrushColor(clMaroon);
    Shape8->setBrushColor(clOlive);
    Shape9->setBrushColor(clGreen);
    Shape10->setBrushColor(clMaroon);
    Shape12->setBrushColor(clGreen);
    ListBox1->setColumns(1);
    Image2->Picture().LoadFromResourceName("BITMAP_1");
    Shape10->Hide();
    Shape18->Hide();
}

void TForm2::FormClose(TObject*, TCloseAction&)
{
    Form1->Close();
}
