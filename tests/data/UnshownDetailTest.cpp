// A detail that no data source shows reads its view when it is next looked at, and is then
// indistinguishable from a detail that read at once.
#include "tests/support/DataFixture.h"

#include <sqlite3.h>

#include <cstring>

namespace {

// What a reader sees of a view.
struct Seen
{
    bool active, bof, eof, empty;
    int count, recNo;
    TDataSetState state;
    QString number;
    bool operator==(const Seen &) const = default;
};

Seen seen(TTable *t)
{
    return {t->Active(), t->Bof(), t->Eof(), t->IsEmpty(), t->RecordCount(), t->RecNo(), t->State(),
            t->FieldByName("Num_o_me")->AsString()};
}

void PrintTo(const Seen &s, std::ostream *os)
{
    *os << "bof " << s.bof << " eof " << s.eof << " empty " << s.empty << " count " << s.count << " recNo "
        << s.recNo << " state " << s.state << " number " << s.number.toStdString();
}

// A control bound to a data source: it reads its table whenever told, as a grid does.
class Viewer : public TDataLink
{
public:
    explicit Viewer(TDataSource *source) : source_(source) { source->addLink(this); }
    ~Viewer() override { source_->removeLink(this); }
    Viewer(const Viewer &) = delete;
    Viewer &operator=(const Viewer &) = delete;
    void dataSetChanged() override
    {
        if (source_->DataSet()->Active())
            source_->DataSet()->RecordCount();
    }

private:
    TDataSource *source_;
};

} // namespace

class UnshownDetailTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        emp = workers();
        empSource = source(emp);
        shown = orders(empSource, "Table3");
        viewer = std::make_unique<Viewer>(source(shown)); // a grid would show it
        unshown = orders(empSource, "Table1");
        emp->Open();
        shown->Open();
        unshown->Open();
        a = addWorker(emp, "A");
        for (const char *n : {"a1", "a2", "a3"})
            addOrder(shown, n);
        b = addWorker(emp, "B");
        addOrder(shown, "b1");
        addWorker(emp, "C"); // no orders
        emp->First();
    }

    // Runs a step on the master; the two details must then look the same.
    void expectAlike(const char *what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(seen(unshown), seen(shown));
    }

    // Runs SQL on the orders file as another program.
    void anotherProgram(const QString &sql) { ASSERT_EQ(OtherProgram(folder + "/ordre_mission.DB").run(sql), ""); }

    TTable *emp = nullptr;
    TDataSource *empSource = nullptr;
    TTable *shown = nullptr;
    TTable *unshown = nullptr;
    std::unique_ptr<Viewer> viewer;
    int a = 0;
    int b = 0;
};

TEST_F(UnshownDetailTest, LooksLikeADetailThatReadAtOnceAfterEveryMove)
{
    struct Step
    {
        const char *what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"first worker", [&] { emp->First(); }},
        {"both details at their last order", [&] { shown->Last(); unshown->Last(); }},
        // Away and back without a look between: back at the first order, as a detail that
        // read at each move would be.
        {"to B and back to A unseen", [&] { emp->Next(); emp->Prior(); }},
        {"at the second order", [&] { shown->Next(); unshown->Next(); }},
        // The master posts without moving: the same worker, so the current order stays.
        {"worker edited", [&] { emp->Edit(); emp->FieldByName("Nom_prenom")->setAsString("A2"); emp->Post(); }},
        {"worker without orders", [&] { emp->Last(); }},
        {"new worker not yet posted", [&] { emp->Append(); }},
        {"new worker cancelled", [&] { emp->Cancel(); }},
        {"master closed", [&] { emp->Close(); }},
        {"master opened", [&] { emp->Open(); }},
        {"by bookmark", [&] { emp->setRecNo(2); }},
    };
    for (const Step &step : steps) {
        step.run();
        expectAlike(step.what);
    }
}

