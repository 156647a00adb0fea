#pragma once
// The expense statement: a report layout, never shown.

#include "app/Form.h"
#include "application/SharedTables.h"
#include "application/reports/ExpenseStatementLayout.h"

// The report's bands and items (ExpenseStatementReport) are laid out by buildExpenseStatement in
// application/reports, apart from the form, so that the layout tests build them on their own tables.
class TForm6 : public TForm, public ReportOrderFields, public ExpenseStatementReport
{
    Q_OBJECT
public:
    TForm6();

    // Table1: the current worker's mission orders, following the main window's workers; its
    // fields are the ReportOrderFields.
    TTable *Table1;
};

extern TForm6 *Form6;
