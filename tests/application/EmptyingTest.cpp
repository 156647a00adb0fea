// Emptying the mission orders from the ribbon: the refusal when the list shows no order,
// the confirmation, the emptying of every worker's orders, and the workers and orders
// open again on the first worker whatever happened.
#include "tests/application/ProgramFixture.h"

#include "application/Unit1.h"
#include "application/Unit3.h"
#include "application/Unit5.h"
#include "application/Unit6.h"
#include "data/TDataSource.h"
#include "data/TTable.h"
#include "dbcontrols/TDBEdit.h"
#include "skin/TsBitBtn.h"
#include "skin/TsSpeedButton.h"
#include "tests/support/Unwritable.h"

#include <QTest>

namespace {

class EmptyingTest : public ProgramFixture
{
protected:
    void start()
    {
        startLoggedIn();
        // Each opening and closing of the workers and the orders, in order.
        for (TDataSource *source : {Form1->DataSource2, Form1->DataSource3}) {
            QObject::connect(source, &TDataSource::stateChanged, [this, source, active = true]() mutable {
                TTable *table = source->DataSet();
                if (table->Active() != active)
                    states << table->objectName() +
                                  (table->Active() ? QStringLiteral(" open") : QStringLiteral(" closed"));
                active = table->Active();
            });
        }
    }

    void empty(TModalResult answer)
    {
        boxes->answerNext(answer);
        states.clear();
        QTest::mouseClick(Form1->sSpeedButton10, Qt::LeftButton);
    }

    int orders() const
    {
        return querySql("ordre_mission.DB", QStringLiteral("SELECT count(*) FROM records")).value(0).toInt();
    }
    static QString currentWorker() { return Form1->Table2Nom_prenom->AsString(); }

    QStringList states;
};

struct RefusalCase
{
    const char *what;
    const char *file; // changed before the program starts
    const char *sql;
    const char *month; // the orders list narrowed to this month; nullptr: every month
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.what;
}

class EmptyingRefusal : public EmptyingTest, public ::testing::WithParamInterface<RefusalCase>
{
};

// The test looks only at the current worker's orders as the list shows them.
TEST_P(EmptyingRefusal, AnEmptyListIsRefusedAndNothingChanges)
{
    const RefusalCase &c = GetParam();
    if (c.file)
        runSql(c.file, QString::fromUtf8(c.sql));
    start();
    if (c.month) {
        Form1->Table3->setFilter(QStringLiteral("Moin='%1*'").arg(QString::fromUtf8(c.month)));
        Form1->Table3->setFiltered(true);
    }
    ASSERT_TRUE(Form1->Table3->IsEmpty());
    const int before = orders();
    ASSERT_GT(before, 0);
    const QString worker = currentWorker();
    empty(mrYes);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->last().text, QStringLiteral("لا توجد بينات لتفريغها."));
    EXPECT_EQ(boxes->last().icon, BoxIcon::Error);
    EXPECT_EQ(orders(), before);
    EXPECT_TRUE(states.isEmpty()) << states.join(u',').toStdString();
    EXPECT_EQ(currentWorker(), worker);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyingRefusal,
    ::testing::Values(
        // The first worker, current after the login, has none while the others have some.
        RefusalCase{"CurrentWorkerWithoutOrders", "ordre_mission.DB",
                    "DELETE FROM records WHERE Num_emplo = 1", nullptr},
        RefusalCase{"MonthWithoutOrders", nullptr, nullptr, "مارس"},
        RefusalCase{"NoWorkerAtAll", "emp.db", "DELETE FROM records", nullptr}),
    [](const auto &param) { return std::string(param.param.what); });

TEST_F(EmptyingTest, NoChangesNothing)
{
    start();
    Form1->Table2->Next();
    const QString worker = currentWorker();
    const int listed = Form1->Table3->RecordCount();
    const int before = orders();
    empty(mrNo);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(boxes->last().text, QStringLiteral("تأكيد تفريغ البيانات"));
    EXPECT_EQ(boxes->last().icon, BoxIcon::Question);
    EXPECT_EQ(boxes->last().buttons, mbYesNo);
    EXPECT_TRUE(states.isEmpty()) << states.join(u',').toStdString();
    EXPECT_EQ(currentWorker(), worker);
    EXPECT_EQ(Form1->Table3->RecordCount(), listed);
    EXPECT_EQ(orders(), before);
}