TEST_F(UnshownDetailTest, PendingEditsEndBeforeTheMasterMoves)
{
    // A new order that holds only its worker number is stored when the worker changes,
    // before the move, as the link in it says.
    unshown->Append();
    emp->Next();
    EXPECT_EQ(unshown->State(), dsBrowse);
    emp->First();
    EXPECT_EQ(column(unshown, "Num_o_me"), QStringList({"a1", "a2", "a3", ""}));
    EXPECT_EQ(unshown->FieldByName("Num_emplo")->AsInteger(), a);
    // An edit in which nothing changed is cancelled.
    unshown->Edit();
    emp->Next();
    EXPECT_EQ(unshown->State(), dsBrowse);
    expectAlike("after the cancelled edit");
}

// Another program's order stored after the move is seen by the unshown view, which had not
// read yet, and not by the shown one; a write of this program makes every unread view
// read first, so it never shows what this program stored after its master moved.
TEST_F(UnshownDetailTest, ReadsWhenLookedAtAndBeforeThisProgramWritesItsFile)
{
    emp->Locate("Num", b);
    anotherProgram(QStringLiteral("INSERT INTO records (Num_emplo, Num_o_me) VALUES (%1, 'b2')").arg(b));
    EXPECT_EQ(column(shown, "Num_o_me"), QStringList({"b1"}));
    EXPECT_EQ(column(unshown, "Num_o_me"), QStringList({"b1", "b2"}));

    emp->Locate("Num", a);
    addOrder(shown, "a4");
    EXPECT_EQ(column(unshown, "Num_o_me"), QStringList({"a1", "a2", "a3"}));
    unshown->First();
    EXPECT_EQ(column(unshown, "Num_o_me"), QStringList({"a1", "a2", "a3", "a4"}));
}

// Opening reads nothing that nobody looks at; a detail opened before its master was read
// takes the range of the master's first record, as if both had read at once.
TEST_F(UnshownDetailTest, OpeningReadsWhenFirstLookedAt)
{
    TTable *masterCopy = workers("Workers");
    TDataSource *copySource = source(masterCopy);
    TTable *ordersCopy = orders(copySource, "Orders");
    masterCopy->Open();
    ordersCopy->Open();
    anotherProgram(QStringLiteral("INSERT INTO records (Num_emplo, Num_o_me) VALUES (%1, 'a4')").arg(a));
    EXPECT_EQ(column(ordersCopy, "Num_o_me"), QStringList({"a1", "a2", "a3", "a4"}));
    EXPECT_TRUE(ordersCopy->Bof());
    EXPECT_EQ(masterCopy->FieldByName("Nom_prenom")->AsString(), "A");

    // Moved before anything read it: from the first worker to the second.
    TTable *later = orders(copySource, "Later");
    masterCopy->Close();
    masterCopy->Open();
    later->Open(); // (the copy's orders follow the reopened master)
    masterCopy->Next();
    later->Last();
    EXPECT_EQ(later->FieldByName("Num_o_me")->AsString(), "b1");
    masterCopy->Prior();
    EXPECT_EQ(seen(later), (Seen{true, true, false, false, 4, 1, dsBrowse, "a1"}));
}

// One detail that cannot store its pending edit when the master posts keeps it; the other
// details follow the master all the same, and the refusal is told.
TEST_F(UnshownDetailTest, EveryDetailFollowsThoughOneRefusesToEndItsEdit)
{
    anotherProgram("INSERT INTO records (Num_o_me) VALUES ('orphan')");
    emp->Append(); // a new worker: the orders with a blank link
    shown->Edit();
    shown->FieldByName("Num_o_me")->setAsString("mine");
    anotherProgram("UPDATE records SET Moin = 'x' WHERE Num_o_me = 'orphan'");
    EXPECT_EQ(column(unshown, "Num_o_me"), QStringList({"orphan"}));

    emp->FieldByName("Nom_prenom")->setAsString("D");
    EXPECT_EQ(databaseError([&] { emp->Post(); }), "Table3: Record changed by another user");
    EXPECT_EQ(emp->State(), dsBrowse);
    EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "D");
    EXPECT_EQ(shown->State(), dsEdit);
    EXPECT_EQ(shown->FieldByName("Num_o_me")->AsString(), "mine");
    EXPECT_TRUE(unshown->IsEmpty()); // the new worker has no order yet
}

