// The establishment settings dialog's handlers: storing the record, or dropping the change.
#include "application/Unit2.h"

#include "app/Application.h"
#include "application/Unit1.h"
#include "data/TTable.h"
#include "skin/TsBitBtn.h"

TForm2 *Form2 = nullptr;

void TForm2::bindHandlers()
{
    Application->bind(sBitBtn32, &QAbstractButton::clicked, this, &TForm2::sBitBtn32Click);
    Application->bind(sBitBtn2, &QAbstractButton::clicked, this, &TForm2::sBitBtn2Click);
}

// Edit first, so the OK always stores the record; an empty soci.db gets its record here.
void TForm2::sBitBtn32Click(QObject *)
{
    Form1->Table1->Edit();
    Form1->Table1->Post();
    Close();
}

void TForm2::sBitBtn2Click(QObject *)
{
    Form1->Table1->Cancel();
    Close();
}
