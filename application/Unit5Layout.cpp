// The month's mission table: its view of the orders and its report.
#include "application/Unit5.h"

#include "application/FormKit.h"
#include "application/Unit1.h"

TForm5::TForm5()
{
    setObjectName(QStringLiteral("Form5"));
    Table1 = FormKit::declareDetail(this, "Table1", "ordre_mission.DB", "num empl", Form1->DataSource2, "Num");
    declareReportOrderFields(*this, Table1);
    Table1->Open();
    buildMonthTable(*this, this, Table1, Form1->Table1);
}
