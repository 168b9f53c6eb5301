// The panel squares on the open device: search, gallery, exit, About and the read-me pad.
#include "viewer/Unit2.h"

#include "app/Unit1.h"
#include "catalogue/SoundTable.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "platform/services/FileRead.h"
#include "platform/controls/Translation.h"
#include "platform/services/FileExists.h"
#include "platform/services/Launcher.h"
#include "platform/audio/Sound.h"

using namespace platform;

namespace {

constexpr const char* kReadme = "readme.txt";

// The read-me in the user's language where the working folder has one (readme-en.txt), else
// readme.txt.
std::string readmeFile()
{
    if (languageInUse().empty()) return kReadme;
    const std::string own = "readme-" + languageInUse() + ".txt";
    return fileExists(own) ? own : kReadme;
}

// Blue becomes aqua, anything else blue; a dialog's closing puts its square back to blue.
void toggleColor(TShape& square)
{
    square.setBrushColor(square.brushColor() == clBlue ? clAqua : clBlue);
}

// The opener is told nothing when the read-me is not there to read: the usual open error instead.
void openReadme(const std::string& file)
{
    requireReadableFile(file);
    shellOpen(file);
}

} // namespace

void TForm2::Shape13MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    sndPlaySound(EffectFile(TEffect::Dialog));
    toggleColor(*Shape13);
    Form4->ShowModal();
}

void TForm2::Shape14MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    sndPlaySound(EffectFile(TEffect::Dialog));
    toggleColor(*Shape14);
    Form6->ShowModal();
}

// No sound and no question: the viewer's closing closes the main window, which ends the program.
void TForm2::Shape15MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    toggleColor(*Shape15);
    Close();
    Form1->Close();
}

void TForm2::Shape16MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    sndPlaySound(EffectFile(TEffect::Dialog));
    toggleColor(*Shape16);
    Form3->ShowModal();
    sndPlaySound(EffectFile(TEffect::Cry));
}

// The desktop's own viewer on the read-me in the working folder; each press opens another.
void TForm2::Shape18MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    sndPlaySound(EffectFile(TEffect::Jump));
    openReadme(readmeFile());
}
