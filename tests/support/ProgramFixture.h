#pragma once
// The whole program, built as at start-up, on a virtual clock, in a scratch working folder.
#include "platform/controls/Application.h"
#include "platform/controls/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QImage;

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

    platform::VirtualClock clock;
    std::vector<std::string> errors;   // texts of the error boxes shown
    std::vector<std::string> effects;  // effect files asked for
    std::string errorCaption;
    std::string scratch;

private:
    std::unique_ptr<platform::TApplication> app_;
    std::string previousDir_;
};
