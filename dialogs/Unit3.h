#pragma once
#include "platform/Form.h"

// The About box.
class TForm3 : public platform::TForm {
public:
    TForm3();
};

extern TForm3* Form3;

extern const platform::FormSpec Form3Spec;
