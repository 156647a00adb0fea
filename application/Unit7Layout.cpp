// The accounting settings dialog's components, their settings, places and sizes.
#include "application/Unit7.h"

#include "application/Colours.h"
#include "application/FormKit.h"
#include "application/SettingsLook.h"
#include "application/Unit1.h"
#include "dbcontrols/TDBEdit.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsPanel.h"
#include "tools/pictures/Pictures.h"

#include <array>

using namespace SettingsLook;
using FormKit::panel;

namespace {

// The edits of a rate group, in reading order, with their captions' names.
struct RateGroup
{
    // Each member is a reference to one of the form's pointer members, so the assignments in
    // createRateGroup write straight into the form, for example into DBEdit5 when the group is
    // built from it.
    TsLabel *&firstCaption;
    TDBEdit *&first;
    TsLabel *&lastCaption;
    TDBEdit *&last;
    TsLabel *&mealCaption;
    TDBEdit *&meal;
    TsLabel *&lodgingCaption;
    TDBEdit *&lodging;
};

// Both groups stand alike inside their panels.
void createRateGroup(TsPanel *panel, const RateGroup &group, const std::array<const char *, 8> &names,
                     const std::array<const char *, 4> &fields)
{
    // In names, the even indexes are captions and the odd ones are edits, in RateGroup's order;
    // fields[0] to fields[3] go to first, last, meal and lodging. Each edit is made before its
    // caption because caption() takes that edit as an argument.
    group.first = recordEdit(panel, names[1], {80, 4, 33, 21}, fields[0]);
    group.firstCaption =
        caption(panel, names[0], {118, 8, 49, 13}, QStringLiteral("من الصنف :"), group.first);
    // The pair reads right to left inside the 177-pixel panel: the first caption at 118, the first
    // edit from 80 to 113, the last caption from 48 to 71, and the last edit from 8 to 41.
    group.last = recordEdit(panel, names[3], {8, 4, 33, 21}, fields[1]);
    group.lastCaption = caption(panel, names[2], {48, 8, 23, 13}, QStringLiteral("إلى :"), group.last);
    // The meal and lodging edits span x 8 to 113, just left of their captions at 118. The rows
    // stand 24 pixels apart (tops 4, 28, 52), and each caption sits 4 pixels below the top of its
    // edit.
    group.meal = recordEdit(panel, names[5], {8, 28, 105, 21}, fields[2]);
    group.mealCaption =
        caption(panel, names[4], {118, 32, 49, 13}, QStringLiteral("الإطعــــام :"), group.meal);
    group.lodging = recordEdit(panel, names[7], {8, 52, 105, 21}, fields[3]);
    group.lodgingCaption =
        caption(panel, names[6], {118, 56, 49, 13}, QStringLiteral("الايـــــواء :"), group.lodging);
}

} // namespace

TForm7::TForm7()
{
    FormKit::frameForm(*this, "Form7", QStringLiteral("اعدادات المحاسبة"), bsSizeable, poMainFormCenter);
    setClientSize(545, 313);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    // The background is made before the other widgets, so Qt stacks every later sibling above it;
    // its size matches the client size set just above.
    Image1 = background(this, 545, 313);
    Image2 = emblem(this, {8, 40, 129, 121});
    // Form1 is dereferenced here and in the helpers below, so the main window must exist before
    // this dialog is constructed.
    sPanel1 = panel(this, "sPanel1", {8, 8, 529, 25}, Form1->sSkinManager3, "PANEL",
                    QStringLiteral("اعدادات المحاسبة"));
    createAccountingPanel();
    sBitBtn32 =
        button(this, "sBitBtn32", {8, 208, 129, 25}, QStringLiteral("مـــــوافق"), Pictures::Settings::ok);
    sBitBtn2 = button(this, "sBitBtn2", {8, 256, 129, 25}, QStringLiteral("الغاء الأمر"),
                      Pictures::Settings::cancel);
    createYear();
    // setTabOrders chains widgets that must already exist, so it follows every create call.
    setTabOrders();
    bindHandlers();
}

