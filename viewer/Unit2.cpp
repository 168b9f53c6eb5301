#include "viewer/Unit2.h"

#include "app/Unit1.h"
#include "catalogue/CreatureTable.h"

using namespace platform;

TForm2* Form2 = nullptr;
bool MusicActive = false;

TForm2::TForm2() : TForm(Form2Spec, "Form2")
{
    buildLayout(*this, Form2Layout, components_);
    bindControls();
    std::vector<std::string> labels;
    for (const TCreatureEntry& e : CreatureTable) labels.emplace_back(e.ListLabel);
    ListBox1->setItems(std::move(labels));
    ListBox1->setItemHeight(13);
    wireEvents();
}

void TForm2::bindControls()
{
    const ComponentSet& c = components_;
    Image2 = c.get<TImage>("Image2");
    Shape6 = c.get<TShape>("Shape6");
    Shape11 = c.get<TShape>("Shape11");
    Shape7 = c.get<TShape>("Shape7");
    Shape8 = c.get<TShape>("Shape8");
    Shape9 = c.get<TShape>("Shape9");
    Label1 = c.get<TLabel>("Label1");
    Image1 = c.get<TImage>("Image1");
    Shape10 = c.get<TShape>("Shape10");
    Shape12 = c.get<TShape>("Shape12");
    MediaPlayer1 = c.get<TMediaPlayer>("MediaPlayer1");
    SpeedButton3 = c.get<TSpeedButton>("SpeedButton3");
    Shape18 = c.get<TShape>("Shape18");
    SpeedButton1 = c.get<TSpeedButton>("SpeedButton1");
    SpeedButton2 = c.get<TSpeedButton>("SpeedButton2");
    SpeedButton4 = c.get<TSpeedButton>("SpeedButton4");
    ListBox1 = c.get<TListBox>("ListBox1");
    Edit1 = c.get<TEdit>("Edit1");
    Label7 = c.get<TLabel>("Label7");
    Edit2 = c.get<TEdit>("Edit2");
    Label8 = c.get<TLabel>("Label8");
    Edit3 = c.get<TEdit>("Edit3");
    Shape1 = c.get<TShape>("Shape1");
    Shape2 = c.get<TShape>("Shape2");
    Shape3 = c.get<TShape>("Shape3");
    Shape4 = c.get<TShape>("Shape4");
    Shape5 = c.get<TShape>("Shape5");
    Label2 = c.get<TLabel>("Label2");
    Label3 = c.get<TLabel>("Label3");
    Label4 = c.get<TLabel>("Label4");
    Label5 = c.get<TLabel>("Label5");
    Label6 = c.get<TLabel>("Label6");
    Shape13 = c.get<TShape>("Shape13");
    Shape14 = c.get<TShape>("Shape14");
    Shape15 = c.get<TShape>("Shape15");
    Shape16 = c.get<TShape>("Shape16");
    Shape19 = c.get<TShape>("Shape19");
    Shape20 = c.get<TShape>("Shape20");
    SpeedButton5 = c.get<TSpeedButton>("SpeedButton5");
    SpeedButton6 = c.get<TSpeedButton>("SpeedButton6");
    Timer1 = c.get<TTimer>("Timer1");
    Timer2 = c.get<TTimer>("Timer2");
    Timer3 = c.get<TTimer>("Timer3");
    Timer4 = c.get<TTimer>("Timer4");
    Timer5 = c.get<TTimer>("Timer5");
    Timer6 = c.get<TTimer>("Timer6");
    Timer7 = c.get<TTimer>("Timer7");
    Timer8 = c.get<TTimer>("Timer8");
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
    Timer8->OnTimer = [this](TObject* s) { Timer8Timer(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
}

void TForm2::FormCreate(TObject*)
{
    MusicActive = false;
    SpeedButton1->Hide();
    SpeedButton2->Hide();
    SpeedButton3->Hide();
    SpeedButton4->Hide();
    setCaption("Talvero Versão 3.01");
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
