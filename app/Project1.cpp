#include "app/Project1.h"

#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "platform/Application.h"
#include "platform/ExitDeadline.h"
#include "platform/audio/Sound.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

using namespace platform;

void CreateForms()
{
    CreateSplash();
    CreateHiddenForms();
}

void CreateSplash()
{
    Application->CreateForm(Form1);
}

void CreateHiddenForms()
{
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form6);
    Application->CreateForm(Form7);
}

namespace {
template <class F>
void destroy(F*& ref)
{
    delete ref;
    ref = nullptr;
}
} // namespace

void DestroyForms()
{
    destroy(Form7);
    destroy(Form6);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
}

int Project1(int argc, char** argv)
{
    TApplication app(argc, argv);
    // The start sound is asked for at once; the output opens as soon as the splash is on screen.
    holdAudioOutput();
    Application->Initialize();
    CreateSplash();
    // The hidden windows are built while the splash is already on screen, long before its timer.
    const int rc = Application->Run(CreateHiddenForms);
    // Ending now: no thread, whatever it waits for, keeps the program alive past the grace.
    const ExitDeadline deadline(kShutdownGrace, rc);
    DestroyForms();
    closeAudioOutput();
    return rc;
}
