// The worker dialog's components, their settings, places and sizes.
#include "application/Unit3.h"

#include "application/FormKit.h"

TForm3::TForm3()
{
    using namespace FormKit;
    frameForm(*this, "Form3", QStringLiteral("تعديل واضافة العمال المستفيدين من مهام التنقلات"), bsSizeable,
              poDesktopCenter);
    setClientSize(585, 249);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    Table1 = declareTable(this, "Table1", "1silk.db");
    DataSource1 = declareSource(this, "DataSource1", Table1);
    Table2 = declareDetail(this, "Table2", "2cho.DB", "n_slk", DataSource1, "N");
    DataSource2 = declareSource(this, "DataSource2", Table2);
    Table3 = declareDetail(this, "Table3", "3slk.DB", "n_ch", DataSource2, "N");
    DataSource3 = declareSource(this, "DataSource3", Table3);
    Table4 = declareDetail(this, "Table4", "4rotb.DB", "n_slk", DataSource3, "N");
    DataSource4 = declareSource(this, "DataSource4", Table4);
    declareClassificationFields(*this, Table1, Table2, Table3, Table4);
    openTables({Table1, Table2, Table3, Table4});
}
