// The main window's workers panel: its header, the workers' list and the add, edit and
// delete buttons.
#include "application/Unit1.h"

#include "application/Colours.h"
#include "application/FormKit.h"
#include "dbcontrols/TDBGrid.h"
#include "skin/TsBitBtn.h"
#include "skin/TsPanel.h"
#include "tools/pictures/Pictures.h"

using namespace Colours;

using FormKit::panel;
using FormKit::place;

namespace {

// A column of the workers' list: centred cells under a centred red title.
TColumn workersColumn(const char *field, const char *title, int width)
{
    // Field names are read as Latin-1 and titles as UTF-8, so a field name must be plain ASCII
    // while the Arabic titles pass through intact.
    return TColumn{
        .FieldName = QString::fromLatin1(field),
        .Title = {.Caption = QString::fromUtf8(title), .Alignment = Qt::AlignCenter, .FontColor = clRed},
        .Width = width,
        .Alignment = Qt::AlignCenter};
}

} // namespace

void TForm1::createWorkersPanel()
{
    // sPanel3 holds the whole panel: sPanel8 is the 33-high header at y 1, and sPanel9 starts at y
    // 32 with height 407, so 32 + 407 = 439 fills the rest and overlaps the header by one pixel.
    sPanel3 = panel(sPanel1, "sPanel3", {8, 144, 713, 439}, sSkinManager2, "PANEL");
    sPanel8 = panel(sPanel3, "sPanel8", {0, 1, 713, 33}, sSkinManager2, "TB_MENUBTN");
    sPanel8->setCaption(QStringLiteral("قائمة العمال والموظفين المستفيدين من المهام والتنقلات"));
    sPanel8->setFontColor(clMaroon);
    sPanel9 = panel(sPanel3, "sPanel9", {0, 32, 713, 407}, sSkinManager2, "PANEL");

    // The grid takes 360 of sPanel9's 407 pixels; the buttons sit below it at y 366 and end at
    // 401.
    DBGrid1 = place<TDBGrid>(sPanel9, "DBGrid1", 1, 1, 711, 360);
    DBGrid1->setOptions(TDBGridOptions(dgTitles) | dgTabs | dgConfirmDelete | dgCancelOnExit | dgMultiSelect);
    DBGrid1->setColor(clInactiveBorder);
    DBGrid1->setFixedColor(clBlack);
    DBGrid1->setFontColor(clWindowText);
    DBGrid1->setFont(FormKit::windowsFont(QStringLiteral("MS Sans Serif"), 8)); // 11 pixels high
    // The widths add up to 150 + 150 + 240 + 59 + 89 = 688, which fits inside the grid's 711.
    DBGrid1->setColumns({workersColumn("Nom_prenom", "الاسم", 150), workersColumn("Prenom", "اللقب", 150),
                         workersColumn("Rotba", "الوظيفة", 240), workersColumn("Sinf", "الصنف", 59),
                         workersColumn("Istidlali", "الرقم الاستدلالي", 89)});
    // This is the same source the worker dialog binds its name and post fields to, so the list and
    // the dialog show the same current worker.
    DBGrid1->setDataSource(DataSource2);

    auto workerButton = [this](const char *name, int x, const char *glyph) {
        // Every button is 35 square on the row at y 366; only its x and its picture differ.
        return FormKit::pictureButton(sPanel9, name, {x, 366, 35, 35}, {}, glyph);
    };
    // Placed right to left, 40 apart: add at 86, edit at 46, delete at the left edge at 6.
    sBitBtn13 = workerButton("sBitBtn13", 86, Pictures::Workers::add);
    sBitBtn14 = workerButton("sBitBtn14", 46, Pictures::Workers::edit);
    sBitBtn15 = workerButton("sBitBtn15", 6, Pictures::Workers::remove);
    // Tab runs from the grid to add, edit and delete, which is right to left on screen.
    setTabOrder(DBGrid1, sBitBtn13);
    setTabOrder(sBitBtn13, sBitBtn14);
    setTabOrder(sBitBtn14, sBitBtn15);
}
