#pragma once
// The whole program, built as at start-up, on a virtual clock, in a scratch working folder.
#include "platform/controls/Application.h"
#include "platform/controls/Timer.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>


namespace platform {
class TControl;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes the program's windows; all of them at once unless a test takes the start-up's steps.
    virtual void createWindows();

    // Writes a file relative to the scratch working folder.
    void writeFile(const std::string& path, const std::string& bytes);
    void removeFile(const std::string& path);
    std::string readSourceFile(const std::string& relative) const;

    // As the user does it, through the controls' own event paths.
    void doubleClick(platform::TControl& c);
    void click(platform::TControl& c);
    void advance(double ms) { clock.advance(ms); }
    // The splash time is over and the closed device is on screen.
    void showViewer();
    // The viewer is shown and the device open, its chain ticked once.
    void openDevice();
    // The user's choice of an entry in the list.
    void chooseEntry(int index);

    // What the form draws, as on screen.
    QImage grab(platform::TControl& c);
    // What `c` adds to the picture of `window`: the pixels that change when it is hidden, their
    // bounding box and their most common colour.
    struct Drawn {
        QRect box;
        int pixels = 0;
        QRgb colour = 0;
        QImage changed;  // the window's size, in grey levels: 255 where a pixel changed, 0 elsewhere
    };
    Drawn drawnBy(platform::TControl& c, platform::TControl& window);
    // The same for any change: the pixels of `window` that `change` alters, `undo` run after it.
    Drawn changedBy(platform::TControl& window, const std::function<void()>& change, const std::function<void()>& undo);

    platform::VirtualClock clock;
    std::vector<std::string> errors;   // texts of the error boxes shown
    std::vector<std::string> effects;  // effect files asked for
    std::string errorCaption;
    std::string scratch;  // the working folder

private:
    std::unique_ptr<platform::TApplication> app_;
    std::optional<testfiles::ScratchDir> scratchDir_;
    std::string previousDir_;
};
