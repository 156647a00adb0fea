// The worker dialog's components, their settings, places and sizes.
#include "application/Unit3.h"

#include "application/Colours.h"
#include "application/FormKit.h"
#include "application/Unit1.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsLabel.h"
#include "skin/TsPanel.h"
#include "tools/pictures/Pictures.h"

#include <algorithm>
#include <array>

using namespace Colours;

using FormKit::panel;
using FormKit::pictureButton;
using FormKit::place;
using FormKit::shadowedLabel;

namespace {

// The views' rows, from the top of the view.
constexpr int CorpsRow = 40;
// The rows are 24 apart from 40 (40, 64, 88, 112, 136), so a 21-high row leaves a 3-pixel gap to
// the next.
constexpr int BranchRow = 64;
constexpr int BranchCorpsRow = 88;
constexpr int GradeRow = 112;
constexpr int ContractRow = 136;
constexpr int RowHeight = 21;

// A caption at the reading end of its row, as wide as its text once the dialog is first
// shown.
TsLabelFX *rowLabel(QWidget *parent, const char *name, int x, int y, const QString &caption)
{
    // The label starts with width 0; its real width is set in the callback below.
    TsLabelFX *label = shadowedLabel(parent, name, {x, y, 0, RowHeight}, caption, "CHECKBOX");
    FormKit::whenFirstShown(parent->window(), label, [label, parent, x] {
        // The shadow may lose its last column at the parent's edge, the text never.
        const int width = label->sizeHint().width() + label->ShadowOffset();
        // Worked example at x 501 in a 569-wide view, where the room is 68: a text 64 wide with a
        // shadow offset of 2 keeps 66, while a text 67 wide would want 69 and is cut to 68.
        label->resize(std::min(width, parent->width() - x), RowHeight);
    });
    return label;
}

// The captions of a view's rows from corps to contract, named sLabelFX<first> onwards; the
// two views place them alike but for the category's caption.
std::array<TsLabelFX *, 7> rowLabels(QWidget *view, int first, int categoryX)
{
    // One entry per label, in the same order as the returned array; only the category's x comes
    // from the caller.
    const struct
    {
        int x;
        int y;
        QString caption;
    } rows[] = {{501, CorpsRow, QStringLiteral("الســــــــــلك :")},
                {503, BranchRow, QStringLiteral("الشعبــــــــة :")},
                {504, BranchCorpsRow, QStringLiteral("سلك الشعبة :")},
                {503, GradeRow, QStringLiteral("الرتبــــــــــة :")},
                {categoryX, GradeRow, QStringLiteral("الصنـــــف :")},
                {118, GradeRow, QStringLiteral("الرقم الاستدلالي :")},
                {502, ContractRow, QStringLiteral("نوع العقـــــد :")}};
    std::array<TsLabelFX *, 7> labels{};
    for (size_t i = 0; i < labels.size(); ++i) {
        // The name counts up from first: with first 8, the last label (i = 6) is named sLabelFX14.
        const QByteArray name = "sLabelFX" + QByteArray::number(first + int(i));
        labels[i] = rowLabel(view, name.constData(), rows[i].x, rows[i].y, rows[i].caption);
    }
    return labels;
}

// Edits and pickers are one row high.
TDBEdit *fieldEdit(QWidget *parent, const char *name, int x, int y, int width, TDataSource *source,
                   const char *field)
{
    // This shadows FormKit::fieldEdit inside this file, which is why the call here must be
    // qualified.
    return FormKit::fieldEdit(parent, name, {x, y, width, RowHeight}, source, field);
}

TDBEdit *readOnlyEdit(QWidget *parent, const char *name, int x, int y, int width, TDataSource *source,
                      const char *field)
{
    TDBEdit *edit = fieldEdit(parent, name, x, y, width, source, field);
    // The edit still shows its field as the record changes, but the user cannot type into it.
    edit->setReadOnly(true);
    return edit;
}

// A classification picker: its table's name field listed and located.
TDBLookupComboBox *picker(QWidget *parent, const char *name, int x, int y, int width, TDataSource *list,
                          const char *field)
{
    return FormKit::listPicker(parent, name, {x, y, width, RowHeight}, list, field);
}

// A view's header strip.
TsPanel *viewHeader(QWidget *view, const char *name)
{
    // The header is as wide as the 569-wide views and 29 high, so the first row at 40 starts below
    // it.
    return panel(view, name, {0, 0, 569, 29}, nullptr, "PANEL", QStringLiteral("تحديد السلك والرتبة"));
}

// "تعديل" and "حفظ": the caption over a 48 by 48 picture, the height of the four rows.
TsBitBtn *tallButton(QWidget *view, const char *name, const QString &caption, const char *glyph)
{
    // At x 8 with width 65 it ends at 73, left of the edits and pickers, which start at x 80.
    TsBitBtn *button = pictureButton(view, name, {8, CorpsRow, 65, 118}, caption, glyph);
    // The picture goes under the caption.
    button->setLayout(GlyphLayout::GlyphBottom);
    return button;
}

} // namespace

