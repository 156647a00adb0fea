#pragma once
// The month's mission table: a report layout, never shown.

#include "app/Form.h"
#include "application/SharedTables.h"
#include "application/reports/MonthTableLayout.h"

// The report's bands and items (MonthTableReport) are laid out by buildMonthTable in
// application/reports, apart from the form, so that the layout tests build them on their own tables.
class TForm5 : public TForm, public ReportOrderFields, public MonthTableReport
{
    Q_OBJECT
public:
    TForm5();

    // Table1: the current worker's mission orders, following the main window's workers; its
    // fields are the ReportOrderFields.
    TTable *Table1;
};

extern TForm5 *Form5;
