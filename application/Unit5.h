#pragma once
// The month's mission table: a report layout, never shown.

#include "Form.h"
#include "MonthTableLayout.h"
#include "SharedTables.h"

class TForm5 : public TForm, public ReportOrderFields, public MonthTableReport
{
    Q_OBJECT
public:
    TForm5();

    // The current worker's mission orders, following the main window's workers.
    TTable *Table1;
};

extern TForm5 *Form5;
