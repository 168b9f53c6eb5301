#include "viewer/Unit2.h"

using namespace platform;

void TForm2::Image2DblClick(TObject*)
{
    // The open steps never change DeviceOpen, so exactly one of the two runs.
    if (!DeviceOpen) OpenDevice();
    if (DeviceOpen) CloseDevice();
}

void TForm2::OpenDevice()
{
    Label1->Show();
    Timer1->setEnabled(true);
    Image2->Picture().LoadFromResourceName("BITMAP_2");
    Image2->setSpokenName(tr(FaceClosesName));
    setWidth(OpenDeviceWidth);
    Image1->Show();
    Shape12->Show();
    Shape10->Show();
    Shape18->Show();
    setLeft(OpenDeviceLeft);
    SpeedButton1->Show();
    SpeedButton2->Show();
    SpeedButton3->Show();
    SpeedButton4->Show();
}

void TForm2::CloseDevice()
{
    Label1->Hide();
    setLeft(ClosedDeviceLeft);
    Timer1->setEnabled(false);
    Image2->Picture().LoadFromResourceName("BITMAP_1");
    Image2->setSpokenName(tr(FaceOpensName));
    setWidth(ClosedDeviceWidth);
    Image1->Hide();
    Shape12->Hide();
    Shape10->Hide();
    Shape18->Hide();
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Timer3->setEnabled(false);
    Timer4->setEnabled(false);
    Shape7->setBrushColor(RedLight.Dim);
    Shape8->setBrushColor(YellowLight.Dim);
    Shape9->setBrushColor(GreenLight.Dim);
    Shape11->setBrushColor(LensLight.Dim);
    SpeedButton1->Hide();
    SpeedButton2->Hide();
    SpeedButton3->Hide();
    SpeedButton4->Hide();
    // The music stops at its start. MusicActive only ever follows a track that opened, and
    // the track stays open, so this cannot fail; the check keeps the close sure to end closed.
    if (MusicActive && MediaPlayer1->isOpen()) {
        MediaPlayer1->Stop();
        MediaPlayer1->setPosition(0);
    }
    Shape12->setBrushColor(clGreen);
    DeviceOpen = false;
}
