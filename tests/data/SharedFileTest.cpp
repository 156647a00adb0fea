/*
 * Checks that three order views built on the worker table's data source share one file: a post
 * through one view is seen by another only when that view next reads, an edit always starts from
 * the stored record, and emptying the file resets every open view. SetUp opens the worker table
 * and then the three views before adding worker "A", so every order added in a test lands in views
 * that are already active.
 */
#include "tests/support/DataFixture.h"

// The mission orders open three times, as the main window and both report forms do.
class SharedFileTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        emp = workers();
        TDataSource *empSource = source(emp);
        main = orders(empSource, "Table3");
        // The statement and month views get the same name, "Table1", and the tests still treat
        // them as separate views.
        statement = orders(empSource, "Table1");
        monthTable = orders(empSource, "Table1");
        emp->Open();
        for (TTable *t : {main, statement, monthTable})
            t->Open();
        addWorker(emp, "A");
    }

    TTable *emp = nullptr;
    TTable *main = nullptr;
    TTable *statement = nullptr;
    TTable *monthTable = nullptr;
};

TEST_F(SharedFileTest, APostIsSeenByTheOtherViewsWhenTheyNextRead)
{
    addOrder(main, "1", "ماي");
    EXPECT_TRUE(statement->IsEmpty()); // not read yet
    // The move makes statement read the file, and only then does main's order "1" appear in it.
    statement->First();
    EXPECT_EQ(column(statement, "Num_o_me"), QStringList({"1"}));

    // An edit starts from the record as stored now.
    main->Edit();
    main->FieldByName("Moin")->setAsString("جوان");
    main->Post();
    // Edit rereads the stored record, so statement sees main's "جوان" even though its last read
    // came before that post, and its own post is not taken as a conflict.
    statement->Edit();
    EXPECT_EQ(statement->FieldByName("Moin")->AsString(), "جوان");
    statement->FieldByName("Num_o_me")->setAsString("2");
    statement->Post(); // not a conflict: it read the stored record
    main->First();
    EXPECT_EQ(main->FieldByName("Num_o_me")->AsString(), "2");
    EXPECT_EQ(main->FieldByName("Moin")->AsString(), "جوان");
}

TEST_F(SharedFileTest, EmptyingThroughAClosedTableWhileOtherViewsAreOpen)
{
    addOrder(main, "1");
    addOrder(main, "2");
    statement->First();
    monthTable->First();
    monthTable->Edit();
    monthTable->FieldByName("Num_o_me")->setAsString("pending");

    // A fourth table with no data source that is never opened.
    TTable *closed = orders(nullptr, "Table9");
    // Emptying works on the closed table and leaves it closed.
    closed->EmptyTable();
    EXPECT_FALSE(closed->Active());
    // Each open view is reset, and monthTable's edit to "pending" is dropped without being posted.
    for (TTable *t : {main, statement, monthTable}) {
        SCOPED_TRACE(t->Name().toStdString());
        EXPECT_TRUE(t->IsEmpty());
        EXPECT_EQ(t->State(), dsBrowse);
        EXPECT_TRUE(t->Bof() && t->Eof());
    }
    closed->Open();
    EXPECT_TRUE(closed->IsEmpty()); // the file itself is empty, not only the views
    addOrder(main, "3");
    statement->First();
    EXPECT_EQ(column(statement, "Num_o_me"), QStringList({"3"}));
}

// main is in insert mode holding an unposted record "2" when the file is emptied.
TEST_F(SharedFileTest, EmptyingThroughAnOpenTableEndsItsPendingEditFirst)
{
    addOrder(main, "1");
    main->Append();
    main->FieldByName("Num_o_me")->setAsString("2");
    int changes = 0;
    QObject::connect(source(statement), &TDataSource::dataSetChanged, [&] { ++changes; });
    main->EmptyTable();
    EXPECT_EQ(main->State(), dsBrowse);
    EXPECT_TRUE(main->IsEmpty());
    EXPECT_TRUE(statement->IsEmpty());
    EXPECT_GE(changes, 1); // its controls were told
    // Rereading finds nothing, so the pending record was not stored after the emptying.
    main->First();
    EXPECT_TRUE(main->IsEmpty());
}
