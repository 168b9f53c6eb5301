#include "platform/audio/Sound.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Headless by default: windows on Qt's offscreen platform, sound on SDL's silent driver.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const int rc = RUN_ALL_TESTS();
    // As the program does at its end: the output's thread stops before anything static goes.
    platform::closeAudioOutput();
    return rc;
}
