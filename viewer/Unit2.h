#pragma once
#include "platform/controls/Edit.h"
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Layout.h"
#include "platform/controls/ListBox.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/controls/Shape.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Timer.h"

// What a screen reader calls the face: what a double-click on it does, closed and open.
inline constexpr const char* FaceOpensName = TRANSLATABLE("TForm2", "Abrir");
inline constexpr const char* FaceClosesName = TRANSLATABLE("TForm2", "Fechar");

// A light's two colours: dim at rest, lit at every other tick of its timer.
struct TLightColors {
    platform::TColor Dim;
    platform::TColor Lit;
};
inline constexpr TLightColors LensLight{platform::clNavy, platform::clAqua};
inline constexpr TLightColors RedLight{platform::clMaroon, platform::clRed};
inline constexpr TLightColors YellowLight{platform::clOlive, platform::clYellow};
inline constexpr TLightColors GreenLight{platform::clGreen, platform::clLime};
inline constexpr TLightColors EntryLamp{platform::clMaroon, platform::clRed};

// The viewer: the device itself, closed or open.
class TForm2 : public platform::TForm {
    TALVERO_TRANSLATED(TForm2)

public:
    TForm2();

    // Filled by the layout table (Form2Layout.cpp), which names each of them once and binds the handlers below.
    platform::TImage* Image2 = nullptr;        // the device's face, closed or open
    platform::TShape* Shape6 = nullptr;        // lens ring
    platform::TShape* Shape11 = nullptr;       // lens lamp
    platform::TShape* Shape7 = nullptr;        // red light
    platform::TShape* Shape8 = nullptr;        // yellow light
    platform::TShape* Shape9 = nullptr;        // green light
    platform::TLabel* Label1 = nullptr;        // list label on the screen
    platform::TImage* Image1 = nullptr;        // creature picture
    platform::TShape* Shape10 = nullptr;       // entry lamp
    platform::TShape* Shape12 = nullptr;       // music lamp
    platform::TMediaPlayer* MediaPlayer1 = nullptr;
    platform::TSpeedButton* SpeedButton3 = nullptr;  // pad: up arm, no action
    platform::TShape* Shape18 = nullptr;       // green pad: read-me
    platform::TSpeedButton* SpeedButton1 = nullptr;  // pad: back
    platform::TSpeedButton* SpeedButton2 = nullptr;  // pad: next
    platform::TSpeedButton* SpeedButton4 = nullptr;  // pad: down arm, no action
    platform::TListBox* ListBox1 = nullptr;
    platform::TEdit* Edit1 = nullptr;          // hidden copy of the list label on display
    platform::TLabel* Label7 = nullptr;        // "Tipo :"
    platform::TEdit* Edit2 = nullptr;          // type text
    platform::TLabel* Label8 = nullptr;        // "Evolui para :"
    platform::TEdit* Edit3 = nullptr;          // evolution text
    platform::TShape* Shape1 = nullptr;        // rating lamps: power,
    platform::TShape* Shape2 = nullptr;        //   attack,
    platform::TShape* Shape3 = nullptr;        //   defence,
    platform::TShape* Shape4 = nullptr;        //   speed,
    platform::TShape* Shape5 = nullptr;        //   special
    platform::TLabel* Label2 = nullptr;        // the lamps' letters P, A, D, V, E
    platform::TLabel* Label3 = nullptr;
    platform::TLabel* Label4 = nullptr;
    platform::TLabel* Label5 = nullptr;
    platform::TLabel* Label6 = nullptr;
    platform::TShape* Shape13 = nullptr;       // panel: search
    platform::TShape* Shape14 = nullptr;       // panel: icon gallery
    platform::TShape* Shape15 = nullptr;       // panel: exit
    platform::TShape* Shape16 = nullptr;       // panel: About box
    platform::TShape* Shape19 = nullptr;       // music on
    platform::TShape* Shape20 = nullptr;       // music off
    platform::TSpeedButton* SpeedButton5 = nullptr;  // "<<" first entry
    platform::TSpeedButton* SpeedButton6 = nullptr;  // ">>" last entry
    platform::TTimer* Timer1 = nullptr;        // light chain, first link; sets DeviceOpen
    platform::TTimer* Timer2 = nullptr;        // light chain
    platform::TTimer* Timer3 = nullptr;        // light chain
    platform::TTimer* Timer4 = nullptr;        // light chain
    platform::TTimer* Timer5 = nullptr;        // music loop watcher
    platform::TTimer* Timer6 = nullptr;        // entry lamp blink
    platform::TTimer* Timer7 = nullptr;        // mirrors Edit1 into Label1
    platform::TTimer* Timer8 = nullptr;        // one-shot redisplay of the selected entry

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

    // The control panel (ControlPanel.cpp): any mouse button released on the square.
    void Shape13MouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void Shape14MouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void Shape15MouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void Shape16MouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void Shape18MouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);

    // The music (MusicLoop.cpp).
    void Shape19MouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void Shape20MouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void Timer5Timer(platform::TObject* Sender);

private:
    void OpenDevice();
    void CloseDevice();
};

extern TForm2* Form2;

// Set when music has been started from the music dialog; never cleared during the run.
extern bool MusicActive;

extern const platform::FormSpec Form2Spec;
extern const platform::FormLayout<TForm2> Form2Layout;

// The window's width and left edge, frame included, with the device open and closed.
inline constexpr int OpenDeviceWidth = 389;
inline constexpr int OpenDeviceLeft = 130;
inline constexpr int ClosedDeviceWidth = 209;
inline constexpr int ClosedDeviceLeft = 229;
