// The reference-data editor's handlers: OK stores what is still pending on the four
// levels, cancel drops it; both then close the editor. Rows are stored as the operator
// leaves them, and the data layer settles the levels below a table before it posts or
// cancels, so these see little left to do.
#include "application/Unit8.h"

#include "app/Application.h"
#include "application/Unit3.h"
#include "data/TTable.h"
#include "skin/TsBitBtn.h"

TForm8 *Form8 = nullptr;

void TForm8::bindHandlers()
{
    Application->bind(sBitBtn9, &QAbstractButton::clicked, this, &TForm8::sBitBtn9Click);
    Application->bind(sBitBtn10, &QAbstractButton::clicked, this, &TForm8::sBitBtn10Click);
}

void TForm8::sBitBtn9Click(QObject *)
{
    for (TTable *table : {Form3->Table1, Form3->Table2, Form3->Table3, Form3->Table4})
        if (table->State() == dsEdit || table->State() == dsInsert)
            table->Post();
    Close();
}

void TForm8::sBitBtn10Click(QObject *)
{
    Form3->Table1->Cancel();
    Form3->Table2->Cancel();
    Form3->Table3->Cancel();
    Form3->Table4->Cancel();
    Close();
}
