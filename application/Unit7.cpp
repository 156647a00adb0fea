// The accounting settings dialog's handlers: storing the record with the chosen year, or
// dropping the change.
#include "application/Unit7.h"

#include "app/Application.h"
#include "application/Unit1.h"
#include "data/TTable.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"

TForm7 *Form7 = nullptr;

void TForm7::bindHandlers()
{
    Application->bind(sBitBtn32, &QAbstractButton::clicked, this, &TForm7::sBitBtn32Click);
    Application->bind(sBitBtn2, &QAbstractButton::clicked, this, &TForm7::sBitBtn2Click);
}

// The year field keeps the first four characters of the combo's text.
void TForm7::sBitBtn32Click(QObject *)
{
    Form1->Table1->Edit();
    Form1->Table1ANNE->setAsString(sComboBox3->Text());
    Form1->Table1->Post();
    Close();
}

void TForm7::sBitBtn2Click(QObject *)
{
    Form1->Table1->Cancel();
    Close();
}
