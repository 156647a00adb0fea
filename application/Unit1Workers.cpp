// The workers panel's handlers: adding and editing a worker in the worker dialog, and
// deleting a worker with all his mission orders.
#include "application/Unit1.h"

#include "app/Application.h"
#include "application/Unit3.h"
#include "application/WorkerOrders.h"
#include "data/TTable.h"
#include "skin/TsBitBtn.h"
#include "skin/TsPanel.h"

void TForm1::bindWorkersHandlers()
{
    Application->bind(sBitBtn13, &QAbstractButton::clicked, this, &TForm1::sBitBtn13Click);
    Application->bind(sBitBtn14, &QAbstractButton::clicked, this, &TForm1::sBitBtn14Click);
    Application->bind(sBitBtn15, &QAbstractButton::clicked, this, &TForm1::sBitBtn15Click);
}

void TForm1::sBitBtn13Click(QObject *)
{
    Table2->Append();
    Form3->sPanel20->setVisible(false);
    Form3->sPanel2->setVisible(true);
    Form3->ShowModal();
}

void TForm1::sBitBtn14Click(QObject *)
{
    Table2->Edit();
    Form3->sPanel20->setVisible(true);
    Form3->sPanel2->setVisible(false);
    Form3->Show();
}

void TForm1::sBitBtn15Click(QObject *)
{
    if (Table2->IsEmpty())
        throw Exception(QStringLiteral("لا يوجد تعيين للحذف"));
    if (MessageDlg(QStringLiteral("تأكيد الحذف"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // An order being entered goes with its worker.
    Table3->Cancel();
    // A worker not yet stored has no orders; the orders without a worker are not his.
    if (Table2->State() != dsInsert)
        WorkerOrders::deleteEvery(*Table3);
    Table2->Delete();
}
