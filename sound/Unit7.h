#pragma once
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/RadioGroup.h"

#include <array>
#include <span>

// One background track: its radio caption, its file, its length in the player's unit, and its
// level in dB, which brings the four to one loudness.
struct TMusicTrack {
    const char* Caption;
    const char* FileName;
    int EndPosition;
    double LevelDb;
};
inline constexpr int MusicTrackCount = 4;
// The sound font the levels are set for.
inline constexpr const char* MusicLevelsSoundFont = platform::kLevelsSoundFont;
extern const std::array<TMusicTrack, MusicTrackCount> MusicTrackTable;

// The music dialog: picks the background track and starts it.
class TForm7 : public platform::TForm {
public:
    TForm7();

    // Filled by the layout table (Form7Layout.cpp).
    platform::TRadioGroup* RadioGroup1 = nullptr;  // "Escolha a Musica": the four tracks
    platform::TButton* Button1 = nullptr;          // "&OK": starts the chosen track
    platform::TButton* Button2 = nullptr;          // "&Cancelar"

    void FormShow(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void RadioGroup1Click(platform::TObject* Sender);
    void Button1Click(platform::TObject* Sender);
    void Button2Click(platform::TObject* Sender);

private:
    void wireEvents();
    platform::ComponentSet components_;
};

extern TForm7* Form7;

extern const platform::FormSpec Form7Spec;
extern const std::span<const platform::ControlRow> Form7Layout;
