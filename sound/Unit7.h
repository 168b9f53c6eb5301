#pragma once
#include "platform/Form.h"

// The music dialog: picks the background track.
class TForm7 : public platform::TForm {
public:
    TForm7();
};

extern TForm7* Form7;

extern const platform::FormSpec Form7Spec;
