#include "sound/Unit7.h"

#include "viewer/Unit2.h"

using namespace platform;

TForm7* Form7 = nullptr;

TForm7::TForm7() : TForm(Form7Spec, "Form7")
{
    buildLayout(*this, Form7Layout);
    std::vector<std::string> captions;
    for (const TMusicTrack& t : MusicTrackTable) captions.push_back(tr(t.Caption));
    RadioGroup1->setItems(std::move(captions));
}

// The sound font takes a moment to load: it loads while the user chooses, and only if the
// dialog leaves no music playing is it freed again.
void TForm7::FormShow(TObject*)
{
    Form2->MediaPlayer1->Prepare();
}

void TForm7::FormClose(TObject*, TCloseAction&)
{
    Form2->MediaPlayer1->Unprepare();
}

void TForm7::RadioGroup1Click(TObject*)
{
    const std::string& caption = RadioGroup1->Items().at(std::size_t(RadioGroup1->ItemIndex()));
    for (const TMusicTrack& t : MusicTrackTable)
        if (caption == tr(t.Caption)) {
            Form2->MediaPlayer1->setFileName(t.FileName);
            Form2->MediaPlayer1->setLevelDb(t.LevelDb);
        }
    Button1->setEnabled(true);
}

// The track is opened before anything shows music: a track that cannot be opened
// leaves the lamp, MusicActive and the music that plays as they were.
void TForm7::Button1Click(TObject*)
{
    Form2->MediaPlayer1->Open();
    Form2->MediaPlayer1->Play();
    Form2->Shape12->setBrushColor(clLime);
    MusicActive = true;
    Close();
}

void TForm7::Button2Click(TObject*)
{
    Close();
}
