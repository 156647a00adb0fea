#include "tests/support/DataFixture.h"

#include <QProcess>
#include <QRegularExpression>

#include <cstring>
#include <functional>

namespace {

// A second program works on the same folder: its change is never silently overwritten or
// deleted.
class PeerTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        emp = workers();
        emp->Open();
    }

    // data_peer's arguments after the folder: <file> <field>=<text> change <field>=<text>,
    // or <file> <field>=<text> delete.
    int peer(const QStringList &args)
    {
        QProcess process;
        process.start(QStringLiteral(KORVAT_DATA_PEER), QStringList{folder} + args);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.readAllStandardError(), QByteArray());
        return process.exitCode();
    }

    TTable *emp = nullptr;
};

class TwoProcessTest : public PeerTest
{
protected:
    void SetUp() override
    {
        PeerTest::SetUp();
        addWorker(emp, "original");
    }
};

TEST_F(TwoProcessTest, APostOverAChangeOfTheOtherProgramIsRefused)
{
    emp->Edit();
    emp->FieldByName("Nom_prenom")->setAsString("mine");
    ASSERT_EQ(peer({"emp.db", "Nom_prenom=original", "change", "Nom_prenom=theirs"}), 0);
    EXPECT_EQ(databaseError([&] { emp->Post(); }), "Table2: Record changed by another user");
    EXPECT_EQ(emp->State(), dsEdit);
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "mine");

    // Their change is stored; starting again from it works.
    emp->Cancel();
    emp->First();
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "theirs");
    emp->Edit();
    emp->FieldByName("Nom_prenom")->setAsString("mine");
    emp->Post();
    emp->First();
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "mine");
}

TEST_F(TwoProcessTest, APostOfARecordTheOtherProgramDeletedIsRefused)
{
    emp->Edit();
    emp->FieldByName("Sinf")->setAsInteger(3);
    ASSERT_EQ(peer({"emp.db", "Nom_prenom=original", "delete"}), 0);
    EXPECT_EQ(databaseError([&] { emp->Post(); }), "Table2: Record deleted by another user");
    EXPECT_EQ(emp->State(), dsEdit);
    EXPECT_EQ(emp->FieldByName("Sinf")->AsInteger(), 3);
    emp->Cancel();
    emp->First();
    EXPECT_TRUE(emp->IsEmpty());
}

TEST_F(TwoProcessTest, WhatOneProgramPostedIsStoredWhenItEnds)
{
    ASSERT_EQ(peer({"emp.db", "Nom_prenom=original", "change", "Nom_prenom=theirs"}), 0);
    emp->Edit(); // reads the record as stored now
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "theirs");
    emp->Cancel();
}

TEST_F(TwoProcessTest, ADeleteAfterReadingTheOtherProgramsChangeGoesThrough)
{
    ASSERT_EQ(peer({"emp.db", "Nom_prenom=original", "change", "Nom_prenom=theirs"}), 0);
    EXPECT_EQ(databaseError([&] { emp->Delete(); }), "Table2: Record changed by another user");
    emp->Refresh();
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "theirs");
    emp->Delete(); // the operator now sees what is deleted
    EXPECT_TRUE(emp->IsEmpty());
    EXPECT_EQ(storedValues("emp.db", "Nom_prenom"), QStringList());
}

// Workers a, b and c; a has the orders 1, 2 and 3. This copy reads them, the other program
// changes or deletes one, then this copy deletes.
struct DeleteCase
{
    const char *what;
    const char *current;                      // the worker this copy stands on
    std::function<void(TTable *emp)> before;  // what this copy does before the other acts
    QStringList other;                        // what the other program does
    std::function<void(TTable *emp, TTable *orders)> del;
    QString message;
    QStringList workersLeft;
    QStringList ordersLeft;
    const char *orderShown;                   // the current order afterwards
};

void nothing(TTable *) {}

void deleteCurrent(TTable *emp, TTable *) { emp->Delete(); }

