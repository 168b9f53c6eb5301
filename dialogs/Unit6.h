#pragma once
#include "platform/Form.h"

// The icon gallery: saves the clicked icon into save/.
class TForm6 : public platform::TForm {
public:
    TForm6();
};

extern TForm6* Form6;

extern const platform::FormSpec Form6Spec;