// A view left to read that cannot read stops this program's write to its file: read after
// it, the view would show the new record as if stored before its master moved. The failing
// read is provoked by an authorizer, installed on the program's connection as the engine
// opens it, that refuses reading one column that only the unshown view reads.
namespace {

bool refuseMonth = false;

int authorizeReads(void *, int action, const char *, const char *column, const char *, const char *)
{
    return refuseMonth && action == SQLITE_READ && column && std::strcmp(column, "Moin") == 0 ? SQLITE_DENY : SQLITE_OK;
}

int installReadAuthorizer(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    sqlite3_set_authorizer(db, authorizeReads, nullptr);
    return SQLITE_OK;
}

} // namespace

class UnreadableViewTest : public UnshownDetailTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_auto_extension(install), SQLITE_OK);
        UnshownDetailTest::SetUp();
    }

    void TearDown() override
    {
        refuseMonth = false;
        sqlite3_cancel_auto_extension(install);
        UnshownDetailTest::TearDown();
    }

    void (*const install)() = reinterpret_cast<void (*)()>(&installReadAuthorizer);
};

TEST_F(UnreadableViewTest, StopsAWriteToItsFile)
{
    TTable *writer = table("Writer", "ordre_mission.DB");
    declare(writer, {"Num_o_me"});
    writer->Open();
    emp->Next(); // the unshown orders are to be read when looked at
    refuseMonth = true;
    // Another program's index makes the views prepare their queries again.
    anotherProgram("CREATE INDEX by_number ON records (Num_o_me)");
    writer->Append();
    writer->FieldByName("Num_o_me")->setAsString("w");
    EXPECT_EQ(databaseError([&] { writer->Post(); }), "Table1: access to records.Moin is prohibited");
    EXPECT_EQ(writer->State(), dsInsert);
    EXPECT_EQ(writer->FieldByName("Num_o_me")->AsString(), "w");
    writer->Cancel();
    writer->First();
    EXPECT_EQ(column(writer, "Num_o_me"), QStringList({"a1", "a2", "a3", "b1"}));
    // Once it reads again, the write goes through.
    refuseMonth = false;
    addOrder(writer, "w");
    EXPECT_EQ(column(unshown, "Num_o_me"), QStringList({"b1"}));
}

// A detail opened while its master is still to be read, and that master not on its first
// record (it kept its range when its own master posted): when the master then moves to its
// first record, the detail's range changed, as it would have for a detail read at once.
using UnreadMasterTest = DataFolderTest;

TEST_F(UnreadMasterTest, ADetailOpenedUnderAnUnreadMasterTakesTheRecordItStandsOn)
{
    const auto add = [](TTable *t, const char *field, const QString &value) {
        t->Append();
        t->FieldByName(field)->setAsString(value);
        t->Post();
    };
    TTable *corps = table("Corps", "1silk.db");
    TTable *branches = table("Branches", "2cho.DB", "n_slk", source(corps), "N");
    TDataSource *branchSource = source(branches);
    TTable *ranks = table("Ranks", "3slk.DB", "n_ch", branchSource, "N");
    corps->Open();
    branches->Open();
    ranks->Open();
    add(corps, "Silk", "corps");
    for (const QString branch : {"b1", "b2", "b3"}) {
        add(branches, "Choba", branch);
        add(ranks, "Silk", "of " + branch);
    }
    ranks->Close();

    branches->First();
    branches->Last();
    corps->Edit();
    corps->FieldByName("Silk")->setAsString("renamed");
    corps->Post(); // the branches keep their range and stay on b3, unread
    ranks->Open(); // b3's ranks, unread
    branches->First();
    EXPECT_EQ(ranks->FieldByName("Silk")->AsString(), "of b1");
    EXPECT_TRUE(ranks->Bof());
    EXPECT_FALSE(ranks->Eof());
}
