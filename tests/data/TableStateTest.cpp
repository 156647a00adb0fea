/*
 * Checks the table component's dataset states on the worker file: the moves between inactive,
 * browse, edit and insert, the message each refused operation raises, and the start and end flags
 * across moves. Each test builds its table with the fixture's workers() and fills it with
 * addWorker. It reads refusals through databaseError, which returns the thrown message. Further
 * tests cover where inserts and deletes leave the cursor, how a pending edit ends on a move,
 * auto-increment numbering, field lookup, Locate, and the data source's AutoEdit switch.
 */
#include "tests/support/DataFixture.h"

#include <functional>

using StateTest = DataFolderTest;

TEST_F(StateTest, EmptyTableReadsBlankAndEditStartsAnInsert)
{
    TTable *t = workers();
    t->Open();
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_TRUE(t->Bof());
    EXPECT_TRUE(t->Eof());
    // With no record, text fields read blank and integer fields read 0.
    EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "");
    EXPECT_EQ(t->FieldByName("Sinf")->AsInteger(), 0);
    EXPECT_EQ(databaseError([&] { t->Delete(); }), "Table2: Cannot perform this operation on an empty dataset");
    // With no record to edit, Edit starts an insert, so IsEmpty turns false before anything is
    // typed.
    t->Edit();
    EXPECT_EQ(t->State(), dsInsert);
    EXPECT_FALSE(t->IsEmpty());
    EXPECT_FALSE(t->Modified());
}

TEST_F(StateTest, TransitionsOfTheStateTable)
{
    TTable *t = workers();
    EXPECT_EQ(t->State(), dsInactive);
    EXPECT_EQ(databaseError([&] { t->Append(); }), "Table2: Cannot perform this operation on a closed dataset");
    t->Open();
    addWorker(t, "a");
    EXPECT_EQ(t->State(), dsBrowse);

    // In browse mode, a post and a field write are both refused, and the refused write leaves "a"
    // unchanged.
    EXPECT_EQ(databaseError([&] { t->Post(); }), "Table2: Dataset not in edit or insert mode");
    EXPECT_EQ(databaseError([&] { t->FieldByName("Nom_prenom")->setAsString("x"); }),
              "Table2: Dataset not in edit or insert mode");
    EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "a");

    t->Edit();
    EXPECT_EQ(t->State(), dsEdit);
    t->Edit(); // no effect while editing
    EXPECT_EQ(t->State(), dsEdit);
    t->FieldByName("Nom_prenom")->setAsString("b");
    EXPECT_TRUE(t->Modified());
    t->Cancel();
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_FALSE(t->Modified());
    EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "a");
    t->Cancel(); // nothing in browse mode
    EXPECT_EQ(t->State(), dsBrowse);

    t->Insert();
    EXPECT_EQ(t->State(), dsInsert);
    // Deleting the unposted insert drops it, so the count stays at the one stored worker.
    t->Delete(); // in insert mode: as cancel
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->RecordCount(), 1);

    t->Edit();
    t->FieldByName("Nom_prenom")->setAsString("c");
    t->Close(); // the pending change is lost
    EXPECT_EQ(t->State(), dsInactive);
    // A closed table's fields read blank.
    EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "");
    t->Open();
    EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "a");
    t->Open(); // opening an open table does nothing
    EXPECT_EQ(t->State(), dsBrowse);
}

TEST_F(StateTest, MovesAndFlags)
{
    TTable *t = workers();
    t->Open();
    for (const char *name : {"a", "b", "c"})
        addWorker(t, name);
    TField *name = t->FieldByName("Nom_prenom");
    t->First();
    EXPECT_TRUE(t->Bof());
    EXPECT_FALSE(t->Eof());
    EXPECT_EQ(name->AsString(), "a");
    t->Prior();
    EXPECT_TRUE(t->Bof());
    EXPECT_EQ(name->AsString(), "a");
    t->Next();
    EXPECT_FALSE(t->Bof());
    EXPECT_EQ(name->AsString(), "b");
    t->Last();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(name->AsString(), "c");
    t->Next();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(name->AsString(), "c");
    t->Prior();
    EXPECT_FALSE(t->Eof());
    EXPECT_EQ(name->AsString(), "b");
    // Back to the first record: the start flag comes only with the move that cannot go on.
    t->Prior();
    EXPECT_FALSE(t->Bof());
    EXPECT_EQ(name->AsString(), "a");
    t->Prior();
    EXPECT_TRUE(t->Bof());
    EXPECT_EQ(name->AsString(), "a");

    QStringList walked;
    // Next on the last record sets Eof without moving, so the loop reads a, b and c once each.
    for (t->First(); !t->Eof(); t->Next())
        walked << name->AsString();
    EXPECT_EQ(walked, QStringList({"a", "b", "c"}));
}

