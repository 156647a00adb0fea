/*
 * Tests an orders table linked as detail to a workers master through empSource. The detail view
 * shows the orders whose Num_emplo equals the master's current Num, and a new order takes that
 * number. Moving the master first ends the detail's pending edits, and does so down a chain of
 * three tables. The fixture opens both tables for each test.
 */
#include "tests/support/DataFixture.h"

class MasterDetailTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        emp = workers();
        empSource = source(emp);
        ord = orders(empSource);
        emp->Open();
        ord->Open();
    }

    TTable *emp = nullptr;
    TDataSource *empSource = nullptr;
    TTable *ord = nullptr;
};

TEST_F(MasterDetailTest, AppendOnAnEmptyMasterLeavesTheLinkBlank)
{
    EXPECT_TRUE(emp->IsEmpty());
    // On an empty master the appended order gets no link, so the record is not marked modified.
    ord->Append();
    EXPECT_FALSE(ord->Modified());
    ord->FieldByName("Num_o_me")->setAsString("orphan");
    ord->Post();
    EXPECT_TRUE(ord->FieldByName("Num_emplo")->IsNull());
    // Orders with a blank link are the view of an empty workers table.
    ord->First();
    EXPECT_EQ(column(ord, "Num_o_me"), QStringList({"orphan"}));

    const int a = addWorker(emp, "A");
    // The master now stands on A, whose number the orphan does not carry.
    EXPECT_TRUE(ord->IsEmpty());
    ord->Append();
    EXPECT_TRUE(ord->Modified()); // the link counts as a change
    EXPECT_EQ(ord->FieldByName("Num_emplo")->AsInteger(), a);
    ord->Cancel();
}

TEST_F(MasterDetailTest, DetailFollowsTheMasterAndKeepsItsRecordWhenTheValueStays)
{
    const int a = addWorker(emp, "A");
    addOrder(ord, "a1");
    addOrder(ord, "a2");
    const int b = addWorker(emp, "B");
    addOrder(ord, "b1");
    emp->First();
    EXPECT_EQ(column(ord, "Num_o_me"), QStringList({"a1", "a2"}));
    ord->Next();
    EXPECT_EQ(ord->FieldByName("Num_o_me")->AsString(), "a2");

    // The master posts with the same value: the detail keeps its record.
    emp->Edit();
    emp->FieldByName("Sinf")->setAsInteger(10);
    emp->Post();
    EXPECT_EQ(ord->FieldByName("Num_o_me")->AsString(), "a2");

    emp->Next();
    EXPECT_EQ(ord->FieldByName("Num_o_me")->AsString(), "b1");
    EXPECT_EQ(ord->FieldByName("Num_emplo")->AsInteger(), b);
    EXPECT_TRUE(emp->Locate("Num", a));
    EXPECT_EQ(ord->FieldByName("Num_o_me")->AsString(), "a1");
    EXPECT_TRUE(emp->Locate("Nom_prenom", "B"));
    // A failed Locate leaves the master on B.
    EXPECT_FALSE(emp->Locate("Nom_prenom", "nobody"));
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "B");

    // A new master record not yet posted: the orders with a blank link.
    emp->Append();
    EXPECT_TRUE(ord->IsEmpty());
    emp->Cancel();
    EXPECT_EQ(column(ord, "Num_o_me"), QStringList({"b1"}));
}

TEST_F(MasterDetailTest, ClosedMasterShowsEveryRecord)
{
    addWorker(emp, "A");
    addOrder(ord, "a1");
    addWorker(emp, "B");
    addOrder(ord, "b1");
    // Closing the master drops the link, so every order shows; reopening stands on the first
    // worker, A.
    emp->Close();
    EXPECT_EQ(column(ord, "Num_o_me"), QStringList({"a1", "b1"}));
    emp->Open();
    EXPECT_EQ(column(ord, "Num_o_me"), QStringList({"a1"}));
}

