// The reference-data editor's components, their settings, places and sizes.
#include "application/Unit8.h"

#include "application/Colours.h"
#include "application/FormKit.h"
#include "application/Unit1.h"
#include "application/Unit3.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "dbcontrols/TDBNavigator.h"
#include "skin/TsBitBtn.h"
#include "skin/TsLabel.h"
#include "skin/TsPageControl.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinManager.h"
#include "tools/pictures/Pictures.h"

using FormKit::place;

namespace {

// These captions are shared by the pickers of several pages, one for each upper level.
const QString corpsCaption = QStringLiteral("الســــــــــلك :");
const QString branchCaption = QStringLiteral("الشعبــــــــة :");
const QString branchCorpsCaption = QStringLiteral("سلك الشعبة :");

// The pickers' lines on a page, from the top.
constexpr int firstLine = 8;
// The lines are 32 pixels apart. A page's grid starts on the line after its last picker: 8 with no
// picker, then 40, 72 and 104 with one, two and three pickers.
constexpr int secondLine = 40;
constexpr int thirdLine = 72;

// The sheet is created as a child of the page control, and imageIndex selects its tab icon from
// the image list that createPages gives the control.
TsTabSheet *page(TsPageControl *pages, const char *name, const QString &caption, int imageIndex)
{
    auto *sheet = new TsTabSheet(pages);
    sheet->setObjectName(QString::fromLatin1(name));
    sheet->setCaption(caption);
    sheet->setImageIndex(imageIndex);
    sheet->setSkinSection(QStringLiteral("BAR"));
    return sheet;
}

// A picker's caption, to its right on its line, sized to its text when the window is first
// shown.
TsLabelFX *pickerLabel(QWidget *parent, const char *name, int line, const QString &caption)
{
    // With zero width and height the label has no size until the adjustSize below runs. It starts
    // at x 350, just right of the picker, which ends at 8 + 337 = 345, and sits 2 pixels below the
    // picker's top.
    TsLabelFX *label = FormKit::shadowedLabel(parent, name, {350, line + 2, 0, 0}, caption, "CHECKBOX");
    FormKit::whenFirstShown(parent->window(), label, [label] { label->adjustSize(); });
    return label;
}

// Lists the names of a level; choosing one makes it its level's current row.
TDBLookupComboBox *picker(QWidget *parent, const char *name, int line, TDataSource *source, const char *field)
{
    // Every picker spans x 8 to 345, the same width on every page.
    return FormKit::listPicker(parent, name, {8, line, 337, 21}, source, field);
}

// Every grid ends 7 pixels above its page's navigator.
TDBGrid *grid(QWidget *parent, const char *name, int top, TDataSource *source, std::vector<TColumn> columns)
{
    // The height 281 - top keeps every grid's bottom at 281, 7 pixels above the navigator at 288;
    // for example, top 104 gives a height of 177.
    auto *g = place<TDBGrid>(parent, name, 8, top, 409, 281 - top);
    g->setSkinManager(Form1->sSkinManager2);
    // Wrapping the first flag in TDBGridOptions lets the following flags combine with it through
    // |.
    g->setOptions(TDBGridOptions(dgEditing) | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgTabs
                  | dgConfirmDelete | dgCancelOnExit);
    g->setColor(Colours::clPaleBlue);
    g->setFontColor(Colours::clBlack);
    // The columns arrive by value, so their titles are centred on this copy and then moved into
    // the grid.
    for (TColumn &column : columns)
        column.Title.Alignment = Qt::AlignCenter;
    g->setColumns(std::move(columns));
    g->setDataSource(source);
    return g;
}

TDBNavigator *navigator(QWidget *parent, const char *name, TDataSource *source)
{
    // Each navigator is one pixel narrower than its grid and sits at the same x, below it.
    auto *n = place<TDBNavigator>(parent, name, 8, 288, 408, 25);
    n->setSkinManager(Form1->sSkinManager2);
    n->setDataSource(source);
    return n;
}

TsBitBtn *button(QWidget *parent, const char *name, int x, const QString &caption, const char *glyph)
{
    // Both buttons share the row at y 360, below sPanel3, which ends at 8 + 345 = 353.
    return FormKit::pictureButton(parent, name, {x, 360, 145, 25}, caption, glyph, Form1->sSkinManager4);
}

} // namespace

TForm8::TForm8()
{
    FormKit::frameForm(*this, "Form8", QStringLiteral("اضافة وتعديل الاسلاك والرتب والوظائف"), bsSizeable, poMainFormCenter);
    setClientSize(633, 393);

    // sPanel1 fills the whole 633 by 393 client area and parents everything else.
    sPanel1 = place<TsPanel>(this, "sPanel1", 0, 0, 633, 393);
    // Created first, so they come first in the tab order: cancel, then OK.
    createButtons();
    sPanel3 = place<TsPanel>(sPanel1, "sPanel3", 8, 8, 617, 345);
    createPages();
    bindHandlers();
}

void TForm8::createButtons()
{
    sBitBtn10 = button(sPanel1, "sBitBtn10", 160, QStringLiteral("الغاء الأمر"), Pictures::ReferenceEditor::cancel);
    sBitBtn9 = button(sPanel1, "sBitBtn9", 8, QStringLiteral("موافق"), Pictures::ReferenceEditor::ok);
}