TForm3::TForm3()
{
    using namespace FormKit;
    frameForm(*this, "Form3", QStringLiteral("تعديل واضافة العمال المستفيدين من مهام التنقلات"), bsSizeable,
              poDesktopCenter);
    setClientSize(585, 249);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    // Each detail takes its master's data source, so the chain must be declared from the top:
    // Table2 needs DataSource1, Table3 needs DataSource2, and Table4 needs DataSource3.
    Table1 = declareTable(this, "Table1", "1silk.db");
    DataSource1 = declareSource(this, "DataSource1", Table1);
    Table2 = declareDetail(this, "Table2", "2cho.DB", "n_slk", DataSource1, "N");
    DataSource2 = declareSource(this, "DataSource2", Table2);
    Table3 = declareDetail(this, "Table3", "3slk.DB", "n_ch", DataSource2, "N");
    DataSource3 = declareSource(this, "DataSource3", Table3);
    Table4 = declareDetail(this, "Table4", "4rotb.DB", "n_slk", DataSource3, "N");
    DataSource4 = declareSource(this, "DataSource4", Table4);
    // The classification fields are declared only once all four tables exist.
    declareClassificationFields(*this, Table1, Table2, Table3, Table4);

    // sPanel1 fills the 585 by 249 client area and takes Form1's sSkinManager2, so Form1 must
    // already exist.
    sPanel1 = panel(this, "sPanel1", {0, 0, 585, 249}, Form1->sSkinManager2, "PANEL");
    // The edit view first: it leads the tab order.
    createEditView();
    // Both views occupy the same rectangle {8, 4, 569, 165}; only their visibility decides which
    // one is seen.
    createReadOnlyView();
    createNameAndButtons();
    setTabOrders();
    bindHandlers();
    // The tables are opened last, after their fields are declared and the pickers are bound to
    // them.
    openTables({Table1, Table2, Table3, Table4});
}

void TForm3::createReadOnlyView()
{
    sPanel20 = panel(sPanel1, "sPanel20", {8, 4, 569, 165}, nullptr, "PANEL");
    sPanel21 = viewHeader(sPanel20, "sPanel21");
    // In this view the category caption sits at x 250; the edit view uses 242.
    const auto labels = rowLabels(sPanel20, 1, 250);
    sLabelFX1 = labels[0], sLabelFX2 = labels[1], sLabelFX3 = labels[2], sLabelFX4 = labels[3];
    sLabelFX5 = labels[4], sLabelFX6 = labels[5], sLabelFX7 = labels[6];

    // The read-only view binds to the main window's worker, so it shows what is stored there, not
    // the classification tables.
    TDataSource *worker = Form1->DataSource2;
    DBEdit29 = readOnlyEdit(sPanel20, "DBEdit29", 80, CorpsRow, 417, worker, "Silk");
    DBEdit30 = readOnlyEdit(sPanel20, "DBEdit30", 80, BranchRow, 417, worker, "Cho3ba");
    DBEdit31 = readOnlyEdit(sPanel20, "DBEdit31", 80, BranchCorpsRow, 417, worker, "Silk_cho");
    // The grade row splits into three: the grade at 312 to 497, the category at 208 to 241 and the
    // index number at 80 to 113, with their captions at 250 and 118 in the gaps.
    DBEdit32 = readOnlyEdit(sPanel20, "DBEdit32", 312, GradeRow, 185, worker, "Rotba");
    DBEdit5 = readOnlyEdit(sPanel20, "DBEdit5", 208, GradeRow, 33, worker, "Sinf");
    DBEdit26 = readOnlyEdit(sPanel20, "DBEdit26", 80, GradeRow, 33, worker, "Istidlali");
    // The contract that the dialog stores, so that what was chosen is what is shown.
    DBEdit47 = readOnlyEdit(sPanel20, "DBEdit47", 80, ContractRow, 417, worker, "Model");
    sBitBtn11 = tallButton(sPanel20, "sBitBtn11", QStringLiteral("تعديل"), Pictures::WorkerDialog::edit);
}

