// The viewer's side of the music: the two white squares and the loop watcher.
#include "viewer/Unit2.h"

#include "catalogue/SoundTable.h"
#include "platform/audio/Sound.h"
#include "sound/Unit7.h"

using namespace platform;

void TForm2::Shape19MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    sndPlaySound(EffectFile(TEffect::Jump));
    Form7->ShowModal();
}

void TForm2::Shape20MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    sndPlaySound(EffectFile(TEffect::Jump));
    if (MusicActive) {
        MediaPlayer1->setPosition(0);
        Shape12->setBrushColor(clGreen);
    }
}

// Restarts the open track once it has played to its own end, whatever track a
// later radio choice named.
void TForm2::Timer5Timer(TObject*)
{
    if (!MediaPlayer1->isOpen()) return;
    if (MediaPlayer1->Position() == MediaPlayer1->Length()) {
        MediaPlayer1->Back();
        MediaPlayer1->Play();
    }
}
