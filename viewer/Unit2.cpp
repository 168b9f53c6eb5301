/*
 * Builds the viewer's form and sets its starting state. The constructor lays out the controls,
 * fills the list and tells two timers when they may sleep; FormCreate then dims the lamps, hides
 * the pad and loads the face. Closing this form closes Form1 as well.
 */
#include "viewer/Unit2.h"

#include "app/Unit1.h"
#include "catalogue/Version.h"
#include "catalogue/CreatureTable.h"

using namespace platform;

TForm2* Form2 = nullptr;
bool MusicActive = false;

TForm2::TForm2() : TForm(Form2Spec, "Form2")
{
    // Must come first: the member pointers used below are null until the layout fills them.
    buildLayout(*this, Form2Layout);
    std::vector<std::string> labels;
    // Labels keep the table's order, because ShowSelectedEntry uses a list index directly as an
    // index into CreatureTable.
    for (const TCreatureEntry& e : CreatureTable) labels.emplace_back(e.ListLabel);
    ListBox1->setItems(std::move(labels));
    ListBox1->setItemHeight(13);
    // Its copy has nothing to do while the label already shows Edit1's text.
    Timer7->sleepWhile([this] { return Label1->Caption() == Edit1->Text(); }, {Edit1, Label1});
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
    setCaption(fillIn(tr("Talvero Versão %1"), {TALVERO_VERSION}));
    Shape1->setBrushColor(clBlue);
    Shape2->setBrushColor(clBlue);
    Shape3->setBrushColor(clBlue);
    Shape4->setBrushColor(clBlue);
    Shape5->setBrushColor(clBlue);
    Shape11->setBrushColor(LensLight.Dim);
    Shape7->setBrushColor(RedLight.Dim);
    Shape8->setBrushColor(YellowLight.Dim);
    Shape9->setBrushColor(GreenLight.Dim);
    Shape10->setBrushColor(EntryLamp.Dim);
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