void TForm3::createEditView()
{
    sPanel2 = panel(sPanel1, "sPanel2", {8, 4, 569, 165}, nullptr, "PANEL");
    // The dialog opens on the read-only view; the workers panel's add and edit handlers set both
    // views' visibility before the dialog is shown.
    sPanel2->setVisible(false);
    sPanel3 = viewHeader(sPanel2, "sPanel3");
    // With first 8, this view's captions are named sLabelFX8 to sLabelFX14.
    const auto labels = rowLabels(sPanel2, 8, 242);
    sLabelFX8 = labels[0], sLabelFX9 = labels[1], sLabelFX10 = labels[2], sLabelFX11 = labels[3];
    sLabelFX12 = labels[4], sLabelFX13 = labels[5], sLabelFX14 = labels[6];

    // The pickers sit on this dialog's own four sources, so a choice moves that table's current
    // record; postWorker copies from those records, not from the pickers' text.
    DBLookupComboBox1 = picker(sPanel2, "DBLookupComboBox1", 80, CorpsRow, 417, DataSource1, "Silk");
    DBLookupComboBox2 = picker(sPanel2, "DBLookupComboBox2", 80, BranchRow, 417, DataSource2, "Choba");
    DBLookupComboBox3 = picker(sPanel2, "DBLookupComboBox3", 80, BranchCorpsRow, 417, DataSource3, "Silk");
    DBLookupComboBox4 = picker(sPanel2, "DBLookupComboBox4", 296, GradeRow, 201, DataSource4, "Rotba");
    // The category and index number follow Table4's current grade and cannot be typed into.
    DBEdit15 = readOnlyEdit(sPanel2, "DBEdit15", 200, GradeRow, 33, DataSource4, "Sinf");
    DBEdit16 = readOnlyEdit(sPanel2, "DBEdit16", 80, GradeRow, 33, DataSource4, "Istidlali");

    // The contract is a plain combo, not bound to a field; postWorker copies its text into the
    // worker's Model field.
    sComboBox4 = place<TsComboBox>(sPanel2, "sComboBox4", 80, ContractRow, 417, RowHeight);
    sComboBox4->setItems({QStringLiteral("/"), QStringLiteral("عقد محدد المدة بالتوقيت الكامل"),
                          QStringLiteral("عقد غير محدد المدة بالتوقيت الكامل")});
    // "/" shows, and no item is chosen.
    sComboBox4->setCurrentIndex(-1);
    sComboBox4->setEditText(QStringLiteral("/"));
    sBitBtn15 = tallButton(sPanel2, "sBitBtn15", QStringLiteral("حفظ"), Pictures::WorkerDialog::save);
}

void TForm3::createNameAndButtons()
{
    // The name and surname sit below both views at y 176, so they show whichever view is visible.
    sLabelFX15 = rowLabel(sPanel1, "sLabelFX15", 506, 177, QStringLiteral("الاســــــــــــم :"));
    DBEdit1 = fieldEdit(sPanel1, "DBEdit1", 304, 176, 201, Form1->DataSource2, "Nom_prenom");
    sLabelFX16 = rowLabel(sPanel1, "sLabelFX16", 219, 176, QStringLiteral("اللقــــــــــــب :"));
    DBEdit2 = fieldEdit(sPanel1, "DBEdit2", 8, 176, 209, Form1->DataSource2, "Prenom");

    // The button bar spans y 208 to 241, which leaves 8 pixels below it inside the 249-high client
    // area.
    sPanel4 = panel(sPanel1, "sPanel4", {8, 208, 569, 33}, Form1->sSkinManager3, "PANEL");
    sBitBtn2 = pictureButton(sPanel4, "sBitBtn2", {136, 4, 129, 25}, QStringLiteral("الغاء الأمر"),
                             Pictures::WorkerDialog::cancel);
    // OK sits at the left end of the bar, with cancel to its right at x 136.
    sBitBtn32 = pictureButton(sPanel4, "sBitBtn32", {2, 4, 127, 25}, QStringLiteral("مـــــوافق"),
                              Pictures::WorkerDialog::ok);
}

// The edit view's controls first, then the name, the surname, the button bar, and the
// read-only view last.
void TForm3::setTabOrders()
{
    // The 20 widgets in tab order; the edit view's controls lead, and the read-only view comes
    // last.
    QWidget *const order[] = {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3, DBLookupComboBox4,
                              DBEdit15,          DBEdit16,          sBitBtn15,         sComboBox4,
                              DBEdit1,           DBEdit2,           sBitBtn2,          sBitBtn32,
                              DBEdit29,          DBEdit30,          DBEdit31,          DBEdit32,
                              DBEdit5,           DBEdit26,          sBitBtn11,         DBEdit47};
    // Starting at 1 links each widget to the one before it: 19 calls for 20 widgets.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}
