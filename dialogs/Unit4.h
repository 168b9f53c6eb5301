#pragma once
#include "platform/Form.h"

// The search dialog: finds an entry by its name in capitals.
class TForm4 : public platform::TForm {
public:
    TForm4();
};

extern TForm4* Form4;

extern const platform::FormSpec Form4Spec;
