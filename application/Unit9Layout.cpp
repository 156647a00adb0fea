// The login window's components, their settings, places and sizes.
#include "application/Unit9.h"

#include "accounts/PasswordHash.h"
#include "application/AccountsLook.h"
#include "application/Colours.h"
#include "application/FormKit.h"
#include "application/Unit1.h"
#include "controls/Image.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"
#include "skin/TsLabel.h"
#include "tools/pictures/Pictures.h"

TForm9::TForm9()
{
    using namespace FormKit;
    // With bsNone the window has no frame or title bar, and it is centred on the desktop rather
    // than on a main form.
    FormKit::frameForm(*this, "Form9", QStringLiteral("تسجيل الدخول"), bsNone, poDesktopCenter);
    setClientSize(451, 281);

    Image1 = picture(this, "Image1", {0, 0, 451, 281}, Pictures::Login::background);
    sLabelFX6 = AccountsLook::caption(this, "sLabelFX6", {337, 89, 74, 19},
                                      QStringLiteral("المستخـــــــدم :"));
    sLabelFX3 = AccountsLook::caption(this, "sLabelFX3", {340, 128, 71, 19},
                                      QStringLiteral("كلمة المـــرور :"));

    // The table and its fields are declared here, but the table is opened only at the end of the
    // constructor.
    Table1 = declareTable(this, "Table1", "ps.DB");
    DataSource1 = declareSource(this, "DataSource1", Table1);
    Table1N = declareField<TAutoIncField>(Table1, "N");
    // The account name field holds at most 5 characters.
    Table1User = declareField<TStringField>(Table1, "User", 5);
    // Sized for the stored hash, never for a password in clear.
    Table1Pass = declareField<TStringField>(Table1, "Pass", PasswordHash::MaxLength);

    DBLookupComboBox1 = listPicker(this, "DBLookupComboBox1", {152, 88, 185, 21}, DataSource1, "User");
    // Being read-only, the list only lets the operator pick one of the stored accounts.
    DBLookupComboBox1->setReadOnly(true);
    sEdit1 = place<TsEdit>(this, "sEdit1", 152, 128, 185, 21);
    sEdit1->setColor(Colours::clWhite);
    sEdit1->setFontColor(Colours::clBlack);
    // The typed password is shown as '*' characters.
    sEdit1->setPasswordChar(u'*');
    sBitBtn32 =
        AccountsLook::button(this, "sBitBtn32", 154, QStringLiteral("مـــــوافق"), Pictures::Login::ok);
    sBitBtn2 =
        AccountsLook::button(this, "sBitBtn2", 248, QStringLiteral("الغاء الأمر"), Pictures::Login::cancel);
    setTabOrder(DBLookupComboBox1, sEdit1);
    setTabOrder(sEdit1, sBitBtn32);
    setTabOrder(sBitBtn32, sBitBtn2);

    bindHandlers();
    // The table is opened last, after its fields are declared and the account list is bound to
    // DataSource1.
    Table1->Open();
}

void TForm9::useSkinManagers(TForm1 &mainWindow)
{
    // Both buttons take the main window's sSkinManager3, so this can only be called after that
    // window exists.
    sBitBtn32->setSkinManager(mainWindow.sSkinManager3);
    sBitBtn2->setSkinManager(mainWindow.sSkinManager3);
}
