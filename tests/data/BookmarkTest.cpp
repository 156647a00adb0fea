/*
 * Exercises TTable bookmarks: BookmarkAt turns a view row into a bookmark, and GotoBookmark and
 * DeleteRecords act on the stored records those bookmarks name, across filters, pending inserts
 * and pending edits. The fixture builds an orders table whose Moin alternates between two values,
 * so a filter on the first value keeps only the odd orders.
 */
#include "tests/support/DataFixture.h"

class BookmarkTest : public DataFolderTest
{
protected:
    // Orders "1".."n" of no worker, the table standing on the first.
    TTable *ordersNumbered(int n)
    {
        TTable *t = orders(nullptr);
        t->Open();
        for (int i = 1; i <= n; ++i)
            addOrder(t, QString::number(i), i % 2 ? "جانفي" : "فيفري");
        t->First();
        return t;
    }

    static TBookmark bookmarkOf(TTable *t, const QString &number)
    {
        // column lists the view in row order, so the index of a number is its row; an absent
        // number gives -1, for which BookmarkAt returns 0.
        return t->BookmarkAt(int(column(t, "Num_o_me").indexOf(number)));
    }

    QStringList storedNumbers() { return storedValues("ordre_mission.DB", "Num_o_me"); }

    static QString current(TTable *t) { return t->FieldByName("Num_o_me")->AsString(); }
};

TEST_F(BookmarkTest, ABookmarkNamesOneStoredRecordWhateverTheViewShows)
{
    TTable *t = ordersNumbered(4);
    const TBookmark third = bookmarkOf(t, "3");
    EXPECT_NE(third, 0);
    EXPECT_NE(third, bookmarkOf(t, "1"));
    // Four orders take rows 0 to 3, so row 4 is past the end.
    EXPECT_EQ(t->BookmarkAt(4), 0);
    EXPECT_EQ(t->BookmarkAt(-1), 0);

    t->setFilter("Moin='جانفي'");
    t->setFiltered(true);                       // orders 1 and 3
    EXPECT_EQ(t->BookmarkAt(1), third);
    EXPECT_FALSE(t->GotoBookmark(bookmarkOf(t, "2")));
    t->setFiltered(false);
    t->Insert();                                // a pending record has none; the others shift
    EXPECT_EQ(t->BookmarkAt(0), 0);
    EXPECT_EQ(t->BookmarkAt(3), third);
    t->Cancel();
    t->Close();
    EXPECT_EQ(t->BookmarkAt(0), 0);
}

TEST_F(BookmarkTest, GoingToABookmarkEndsThePendingEditFirst)
{
    TTable *t = ordersNumbered(3);
    const TBookmark second = bookmarkOf(t, "2");
    t->Last();
    t->Insert();                                // before order 3
    t->FieldByName("Num_o_me")->setAsString("new");
    // The pending insert stands before order 3 because the cursor was on it, and it is posted
    // before the move.
    EXPECT_TRUE(t->GotoBookmark(second));
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(current(t), "2");
    EXPECT_EQ(column(t, "Num_o_me"), QStringList({"1", "2", "new", "3"}));

    t->Insert();                                // untouched: dropped, the rows stay in place
    // Bookmark 0 names no record, so the move fails, yet the untouched insert is still dropped;
    // the count stays at three orders plus new.
    EXPECT_FALSE(t->GotoBookmark(0));
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(current(t), "2");
    EXPECT_EQ(t->RecordCount(), 4);
}

TEST_F(BookmarkTest, DeletingAListOfRecords)
{
    struct Case
    {
        const char *name;
        QStringList chosen;
        QString currentBefore;
        QStringList left;
        QString currentAfter;
    };
    // After the deletion the current record stays if it was kept, else it becomes its next
    // survivor, else the new last; with none left the field reads empty.
    const Case cases[] = {
        {"current stays", {"1", "4"}, "3", {"2", "3", "5"}, "3"},
        {"current goes, its follower stands", {"2", "3", "5"}, "3", {"1", "4"}, "4"},
        {"the end goes, the new last stands", {"4", "5"}, "5", {"1", "2", "3"}, "3"},
        {"all go", {"1", "2", "3", "4", "5"}, "1", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // &c - cases is the index of the case, so each case writes to its own folder and starts
        // from five fresh orders.
        const QString own = QStringLiteral("%1/case%2").arg(dir.path()).arg(&c - cases);
        DataFolder::create(own);
        TTable *t = table("Table3", "ordre_mission.DB");
        t->setDatabaseName(own);
        new TStringField(t, "Num_o_me", 9);
        t->Open();
        for (int i = 1; i <= 5; ++i)
            addOrder(t, QString::number(i));
        std::vector<TBookmark> chosen;
        for (const QString &number : c.chosen)
            chosen.push_back(bookmarkOf(t, number));
        t->Locate("Num_o_me", c.currentBefore);
        t->DeleteRecords(chosen);
        EXPECT_EQ(column(t, "Num_o_me"), c.left);
        EXPECT_EQ(current(t), c.currentAfter);
        t->First();
        EXPECT_EQ(column(t, "Num_o_me"), c.left);   // read again from the file
    }
}

TEST_F(BookmarkTest, DeletingPassesOverRecordsTheViewDoesNotHold)
{
    TTable *t = ordersNumbered(4);
    // Bookmarks 0 and 987654 name no record, and order 2 is hidden by the filter set below, so
    // only order 1 is deleted.
    const std::vector<TBookmark> chosen = {bookmarkOf(t, "1"), bookmarkOf(t, "2"), 0, 987654};
    t->setFilter("Moin='جانفي'");
    t->setFiltered(true);                       // orders 1 and 3: order 2 is not shown
    t->Edit();
    t->FieldByName("Num_o_me")->setAsString("1b");
    t->DeleteRecords(chosen);                   // the edit is posted first, then order 1 goes
    EXPECT_EQ(storedNumbers(), QStringList({"2", "3", "4"}));
    EXPECT_EQ(current(t), "3");

    t->DeleteRecords({});
    EXPECT_EQ(storedNumbers(), QStringList({"2", "3", "4"}));
    // With filtering still on, no order matches, and deleting from the empty view raises even
    // though the list names records.
    t->setFilter("Moin='مارس'");
    EXPECT_EQ(databaseError([&] { t->DeleteRecords(chosen); }),
              "Table3: Cannot perform this operation on an empty dataset");
}
