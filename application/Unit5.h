#pragma once
// The month's mission table: a report layout, never shown.

#include "app/Form.h"
#include "application/SharedTables.h"
#include "application/reports/MonthTableLayout.h"

class TForm5 : public TForm, public ReportOrderFields, public MonthTableReport
{
    Q_OBJECT
public:
    TForm5();

    // The current worker's mission orders, following the main window's workers.
    TTable *Table1;
};

extern TForm5 *Form5;