void deleteAllWorkers(TTable *emp, TTable *)
{
    emp->DeleteRecords({emp->BookmarkAt(0), emp->BookmarkAt(1), emp->BookmarkAt(2)});
}

// As the workers panel deletes a worker: his orders one after another, then him.
void deleteWorkerWithOrders(TTable *emp, TTable *orders)
{
    while (!orders->IsEmpty())
        orders->Delete();
    emp->Delete();
}

const DeleteCase deleteCases[] = {
    {"over a change", "b", nothing, {"emp.db", "Nom_prenom=b", "change", "Nom_prenom=theirs"}, deleteCurrent,
     "Table2: Record changed by another user", {"a", "theirs", "c"}, {"1", "2", "3"}, ""},
    {"in edit mode over a change", "b", [](TTable *emp) { emp->Edit(); },
     {"emp.db", "Nom_prenom=b", "change", "Sinf=7"}, deleteCurrent, "Table2: Record changed by another user",
     {"a", "b", "c"}, {"1", "2", "3"}, ""},
    {"of a deleted record", "b", nothing, {"emp.db", "Nom_prenom=b", "delete"}, deleteCurrent,
     "Table2: Record deleted by another user", {"a", "c"}, {"1", "2", "3"}, ""},
    {"of several rows, one changed", "a", nothing, {"emp.db", "Nom_prenom=b", "change", "Nom_prenom=theirs"},
     deleteAllWorkers, "Table2: Record changed by another user", {"a", "theirs", "c"}, {"1", "2", "3"}, "1"},
    {"of several rows, one deleted", "a", nothing, {"emp.db", "Nom_prenom=c", "delete"}, deleteAllWorkers,
     "Table2: Record deleted by another user", {"a", "b"}, {"1", "2", "3"}, "1"},
    {"of a worker's orders, one changed", "a", nothing,
     {"ordre_mission.DB", "Num_o_me=2", "change", "Num_o_me=theirs"}, deleteWorkerWithOrders,
     "Table3: Record changed by another user", {"a", "b", "c"}, {"theirs", "3"}, "2"},
};

class TwoCopyDelete : public PeerTest, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(TwoCopyDelete, IsRefusedAndDeletesNothingMore)
{
    const DeleteCase &c = GetParam();
    TTable *orderTable = orders(source(emp));
    orderTable->Open();
    addWorker(emp, "a");
    for (const char *number : {"1", "2", "3"})
        addOrder(orderTable, number);
    addWorker(emp, "b");
    addWorker(emp, "c");
    ASSERT_TRUE(emp->Locate("Nom_prenom", c.current));
    // This copy looks at the worker's orders, as the order list does; a view nobody looks
    // at would read them only when first asked.
    EXPECT_EQ(orderTable->FieldByName("Num_o_me")->AsString(), std::strcmp(c.current, "a") == 0 ? "1" : "");
    c.before(emp);
    const TDataSetState stateBefore = emp->State();

    ASSERT_EQ(peer(c.other), 0);
    EXPECT_EQ(databaseError([&] { c.del(emp, orderTable); }), c.message);
    EXPECT_EQ(storedValues("emp.db", "Nom_prenom"), c.workersLeft);
    EXPECT_EQ(storedValues("ordre_mission.DB", "Num_o_me"), c.ordersLeft);
    // The tables keep their state and show what they read: the operator sees what was refused.
    EXPECT_EQ(emp->State(), stateBefore);
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), c.current);
    EXPECT_EQ(orderTable->State(), dsBrowse);
    EXPECT_EQ(orderTable->FieldByName("Num_o_me")->AsString(), c.orderShown);
}

INSTANTIATE_TEST_SUITE_P(Deletes, TwoCopyDelete, ::testing::ValuesIn(deleteCases),
                         [](const ::testing::TestParamInfo<DeleteCase> &param) {
                             QString name = QString::fromLatin1(param.param.what);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]+")), QStringLiteral("_"));
                             return name.toStdString();
                         });

} // namespace
