#pragma once
// The about box.

#include "app/Form.h"

class TForm4 : public TForm
{
    Q_OBJECT
public:
    TForm4();
};

extern TForm4 *Form4;
