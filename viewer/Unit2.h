#pragma once
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Shape.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

// The viewer: the device itself, closed or open.
class TForm2 : public platform::TForm {
public:
    TForm2();

    platform::TImage* Image2;
    platform::TShape* Shape6;
    platform::TShape* Shape11;
    platform::TShape* Shape7;
    platform::TShape* Shape8;
    platform::TShape* Shape9;
    platform::TLabel* Label1;
    platform::TImage* Image1;
    platform::TShape* Shape10;
    platform::TShape* Shape12;
    platform::TMediaPlayer* MediaPlayer1;
    platform::TSpeedButton* SpeedButton3;
    platform::TShape* Shape18;
    platform::TSpeedButton* SpeedButton1;
    platform::TSpeedButton* SpeedButton2;
    platform::TSpeedButton* SpeedButton4;
    platform::TListBox* ListBox1;
    platform::TEdit* Edit1;
    platform::TLabel* Label7;
    platform::TEdit* Edit2;
    platform::TLabel* Label8;
    platform::TEdit* Edit3;
    platform::TShape* Shape1;
    platform::TShape* Shape2;
    platform::TShape* Shape3;
    platform::TShape* Shape4;
    platform::TShape* Shape5;
    platform::TLabel* Label2;
    platform::TLabel* Label3;
    platform::TLabel* Label4;
    platform::TLabel* Label5;
    platform::TLabel* Label6;
    platform::TShape* Shape13;
    platform::TShape* Shape14;
    platform::TShape* Shape15;
    platform::TShape* Shape16;
    platform::TShape* Shape19;
    platform::TShape* Shape20;
    platform::TSpeedButton* SpeedButton5;
    platform::TSpeedButton* SpeedButton6;
    platform::TTimer* Timer1;
    platform::TTimer* Timer2;
    platform::TTimer* Timer3;
    platform::TTimer* Timer4;
    platform::TTimer* Timer5;
    platform::TTimer* Timer6;
    platform::TTimer* Timer7;
    platform::TTimer* Timer8;

    // True once the light chain has ticked after an opening; decides what a double-click on the face does.
    bool DeviceOpen = false;

    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Image2DblClick(platform::TObject* Sender);

    void ShowSelectedEntry();
    void ListBox1Click(platform::TObject* Sender);
    void Timer7Timer(platform::TObject* Sender);
    void Timer8Timer(platform::TObject* Sender);

    void Timer1Timer(platform::TObject* Sender);
    void Timer2Timer(platform::TObject* Sender);
    void Timer3Timer(platform::TObject* Sender);
    void Timer4Timer(platform::TObject* Sender);
    void Timer6Timer(platform::TObject* Sender);

    void SpeedButton1Click(platform::TObject* Sender);
    void SpeedButton2Click(platform::TObject* Sender);
    void SpeedButton5Click(platform::TObject* Sender);
    void SpeedButton6Click(platform::TObject* Sender);

private:
    void bindControls();
    void wireEvents();
    void OpenDevice();
    void CloseDevice();
    platform::ComponentSet components_;
};

extern TForm2* Form2;

// Set when music has been started from the music dialog; never cleared during the run.
extern bool MusicActive;

extern const platform::FormSpec Form2Spec;
extern const std::span<const platform::ControlRow> Form2Layout;
