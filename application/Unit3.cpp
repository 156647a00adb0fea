// The worker dialog's handlers: switching to the edit view, storing the post and the
// contract into the main window's current worker, OK and cancel.
#include "application/Unit3.h"

#include "app/Application.h"
#include "application/Unit1.h"
#include "data/TTable.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsPanel.h"

TForm3 *Form3 = nullptr;

void TForm3::bindHandlers()
{
    Application->bind(sBitBtn11, &QAbstractButton::clicked, this, &TForm3::sBitBtn11Click);
    Application->bind(sBitBtn15, &QAbstractButton::clicked, this, &TForm3::sBitBtn15Click);
    Application->bind(sBitBtn32, &QAbstractButton::clicked, this, &TForm3::sBitBtn32Click);
    Application->bind(sBitBtn2, &QAbstractButton::clicked, this, &TForm3::sBitBtn2Click);
}

void TForm3::sBitBtn11Click(QObject *)
{
    sPanel2->setVisible(true);
    sPanel20->setVisible(false);
}

// The classification tables' current records, whatever the pickers show, and the
// contract combo's text; each copied as text, so a level without a record empties the
// worker's field.
void TForm3::postWorker()
{
    Form1->Table2->Edit();
    Form1->Table2Silk->setAsString(Table1Silk->AsString());
    Form1->Table2Cho3ba->setAsString(Table2Choba->AsString());
    Form1->Table2Silk_cho->setAsString(Table3Silk->AsString());
    Form1->Table2Rotba->setAsString(Table4Rotba->AsString());
    Form1->Table2Sinf->setAsString(Table4Sinf->AsString());
    Form1->Table2Istidlali->setAsString(Table4Istidlali->AsString());
    Form1->Table2Model->setAsString(sComboBox4->Text());
    Form1->Table2->Post();
}

void TForm3::sBitBtn15Click(QObject *)
{
    postWorker();
    sPanel20->setVisible(true);
    sPanel2->setVisible(false);
}

void TForm3::sBitBtn32Click(QObject *)
{
    postWorker();
    Close();
}

void TForm3::sBitBtn2Click(QObject *)
{
    Form1->Table2->Cancel();
    Close();
}
