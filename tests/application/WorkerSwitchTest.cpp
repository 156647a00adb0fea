// Moving the main window's workers: the main window's orders and the report forms' orders
// follow the current worker, however late each is read, and a new order left pending when
// the worker changes is stored for the worker it was started for.
#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "application/Unit5.h"
#include "application/Unit6.h"
#include "data/TTable.h"

namespace {

using WorkerSwitchTest = ProgramFixture;

// The order numbers of a view, each checked to belong to the worker.
QStringList ordersOf(TTable *orders, int worker)
{
    QStringList numbers;
    for (orders->First(); !orders->Eof(); orders->Next()) {
        EXPECT_EQ(orders->FieldByName("Num_emplo")->AsInteger(), worker) << orders->Name().toStdString();
        numbers << orders->FieldByName("Num_o_me")->AsString();
    }
    return numbers;
}

TEST_F(WorkerSwitchTest, EveryViewOfTheOrdersFollowsTheWorker)
{
    startProgram();
    TTable *workers = Form1->Table2;
    int withOrders = 0;
    for (workers->First(); !workers->Eof(); workers->Next()) {
        const int worker = Form1->Table2Num->AsInteger();
        SCOPED_TRACE(worker);
        const QStringList shown = ordersOf(Form1->Table3, worker);
        EXPECT_EQ(ordersOf(Form5->Table1, worker), shown);
        EXPECT_EQ(ordersOf(Form6->Table1, worker), shown);
        withOrders += shown.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(withOrders, 1);
}

TEST_F(WorkerSwitchTest, APendingNewOrderIsStoredForItsWorkerWhenTheWorkerChanges)
{
    startProgram();
    TTable *workers = Form1->Table2;
    workers->First();
    const int worker = Form1->Table2Num->AsInteger();
    const int before = Form5->Table1->RecordCount();
    Form1->Table3->Append();
    Form1->Table3Num_o_me->setAsString("777");
    workers->Next();
    EXPECT_EQ(Form1->Table3->State(), dsBrowse);
    EXPECT_FALSE(ordersOf(Form6->Table1, Form1->Table2Num->AsInteger()).contains("777"));
    workers->Prior();
    EXPECT_EQ(Form5->Table1->RecordCount(), before + 1);
    EXPECT_TRUE(ordersOf(Form5->Table1, worker).contains("777"));
}

} // namespace
