// The password dialog's handlers: storing a typed password, or dropping it.
#include "application/Unit10.h"

#include "app/Application.h"
#include "application/Unit9.h"
#include "data/TTable.h"
#include "skin/TsBitBtn.h"

TForm10 *Form10 = nullptr;

void TForm10::bindHandlers()
{
    Application->bind(sBitBtn32, &QAbstractButton::clicked, this, &TForm10::sBitBtn32Click);
    Application->bind(sBitBtn2, &QAbstractButton::clicked, this, &TForm10::sBitBtn2Click);
}

// Only a typed password is pending; the post writes its hash (DBEdit1 is write-only).
void TForm10::sBitBtn32Click(QObject *)
{
    TTable *accounts = Form9->Table1;
    if (accounts->State() == dsEdit || accounts->State() == dsInsert)
        accounts->Post();
    Close();
}

void TForm10::sBitBtn2Click(QObject *)
{
    Form9->Table1->Cancel();
    Close();
}
