// The login window's handlers: checking the password and starting the main window, or
// ending the program.
#include "application/Unit9.h"

#include "accounts/PasswordHash.h"
#include "app/Application.h"
#include "application/Unit1.h"
#include "data/TField.h"
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"
#include "skin/TsSpeedButton.h"

TForm9 *Form9 = nullptr;

namespace {

// The one account name whose main window is restricted.
const QString RestrictedAccount = QStringLiteral("clrk");

} // namespace

void TForm9::bindHandlers()
{
    Application->bind(sBitBtn32, &QAbstractButton::clicked, this, &TForm9::sBitBtn32Click);
    Application->bind(sBitBtn2, &QAbstractButton::clicked, this, &TForm9::sBitBtn2Click);
}

void TForm9::sBitBtn32Click(QObject *)
{
    QString typed = sEdit1->Text();
    if (!PasswordHash::verify(Table1Pass->AsString(), typed)) {
        ShowMessage(QStringLiteral("كلمة المرور خاطئة ...!!حاول مرة أخرى"));
        return;
    }
    // Logged in: the password leaves memory, in the edit (which shares these characters) too.
    PasswordHash::wipe(typed);
    sEdit1->setText(QString());
    if (Table1User->AsString() == RestrictedAccount) {
        Form1->sSpeedButton10->setEnabled(false);
        Form1->sSpeedButton3->setEnabled(false);
        Form1->sSpeedButton4->setEnabled(false);
        Form1->sSpeedButton5->setEnabled(false);
        Form1->sSpeedButton9->setEnabled(false);
        Form1->sBitBtn13->setEnabled(false);
        Form1->sBitBtn14->setEnabled(false);
        Form1->sBitBtn15->setEnabled(false);
    }
    Form1->Show();
    Hide();
}

void TForm9::sBitBtn2Click(QObject *) { Application->Terminate(); }