// Every worker's orders go; the workers open again on the first, the list and both report
// views show no order; nothing else changes.
TEST_F(EmptyingTest, YesEmptiesTheOrdersOfEveryWorker)
{
    start();
    const QString firstWorker = currentWorker();
    Form1->Table2->Next();
    const QStringList workers = querySql("emp.db", QStringLiteral("SELECT * FROM records"));
    const QStringList settings = querySql("soci.db", QStringLiteral("SELECT * FROM records"));
    ASSERT_GT(
        querySql("ordre_mission.DB", QStringLiteral("SELECT count(DISTINCT Num_emplo) FROM records")).value(0).toInt(),
        1);
    empty(mrYes);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(orders(), 0);
    EXPECT_EQ(states, QStringList({"Table2 closed", "Table3 closed", "Table2 open", "Table3 open"}));
    EXPECT_EQ(currentWorker(), firstWorker);
    EXPECT_EQ(Form1->Table2->RecNo(), 1);
    EXPECT_TRUE(Form1->Table3->Active() && Form1->Table3->IsEmpty());
    EXPECT_TRUE(Form5->Table1->IsEmpty());
    EXPECT_TRUE(Form6->Table1->IsEmpty());
    // Another worker's list is empty as well.
    Form1->Table2->Last();
    EXPECT_TRUE(Form1->Table3->IsEmpty());
    EXPECT_EQ(querySql("emp.db", QStringLiteral("SELECT * FROM records")), workers);
    EXPECT_EQ(querySql("soci.db", QStringLiteral("SELECT * FROM records")), settings);
}

// An order being entered goes with the others, and the month filter stays as it was.
TEST_F(EmptyingTest, APendingOrderIsDiscardedWithTheOthers)
{
    start();
    Form1->Table3->setFilter(QStringLiteral("Moin='جانفي*'"));
    Form1->Table3->setFiltered(true);
    Form1->Table3->Append();
    Form1->Table3Num_o_me->setAsString(QStringLiteral("77/2026"));
    ASSERT_EQ(Form1->Table3->State(), dsInsert);
    empty(mrYes);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(orders(), 0);
    EXPECT_EQ(Form1->Table3->State(), dsBrowse);
    EXPECT_TRUE(Form1->Table3->IsEmpty());
    EXPECT_TRUE(Form1->Table3->Filtered());
    EXPECT_EQ(Form1->Table3->Filter(), QStringLiteral("Moin='جانفي*'"));
}

// The worker dialog left open on an edit: closing the workers discards the typed change;
// the dialog then shows the stored worker, and its OK stores no trace of the change.
TEST_F(EmptyingTest, AWorkerBeingEditedInTheOpenDialogLosesTheChange)
{
    start();
    const QStringList workers = querySql("emp.db", QStringLiteral("SELECT Nom_prenom FROM records ORDER BY Num"));
    press(Form1->sSpeedButton8);
    press(Form1->sBitBtn14);
    ASSERT_TRUE(Form3->isVisible());
    Form3->DBEdit1->end(false);
    typeText(Form3->DBEdit1, QStringLiteral("ي"));
    ASSERT_EQ(Form1->Table2->State(), dsEdit);

    empty(mrYes);
    ASSERT_EQ(boxes->boxes().size(), 1);
    EXPECT_EQ(orders(), 0);
    EXPECT_EQ(Form1->Table2->State(), dsBrowse);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_EQ(Form3->DBEdit1->text(), workers.value(0));
    EXPECT_EQ(querySql("emp.db", QStringLiteral("SELECT Nom_prenom FROM records ORDER BY Num")), workers);

    press(Form3->sBitBtn32);
    EXPECT_EQ(querySql("emp.db", QStringLiteral("SELECT Nom_prenom FROM records ORDER BY Num")), workers);
}

// The file cannot be emptied: the data layer's message, every order kept (an order being
// entered is not stored), and both tables open again on the first worker, whose orders
// the list shows.
TEST_F(EmptyingTest, AReadOnlyDataFolderFailsAndBothTablesOpenAgain)
{
    start();
    const QString firstWorker = currentWorker();
    const int firstWorkersOrders = Form1->Table3->RecordCount();
    Form1->Table2->Next();
    const int before = orders();
    Form1->Table3->Append();
    Form1->Table3Num_o_me->setAsString(QStringLiteral("78/2026"));
    {
        const UnwritableFolder readOnly(dataFolder());
        if (!readOnly.ok())
            GTEST_SKIP() << Unwritable::kCannot;
        empty(mrYes);
        ASSERT_EQ(boxes->boxes().size(), 2);
        EXPECT_EQ(boxes->last().icon, BoxIcon::Error);
        EXPECT_EQ(boxes->last().text, QStringLiteral("Table3: attempt to write a readonly database."));
        EXPECT_EQ(states, QStringList({"Table2 closed", "Table3 closed", "Table2 open", "Table3 open"}));
    }
    EXPECT_EQ(orders(), before);
    EXPECT_EQ(currentWorker(), firstWorker);
    EXPECT_EQ(Form1->Table3->RecordCount(), firstWorkersOrders);
    EXPECT_EQ(Form5->Table1->RecordCount(), firstWorkersOrders);
}

} // namespace
