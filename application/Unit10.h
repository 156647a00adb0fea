#pragma once
// The password dialog.

#include "Form.h"

class TForm10 : public TForm
{
    Q_OBJECT
public:
    TForm10();
};

extern TForm10 *Form10;
