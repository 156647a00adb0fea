#pragma once
// The reference-data editor.

#include "app/Form.h"

class TForm8 : public TForm
{
    Q_OBJECT
public:
    TForm8();
};

extern TForm8 *Form8;
