#pragma once
// The expense statement: a report layout, never shown.

#include "app/Form.h"
#include "application/SharedTables.h"
#include "application/reports/ExpenseStatementLayout.h"

class TForm6 : public TForm, public ReportOrderFields, public ExpenseStatementReport
{
    Q_OBJECT
public:
    TForm6();

    // The current worker's mission orders, following the main window's workers.
    TTable *Table1;
};

extern TForm6 *Form6;
