#include "app/Project1.h"

#include "app/CommandLine.h"
#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "platform/controls/Application.h"
#include "platform/controls/Translation.h"
#include "platform/services/ExitDeadline.h"
#include "platform/audio/HeapPolicy.h"
#include "platform/audio/Sound.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include <algorithm>
#include <cstdio>
#include <memory>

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

// The largest of the program's windows: the device open, or a dialog.
WindowSize largestWindow()
{
    WindowSize largest = {OpenDeviceWidth, windowSize(Form2Spec).height};
    for (const FormSpec* design : {&Form1Spec, &Form3Spec, &Form4Spec, &Form6Spec, &Form7Spec}) {
        const WindowSize size = windowSize(*design);
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return largest;
}

} // namespace

int Project1(int argc, char** argv)
{
    // Before the toolkit, which would want a display.
    if (const auto answer = commandLineAnswer(argc, argv))
        return std::fputs(answer->c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    // Before the toolkit starts a thread.
    useAudioHeapPolicy();
    auto app = std::make_unique<TApplication>(argc, argv);
    // Every window shows its texts in the user's language from its first.
    chooseLanguage();
    // Before the first window: at a scale the screen cannot hold, the program starts again at one it can.
    Application->FitScreen(largestWindow());
    // The start sound is asked for at once; the output opens as soon as the splash is on screen.
    holdAudioOutput();
    Application->Initialize();
    CreateSplash();
    // The hidden windows are built while the splash is already on screen, long before its timer.
    const int rc = Application->Run(CreateHiddenForms, openAudioOutput);
    // Ending now: no thread, whatever it waits for, keeps the program alive past the grace.
    const ExitDeadline deadline(kShutdownGrace, rc);
    // The application takes its windows with it, last first, and then the toolkit.
    app.reset();
    closeAudioOutput();
    return rc;
}