TEST_F(MasterDetailTest, MovingTheMasterEndsPendingEditsOfTheDetail)
{
    addWorker(emp, "A");
    const int b = addWorker(emp, "B");
    emp->First();

    // A new order that holds only its worker number is stored when the master moves.
    ord->Append();
    emp->Next();
    emp->First();
    // Back on A, the order posted when the master moved is A's only order, and its number is
    // empty.
    ASSERT_EQ(ord->RecordCount(), 1);
    EXPECT_EQ(ord->FieldByName("Num_o_me")->AsString(), "");

    // An edit in which nothing was typed simply ends.
    ord->Edit();
    emp->Next();
    EXPECT_EQ(ord->State(), dsBrowse);
    // B has no orders, so its view is empty and the link field reads 0.
    EXPECT_EQ(ord->FieldByName("Num_emplo")->AsInteger(), 0);

    // An order appended now belongs to B.
    addOrder(ord, "b1");
    EXPECT_EQ(ord->FieldByName("Num_emplo")->AsInteger(), b);
}

TEST_F(MasterDetailTest, PendingEditsEndDownTheWholeChain)
{
    TTable *corps = table("Table1", "1silk.db");
    declare(corps, {"N", "Silk"});
    // Each table is the detail of the one created before it, through a source on that table.
    TTable *branches = table("Table2", "2cho.DB", "n_slk", source(corps), "N");
    declare(branches, {"N", "Choba", "N_sl"});
    TTable *slk = table("Table3", "3slk.DB", "n_ch", source(branches), "N");
    declare(slk, {"N", "Silk", "N_cho"});
    corps->Open();
    branches->Open();
    slk->Open();

    corps->Append();
    corps->FieldByName("Silk")->setAsString("c1");
    corps->Post();
    branches->Append();
    branches->FieldByName("Choba")->setAsString("b1");
    branches->Post();
    corps->Append();
    corps->FieldByName("Silk")->setAsString("c2");
    corps->Post();
    corps->First();

    branches->Edit();
    branches->FieldByName("Choba")->setAsString("b1 changed");
    slk->Append();
    slk->FieldByName("Silk")->setAsString("s1");
    corps->Next(); // ends both, top down, before moving
    EXPECT_EQ(branches->State(), dsBrowse);
    EXPECT_EQ(slk->State(), dsBrowse);
    // The second corps record has no branches, so the view is empty after the move.
    EXPECT_TRUE(branches->IsEmpty());
    corps->First();
    EXPECT_EQ(branches->FieldByName("Choba")->AsString(), "b1 changed");
    EXPECT_EQ(column(slk, "Silk"), QStringList({"s1"}));
    // The s1 record was posted with the link to b1, the branch that was current when s1 was
    // appended.
    EXPECT_EQ(slk->FieldByName("N_cho")->AsInteger(), branches->FieldByName("N")->AsInteger());
}

TEST_F(MasterDetailTest, ControlsAreAskedForWhatTheyHoldBeforeAPendingEditEnds)
{
    // A TDataLink that writes held into field when it is asked for what it holds, as a control
    // would write typed text.
    struct Control : TDataLink
    {
        TField *field = nullptr;
        QString held;
        void updateRecord() override
        {
            if (!held.isEmpty())
                field->setAsString(held);
        }
    } control;
    TDataSource *ordSource = source(ord);
    ordSource->addLink(&control);
    control.field = ord->FieldByName("Num_o_me");
    addWorker(emp, "A");
    addWorker(emp, "B");
    emp->First();
    // Edit through the source on an empty detail view starts an insert, as the next line checks.
    ASSERT_TRUE(ordSource->Edit()); // an insert on the empty view
    EXPECT_EQ(ord->State(), dsInsert);
    control.held = "typed";
    // Moving the master asks the link through updateRecord before the insert is posted, so typed
    // reaches the stored order.
    emp->Next();
    emp->First();
    EXPECT_EQ(ord->FieldByName("Num_o_me")->AsString(), "typed");
    // The link lives on the stack, so it is removed before the test returns.
    ordSource->removeLink(&control);
}