// Where a view has nowhere to go, a step still leaves the end it steps away from; an empty
// view stays at both ends.
TEST_F(StateTest, FlagsAtTheEndsOfOneRecordAndOfNone)
{
    // One move, given as a pointer to a TTable member, and the flags expected after it.
    struct Step
    {
        const char *what;
        void (TTable::*move)();
        bool bof, eof;
    };
    // With one record, each move sets exactly one flag, depending on its direction: "next" after
    // "first" gives bof false and eof true, and "prior" from there gives bof true and eof false.
    const Step oneRecord[] = {
        {"first", &TTable::First, true, false},   {"next", &TTable::Next, false, true},
        {"prior", &TTable::Prior, true, false},   {"prior again", &TTable::Prior, true, false},
        {"last", &TTable::Last, false, true},     {"next again", &TTable::Next, false, true},
        {"prior after last", &TTable::Prior, true, false},
    };
    const Step none[] = {
        {"first", &TTable::First, true, true}, {"next", &TTable::Next, true, true},
        {"prior", &TTable::Prior, true, true}, {"last", &TTable::Last, true, true},
    };
    TTable *t = workers();
    t->Open();
    for (const Step &step : none) {
        SCOPED_TRACE(std::string("empty view, ") + step.what);
        (t->*step.move)();
        EXPECT_EQ(t->Bof(), step.bof);
        EXPECT_EQ(t->Eof(), step.eof);
    }
    // The same open table now holds one worker, and its steps start from the state the empty-view
    // steps left.
    addWorker(t, "a");
    for (const Step &step : oneRecord) {
        SCOPED_TRACE(std::string("one record, ") + step.what);
        (t->*step.move)();
        EXPECT_EQ(t->Bof(), step.bof);
        EXPECT_EQ(t->Eof(), step.eof);
        // No move ever changes the current record.
        EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "a");
    }
}

TEST_F(StateTest, InsertAtCurrentPositionAndDeleteAtTheEnd)
{
    TTable *t = workers();
    t->Open();
    for (const char *name : {"a", "b", "c"})
        addWorker(t, name);
    t->First();
    t->Next();
    // Insert places the new record before the current one, "b", so it becomes record 2.
    t->Insert();
    t->FieldByName("Nom_prenom")->setAsString("new");
    EXPECT_EQ(t->RecNo(), 2);
    t->Post();
    EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "new");
    // Right after the post, the view keeps the new record where it was inserted.
    EXPECT_EQ(column(t, "Nom_prenom"), QStringList({"a", "new", "b", "c"}));

    // Creation order is the primary order once the view is read again.
    t->First();
    EXPECT_EQ(column(t, "Nom_prenom"), QStringList({"a", "b", "c", "new"}));

    t->Last();
    t->Delete();
    EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "c"); // the new last record
    t->First();
    t->Delete();
    EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "b"); // the record that followed
    // The last two records, "b" and "c", are deleted one at a time.
    t->Delete();
    t->Delete();
    EXPECT_TRUE(t->IsEmpty());
    EXPECT_TRUE(t->Bof() && t->Eof());
}

TEST_F(StateTest, PendingEditEndsBeforeAMove)
{
    TTable *t = workers();
    t->Open();
    addWorker(t, "a");
    addWorker(t, "b");
    t->First();
    t->Edit();
    // Moving away from an edit cancels it when nothing was typed and posts it when a field
    // changed.
    t->Next(); // nothing typed: the edit is cancelled
    EXPECT_EQ(t->State(), dsBrowse);
    t->Edit();
    t->FieldByName("Nom_prenom")->setAsString("b2");
    t->Prior(); // a change: posted
    EXPECT_EQ(t->State(), dsBrowse);
    t->Last();
    EXPECT_EQ(t->FieldByName("Nom_prenom")->AsString(), "b2");
    t->Append();
    t->First(); // an untouched new record disappears
    EXPECT_EQ(t->RecordCount(), 2);
}

