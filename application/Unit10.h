#pragma once
// The password dialog.

#include "app/Form.h"

class TForm10 : public TForm
{
    Q_OBJECT
public:
    TForm10();
};

extern TForm10 *Form10;
