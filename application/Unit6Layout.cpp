// The expense statement: its view of the orders and its report.
#include "application/Unit6.h"

#include "application/FormKit.h"
#include "application/Unit1.h"

TForm6::TForm6()
{
    setObjectName(QStringLiteral("Form6"));
    Table1 = FormKit::declareDetail(this, "Table1", "ordre_mission.DB", "num empl", Form1->DataSource2, "Num");
    declareReportOrderFields(*this, Table1);
    Table1->Open();
    buildExpenseStatement(*this, this, Table1, Form1->Table1, Form1->Table2);
}
