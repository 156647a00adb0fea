// The password dialog's components, their settings, places and sizes.
#include "application/Unit10.h"

#include "accounts/PasswordHash.h"
#include "application/AccountsLook.h"
#include "application/FormKit.h"
#include "application/Unit1.h"
#include "application/Unit9.h"
#include "controls/Image.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "skin/TsBitBtn.h"
#include "skin/TsLabel.h"
#include "tools/pictures/Pictures.h"

using FormKit::place;

namespace {

// The longest password the dialog takes.
constexpr int PasswordLength = 6;

} // namespace

// Binds its edits to Form9's DataSource1, so Form9 must already exist when this runs. bindHandlers
// comes last, after every control it binds has been made.
TForm10::TForm10()
{
    FormKit::frameForm(*this, "Form10", QStringLiteral("اعدادات كلمة المرور"), bsDialog, poMainFormCenter);
    setClientSize(451, 281);

    Image1 = FormKit::picture(this, "Image1", {0, 0, 451, 281}, Pictures::Password::background);
    sLabelFX6 =
        AccountsLook::caption(this, "sLabelFX6", {337, 89, 74, 19}, QStringLiteral("المستخـــــــدم :"));
    sLabelFX3 =
        AccountsLook::caption(this, "sLabelFX3", {340, 128, 71, 19}, QStringLiteral("كلمة المـــرور :"));

    DBLookupComboBox1 =
        FormKit::listPicker(this, "DBLookupComboBox1", {152, 88, 185, 21}, Form9->DataSource1, "User");
    // Read-only: the list shows the account of the current record of Form9's table and cannot
    // change which account it is.
    DBLookupComboBox1->setReadOnly(true);
    // Write-only: the stored hash is never shown, and only a typed password's hash is written.
    DBEdit1 = FormKit::fieldEdit(this, "DBEdit1", {152, 128, 185, 21}, Form9->DataSource1, "Pass");
    DBEdit1->setMaxLength(PasswordLength);
    DBEdit1->setPasswordChar(u'*');
    // Whatever is typed, at most PasswordLength characters, is stored only through
    // PasswordHash::hash.
    DBEdit1->setStoredForm(&PasswordHash::hash);

    sBitBtn32 =
        AccountsLook::button(this, "sBitBtn32", 154, QStringLiteral("مـــــوافق"), Pictures::Password::ok);
    sBitBtn2 = AccountsLook::button(this, "sBitBtn2", 248, QStringLiteral("الغاء الأمر"),
                                    Pictures::Password::cancel);
    // Each call puts its second control after its first, so Tab runs from the list to cancel, then
    // OK, then the password edit.
    setTabOrder(DBLookupComboBox1, sBitBtn2);
    setTabOrder(sBitBtn2, sBitBtn32);
    setTabOrder(sBitBtn32, DBEdit1);

    bindHandlers();
}

// Must run once the main window exists, since sSkinManager3 belongs to it. Both buttons share that
// one manager.
void TForm10::useSkinManagers(TForm1 &mainWindow)
{
    sBitBtn32->setSkinManager(mainWindow.sSkinManager3);
    sBitBtn2->setSkinManager(mainWindow.sSkinManager3);
}