TEST_F(StateTest, AutoIncrementIsAssignedAtTheFirstPostAndRefused)
{
    TTable *t = workers();
    t->Open();
    t->Append();
    // The number is blank until the first post assigns it.
    EXPECT_EQ(t->FieldByName("Num")->AsString(), "");
    // Every kind of write is refused with the same message, standing alone, and changes
    // nothing; so it is when the field is no longer marked read-only.
    TField *num = t->FieldByName("Num");
    const std::function<void()> writes[] = {
        [&] { num->setAsString("7"); },
        [&] { num->setAsInteger(7); },
        [&] { num->setAsFloat(7.0); },
        [&] { num->setAsCurrency(Money::fromDouble(7.5)); },
        [&] { num->setAsDateTime(QDateTime(QDate(2024, 5, 1), QTime())); },
        [&] { num->Clear(); },
    };
    for (const bool readOnly : {true, false}) {
        num->setReadOnly(readOnly);
        for (const auto &write : writes) {
            // The trace shows the index of the refused write in the array.
            SCOPED_TRACE(&write - writes);
            EXPECT_EQ(databaseError(write), "Field 'Num' cannot be modified");
            EXPECT_FALSE(t->Modified());
            EXPECT_TRUE(num->IsNull());
        }
    }
    t->FieldByName("Nom_prenom")->setAsString("a");
    t->Post();
    const int first = t->FieldByName("Num")->AsInteger();
    EXPECT_GT(first, 0);
    // addWorker returns the new worker's number, and the next post takes one more than the last.
    EXPECT_EQ(addWorker(t, "x"), first + 1);
}

TEST_F(StateTest, FieldByNameIgnoresCase)
{
    TTable *t = workers();
    t->Open();
    // Lookup ignores case, and the field returned keeps the stored spelling.
    EXPECT_EQ(t->FieldByName("nom_PRENOM")->FieldName(), "Nom_prenom");
    EXPECT_EQ(databaseError([&] { t->FieldByName("Nope"); }), "Table2: Field 'Nope' not found");
}

TEST_F(StateTest, LocateMakesTheFirstEqualRecordCurrent)
{
    TTable *t = workers();
    t->Open();
    const int first = addWorker(t, "a");
    for (const char *name : {"b", "b", "c"})
        addWorker(t, name);
    t->Last();
    // Locate searches from the first record, not from the cursor: standing on "c", it finds the
    // first "b" at RecNo 2.
    EXPECT_TRUE(t->Locate("Nom_prenom", "b"));
    EXPECT_EQ(t->RecNo(), 2);
    EXPECT_FALSE(t->Bof() || t->Eof());
    // A failed Locate leaves the cursor where it was.
    EXPECT_FALSE(t->Locate("Nom_prenom", "B")); // exact text
    EXPECT_EQ(t->RecNo(), 2);
    // A list reads the view without moving.
    EXPECT_EQ(column(t, "Nom_prenom"), QStringList({"a", "b", "b", "c"}));
    // textAt counts rows from 0: row 3 is "c", whose number is first + 3, and row 9 is past the
    // end and reads as blank.
    EXPECT_EQ(t->FieldByName("Num")->textAt(3), QString::number(first + 3));
    EXPECT_EQ(t->FieldByName("Nom_prenom")->textAt(9), "");
    EXPECT_EQ(t->RecNo(), 2);
}

TEST_F(StateTest, DataSourceEditFollowsAutoEdit)
{
    TTable *t = workers();
    TDataSource *s = source(t);
    int stateChanges = 0;
    QObject::connect(s, &TDataSource::stateChanged, [&] { ++stateChanges; });
    t->Open();
    addWorker(t, "a");
    // With AutoEdit off, the source's Edit returns false and leaves the table in browse mode.
    s->setAutoEdit(false);
    EXPECT_FALSE(s->Edit());
    EXPECT_EQ(t->State(), dsBrowse);
    s->setAutoEdit(true);
    // The counter is reset because Open and addWorker already changed the state; switching on
    // AutoEdit then gives exactly one change, into edit mode.
    stateChanges = 0;
    EXPECT_TRUE(s->Edit());
    EXPECT_EQ(t->State(), dsEdit);
    EXPECT_EQ(stateChanges, 1);
}
