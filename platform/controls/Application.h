#pragma once
#include "platform/controls/ScreenScale.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace platform {

class TForm;
class TTimer;

// Longest wait for the main window's first paint before the rest of the start-up goes on anyway
// (a desktop that never exposes it); well inside the splash's time on screen.
inline constexpr unsigned kFirstPaintWaitMs = 1000;

class TApplication {
public:
    // Starts the toolkit for the program.
    TApplication(int& argc, char** argv);
    // Uses the toolkit already started (the test runner's).
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();
    // Before the first window is made. When windows up to `largest` would not fit the screen at the
    // scale asked for (QT_SCALE_FACTOR, else the platform's), says so in one line and starts the
    // program again at the largest quarter step that fits (fittingScale).
    void FitScreen(WindowSize largest);
    // Creates a window and keeps it until the application ends; the first one created becomes
    // the main window. The windows go last first, and `ref` is cleared as its window goes.
    template <class F>
    void CreateForm(F*& ref)
    {
        auto form = std::make_unique<F>();
        ref = form.get();
        adoptForm(std::move(form), [&ref] { ref = nullptr; });
        ref->created();
    }
    // Shows the main window and runs the message loop until the main window closes. `whenShown`
    // runs once, from the loop, when the main window has first been painted, or kFirstPaintWaitMs
    // after it was shown if no paint has come by then. `whenRunning` runs once as soon as the loop
    // has sent the main window to the screen.
    int Run(std::function<void()> whenShown = {}, std::function<void()> whenRunning = {});
    // Run without the loop, for tests: shows the main window and arranges for `whenShown`.
    void ShowMainForm(std::function<void()> whenShown = {});
    // Ends the loop once the current handler has returned.
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return mainForm_; }
    // The executable's file name without its extension; the caption of the error box.
    const std::string& Title() const { return title_; }

    void ShowException(const std::exception& e);

private:
    struct OwnedForm {
        std::unique_ptr<TForm> form;
        std::function<void()> forget;  // clears the pointer that names it
    };
    void adoptForm(std::unique_ptr<TForm> form, std::function<void()> forget);
    void init();
    // Null when the toolkit was already running (the test runner's).
    std::unique_ptr<QApplication> ownedToolkit_;
    std::vector<std::string> arguments_;  // as the program was started, for a start again
    std::string title_;
    TForm* mainForm_ = nullptr;
    std::vector<OwnedForm> forms_;
    std::unique_ptr<TTimer> firstPaintWait_;
    bool terminated_ = false;
};

extern TApplication* Application;

// The error box's text: the error's text with a full stop appended.
std::string errorReportText(const std::string& message);

// Tests replace the modal error box; the hook gets caption and text. Null: the real box.
void setErrorReportHook(std::function<void(const std::string& caption, const std::string& text)> hook);

} // namespace platform