void TForm8::createPages()
{
    // The control keeps an 8-pixel margin inside sPanel3: 601 = 617 - 16 and 329 = 345 - 16.
    sPageControl2 = place<TsPageControl>(sPanel3, "sPageControl2", 8, 8, 601, 329);
    sPageControl2->setSkinManager(Form1->sSkinManager2);
    sPageControl2->setTabPosition(TsPageControl::TabSide::Right);
    sPageControl2->setTabWidth(170);
    sPageControl2->setTabHeight(27);
    sPageControl2->setImages(Form1->ImageList16);
    sPageControl2->setShowCloseBtns(true);
    // Pages are created top level first; each later page's pickers list the levels above it
    // through DataSource1 to DataSource3.
    createCorpsPage();
    createBranchesPage();
    createBranchCorpsPage();
    createGradesPage();
    // The form opens on the grades page, the last one created.
    sPageControl2->setActivePage(sTabSheet11);
}

void TForm8::createCorpsPage()
{
    sTabSheet8 = page(sPageControl2, "sTabSheet8", QStringLiteral("السلك أو القطاع"), 0);
    // The corps page has no picker, so its grid starts at the first line and is 273 pixels tall.
    sDBGrid1 = grid(sTabSheet8, "sDBGrid1", 8, Form3->DataSource1,
                    {{.FieldName = "Silk", .Title = {.Caption = QStringLiteral("السلك أو القطاع")}, .Width = 383}});
    sDBNavigator1 = navigator(sTabSheet8, "sDBNavigator1", Form3->DataSource1);
}

void TForm8::createBranchesPage()
{
    sTabSheet9 = page(sPageControl2, "sTabSheet9", QStringLiteral("شعب السلك أو القطاع"), 1);
    sLabelFX1 = pickerLabel(sTabSheet9, "sLabelFX1", firstLine, corpsCaption);
    DBLookupComboBox1 = picker(sTabSheet9, "DBLookupComboBox1", firstLine, Form3->DataSource1, "Silk");
    sDBGrid2 = grid(sTabSheet9, "sDBGrid2", 40, Form3->DataSource2,
                    {{.FieldName = "Choba", .Title = {.Caption = QStringLiteral("الشعب الخاصة بالسلك")}, .Width = 384}});
    sDBNavigator2 = navigator(sTabSheet9, "sDBNavigator2", Form3->DataSource2);
}

void TForm8::createBranchCorpsPage()
{
    sTabSheet10 = page(sPageControl2, "sTabSheet10", QStringLiteral("سلك شعب السلك أو القطاع"), 4);
    sLabelFX2 = pickerLabel(sTabSheet10, "sLabelFX2", firstLine, corpsCaption);
    DBLookupComboBox2 = picker(sTabSheet10, "DBLookupComboBox2", firstLine, Form3->DataSource1, "Silk");
    sLabelFX3 = pickerLabel(sTabSheet10, "sLabelFX3", secondLine, branchCaption);
    DBLookupComboBox3 = picker(sTabSheet10, "DBLookupComboBox3", secondLine, Form3->DataSource2, "Choba");
    // The grid on the third level edits that level's Silk field, the same field name the corps
    // picker lists from DataSource1.
    sDBGrid3 = grid(sTabSheet10, "sDBGrid3", 72, Form3->DataSource3,
                    {{.FieldName = "Silk", .Title = {.Caption = QStringLiteral("أسلاك الشعبة")}, .Width = 383}});
    sDBNavigator3 = navigator(sTabSheet10, "sDBNavigator3", Form3->DataSource3);
}

void TForm8::createGradesPage()
{
    sTabSheet11 = page(sPageControl2, "sTabSheet11", QStringLiteral("الرتب والوظائف"), 5);
    sLabelFX4 = pickerLabel(sTabSheet11, "sLabelFX4", firstLine, corpsCaption);
    DBLookupComboBox4 = picker(sTabSheet11, "DBLookupComboBox4", firstLine, Form3->DataSource1, "Silk");
    sLabelFX5 = pickerLabel(sTabSheet11, "sLabelFX5", secondLine, branchCaption);
    DBLookupComboBox5 = picker(sTabSheet11, "DBLookupComboBox5", secondLine, Form3->DataSource2, "Choba");
    sLabelFX6 = pickerLabel(sTabSheet11, "sLabelFX6", thirdLine, branchCorpsCaption);
    DBLookupComboBox6 = picker(sTabSheet11, "DBLookupComboBox6", thirdLine, Form3->DataSource3, "Silk");
    // The three column widths add up to 241 + 64 + 75 = 380, within the 409-pixel grid.
    sDBGrid4 = grid(sTabSheet11, "sDBGrid4", 104, Form3->DataSource4,
                    {{.FieldName = "Rotba", .Title = {.Caption = QStringLiteral("الرتبة أو الوظيفة")}, .Width = 241},
                     {.FieldName = "Sinf", .Title = {.Caption = QStringLiteral("الصنف")}, .Width = 64},
                     {.FieldName = "Istidlali", .Title = {.Caption = QStringLiteral("الرقم الاستدلالي")}, .Width = 75}});
    sDBNavigator4 = navigator(sTabSheet11, "sDBNavigator4", Form3->DataSource4);
}
