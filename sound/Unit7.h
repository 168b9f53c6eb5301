#pragma once
#include "catalogue/SoundTable.h"
#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Layout.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/controls/RadioGroup.h"

#include <span>

// The sound font the levels of MusicTrackTable are set for.
inline constexpr const char* MusicLevelsSoundFont = platform::kLevelsSoundFont;

// The music dialog: picks the background track and starts it.
class TForm7 : public platform::TForm {
    TALVERO_TRANSLATED(TForm7)

public:
    TForm7();

    // Filled by the layout table (Form7Layout.cpp), which also binds the handlers below.
    platform::TRadioGroup* RadioGroup1 = nullptr;  // "Escolha a Musica": the four tracks
    platform::TButton* Button1 = nullptr;          // "&OK": starts the chosen track
    platform::TButton* Button2 = nullptr;          // "&Cancelar"

    void FormShow(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void RadioGroup1Click(platform::TObject* Sender);
    void Button1Click(platform::TObject* Sender);
    void Button2Click(platform::TObject* Sender);
};

extern TForm7* Form7;

extern const platform::FormSpec Form7Spec;
extern const platform::FormLayout<TForm7> Form7Layout;