void TForm7::createYear()
{
    sLabelFX15 = shadowedCaption(this, "sLabelFX15", {462, 46, 72, 19}, QStringLiteral("السنة الماليــة :"));
    // The combo spans x 152 to 457 and its caption starts at 462, to its right.
    sComboBox3 = FormKit::place<TsComboBox>(this, "sComboBox3", 152, 46, 305, 21);
    sComboBox3->setSkinManager(Form1->sSkinManager2);
    QStringList years;
    // Index i holds the year 2014 + i, so the 17 entries run from index 0 ("2014") to index 16
    // ("2030").
    for (int year = 2014; year <= 2030; ++year)
        years << QString::number(year);
    sComboBox3->setItems(years);
    // "2014" shows, and no year is chosen: Down then chooses the first year, 2014.
    sComboBox3->setCurrentIndex(-1);
    sComboBox3->setEditText(QStringLiteral("2014"));
    sComboBox3->setAutoComplete(true);
    sComboBox3->setColor(Colours::clPaleBlue);
    sComboBox3->setFontColor(Colours::clBlack);
}

void TForm7::createAccountingPanel()
{
    TsSkinManager *headers = Form1->sSkinManager3;
    // sPanel2 holds the header, both rate groups and the budget heading. It is drawn by
    // sSkinManager2, while the panels inside it use sSkinManager3.
    sPanel2 = panel(this, "sPanel2", {152, 72, 377, 209}, Form1->sSkinManager2, "PANEL");
    sPanel3 = panel(sPanel2, "sPanel3", {8, 8, 361, 25}, headers, "PANEL", QStringLiteral("المحاسبة"));
    // The group on fields A to A_b1 sits on the right (x 192) and the C group on the left (x 8),
    // so in right-to-left reading the A group comes first, as it does in the tab order.
    sPanel5 = panel(sPanel2, "sPanel5", {192, 32, 177, 81}, headers, "PANEL");
    createRateGroup(sPanel5, {sLabel1, DBEdit5, sLabel2, DBEdit6, sLabel3, DBEdit7, sLabel4, DBEdit8},
                    {"sLabel1", "DBEdit5", "sLabel2", "DBEdit6", "sLabel3", "DBEdit7", "sLabel4", "DBEdit8"},
                    {"A", "B", "A_b", "A_b1"});
    sPanel4 = panel(sPanel2, "sPanel4", {8, 32, 177, 81}, headers, "PANEL");
    createRateGroup(
        sPanel4, {sLabel5, DBEdit10, sLabel6, DBEdit11, sLabel7, DBEdit12, sLabel8, DBEdit13},
        {"sLabel5", "DBEdit10", "sLabel6", "DBEdit11", "sLabel7", "DBEdit12", "sLabel8", "DBEdit13"},
        {"C", "D", "C_d", "C_d1"});
    createBudgetHeading();
}

void TForm7::createBudgetHeading()
{
    TsSkinManager *headers = Form1->sSkinManager3;
    // sPanel6 starts at y 136, below the rate panels, which end at 32 + 81 = 113.
    sPanel6 = panel(sPanel2, "sPanel6", {8, 136, 361, 65}, headers, "PANEL");
    sPanel7 = panel(sPanel6, "sPanel7", {0, 0, 361, 25}, headers, "PANEL_LOW",
                    QStringLiteral("عنوان الاعتماد في الميزانية"));
    // The three edits run right to left at x 280, 144 and 8, and each caption is placed to the
    // right of its edit.
    DBEdit9 = recordEdit(sPanel6, "DBEdit9", {280, 35, 33, 21}, "Bab");
    sLabel9 = caption(sPanel6, "sLabel9", {315, 38, 28, 13}, QStringLiteral("الباب :"), DBEdit9);
    DBEdit14 = recordEdit(sPanel6, "DBEdit14", {144, 35, 33, 21}, "Babf");
    sLabel10 = caption(sPanel6, "sLabel10", {183, 37, 40, 13}, QStringLiteral("الباب ف :"), DBEdit14);
    DBEdit15 = recordEdit(sPanel6, "DBEdit15", {8, 35, 33, 21}, "Bound");
    sLabel11 = caption(sPanel6, "sLabel11", {39, 37, 32, 13}, QStringLiteral("المادة :"), DBEdit15);
}

// The OK button first, the year combo last: made last, the combo stands there already (Qt
// does not move an editable combo together with its edit).
void TForm7::setTabOrders()
{
    // The order runs OK, the right rate group, the left rate group, the budget edits from right to
    // left, then cancel. The 13 entries give 12 setTabOrder calls.
    QWidget *order[] = {sBitBtn32, DBEdit5,  DBEdit6, DBEdit7,  DBEdit8,  DBEdit10, DBEdit11,
                        DBEdit12,  DBEdit13, DBEdit9, DBEdit14, DBEdit15, sBitBtn2};
    // Starting at 1 pairs each widget with the one before it, so the chain never reads outside the
    // array.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}
