#pragma once
// The accounting settings dialog: the financial year and the rate groups.

#include "app/Form.h"

class TsComboBox;

class TForm7 : public TForm
{
    Q_OBJECT
public:
    TForm7();

    // sComboBox3: the financial year, written into the record by the OK only.
    TsComboBox *sComboBox3;
};

extern TForm7 *Form7;
