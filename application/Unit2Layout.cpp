// The establishment settings dialog's components, their settings, places and sizes.
#include "application/Unit2.h"

#include "application/FormKit.h"
#include "application/SettingsLook.h"
#include "application/Unit1.h"
#include "dbcontrols/TDBEdit.h"
#include "skin/TsBitBtn.h"
#include "tools/pictures/Pictures.h"

using namespace SettingsLook;
using FormKit::panel;

TForm2::TForm2()
{
    FormKit::frameForm(*this, "Form2", QStringLiteral("اعدادات المؤسسة"), bsDialog, poMainFormCenter);
    setClientSize(545, 257);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    Image1 = background(this, 545, 257);
    Image2 = emblem(this, {8, 24, 129, 121});
    // The header takes its skin from Form1's sSkinManager3, so Form1 must be built before this
    // dialog.
    sPanel1 = panel(this, "sPanel1", {8, 8, 529, 25}, Form1->sSkinManager3, "PANEL",
                    QStringLiteral("اعدادات البرنامج"));

    // The lines are 48 apart, at y 54, 102, 150 and 198; each edit sits two pixels above its
    // caption, and each caption sits to the right of its edit.
    sLabelFX1 = shadowedCaption(this, "sLabelFX1", {462, 54, 72, 19}, QStringLiteral("اسم المؤسسة :"));
    DBEdit1 = recordEdit(this, "DBEdit1", {152, 52, 305, 21}, "Nom_socite");
    sLabelFX2 =
        shadowedCaption(this, "sLabelFX2", {462, 102, 72, 19}, QStringLiteral("البلديـــــــــــة :"));
    DBEdit2 = recordEdit(this, "DBEdit2", {152, 100, 305, 21}, "Commune");
    sLabelFX3 = shadowedCaption(this, "sLabelFX3", {462, 150, 71, 19}, QStringLiteral("الدائــــــــــرة :"));
    DBEdit3 = recordEdit(this, "DBEdit3", {152, 148, 305, 21}, "Dayra");
    sLabelFX4 =
        shadowedCaption(this, "sLabelFX4", {461, 198, 72, 19}, QStringLiteral("الولايـــــــــــة :"));
    DBEdit4 = recordEdit(this, "DBEdit4", {152, 196, 305, 21}, "Wellaya");

    // Both buttons sit in the left column under the emblem: OK level with the third line and
    // cancel level with the fourth.
    sBitBtn32 =
        button(this, "sBitBtn32", {8, 152, 127, 25}, QStringLiteral("مـــــوافق"), Pictures::Settings::ok);
    sBitBtn2 = button(this, "sBitBtn2", {8, 196, 129, 25}, QStringLiteral("الغاء الأمر"),
                      Pictures::Settings::cancel);

    // Tab runs down the four edits, then to OK and cancel.
    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);
    setTabOrder(DBEdit3, DBEdit4);
    setTabOrder(DBEdit4, sBitBtn32);
    setTabOrder(sBitBtn32, sBitBtn2);

    // Handlers are bound last, because bindHandlers uses sBitBtn32 and sBitBtn2, which exist only
    // from here on.
    bindHandlers();
}
