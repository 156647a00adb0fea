// A table file that another program changes underneath while it is open (here: triggers
// added to it) so that it no longer stores what it is told, and a connection that cannot
// roll back: clear errors, nothing changed, no crash, no transaction left open.
#include "tests/support/DataFixture.h"

#include <sqlite3.h>

#include <cstring>

namespace {

class MisbehavingFileTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        emp = workers();
        emp->Open();
        addWorker(emp, "a");
    }

    // Another program can take the write lock at once: nothing was left inside a transaction.
    bool fileIsFree() const { return OtherProgram(folder + "/emp.db").run("BEGIN IMMEDIATE; COMMIT").isEmpty(); }

    TTable *emp = nullptr;
};

struct TriggerCase
{
    const char *trigger;
    const char *why;      // the end of the message
};

const QString misbehaves = QStringLiteral("Table2: 'emp.db' does not behave as a table file: %1; nothing was changed");

TEST_F(MisbehavingFileTest, AnInsertThatIsNotStoredAsWrittenIsRefused)
{
    const TriggerCase cases[] = {
        {"AFTER INSERT ON records BEGIN DELETE FROM records WHERE rowid = new.rowid; END",
         "the record stored cannot be read back as it was written"},
        {"AFTER INSERT ON records BEGIN UPDATE records SET Nom_prenom = 'x' WHERE rowid = new.rowid; END",
         "the record stored cannot be read back as it was written"},
        {"AFTER INSERT ON records BEGIN UPDATE records SET Num = new.Num + 100 WHERE rowid = new.rowid; END",
         "the record stored cannot be read back as it was written"},
        {"BEFORE INSERT ON records BEGIN SELECT RAISE(IGNORE); END", "the new record was not stored"},
    };
    for (const TriggerCase &c : cases) {
        SCOPED_TRACE(c.trigger);
        ASSERT_EQ(OtherProgram(folder + "/emp.db").run(QStringLiteral("CREATE TRIGGER t ") + QLatin1String(c.trigger)), "");
        emp->Append();
        emp->FieldByName("Nom_prenom")->setAsString("new");
        EXPECT_EQ(databaseError([&] { emp->Post(); }), misbehaves.arg(c.why));
        EXPECT_EQ(emp->State(), dsInsert);
        EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "new");
        EXPECT_EQ(storedValues("emp.db", "Nom_prenom"), QStringList({"a"}));
        EXPECT_TRUE(fileIsFree());
        emp->Cancel();
        ASSERT_EQ(OtherProgram(folder + "/emp.db").run("DROP TRIGGER t"), "");
    }
    addWorker(emp, "b"); // the file behaves again: storing works
    EXPECT_EQ(storedValues("emp.db", "Nom_prenom"), QStringList({"a", "b"}));
}

TEST_F(MisbehavingFileTest, AnUpdateOrDeleteThatIsNotMadeAsToldIsRefused)
{
    const TriggerCase cases[] = {
        {"AFTER UPDATE ON records BEGIN DELETE FROM records WHERE rowid = new.rowid; END",
         "the record stored cannot be read back as it was written"},
        {"AFTER UPDATE ON records BEGIN UPDATE records SET Sinf = 99 WHERE rowid = new.rowid; END",
         "the record stored cannot be read back as it was written"},
        {"BEFORE UPDATE ON records BEGIN SELECT RAISE(IGNORE); END", "it ignored the change"},
        {"BEFORE DELETE ON records BEGIN SELECT RAISE(IGNORE); END", "it ignored the change"},
    };
    for (const TriggerCase &c : cases) {
        SCOPED_TRACE(c.trigger);
        ASSERT_EQ(OtherProgram(folder + "/emp.db").run(QStringLiteral("CREATE TRIGGER t ") + QLatin1String(c.trigger)), "");
        const bool deleting = QByteArray(c.trigger).contains("DELETE ON");
        if (deleting) {
            EXPECT_EQ(databaseError([&] { emp->Delete(); }), misbehaves.arg(c.why));
            EXPECT_EQ(emp->State(), dsBrowse);
        } else {
            emp->Edit();
            emp->FieldByName("Nom_prenom")->setAsString("changed");
            EXPECT_EQ(databaseError([&] { emp->Post(); }), misbehaves.arg(c.why));
            EXPECT_EQ(emp->State(), dsEdit);
            EXPECT_EQ(emp->FieldByName("Nom_prenom")->AsString(), "changed");
            emp->Cancel();
        }
        EXPECT_EQ(storedValues("emp.db", "Nom_prenom"), QStringList({"a"}));
        EXPECT_EQ(storedValues("emp.db", "Sinf"), QStringList({""}));
        EXPECT_TRUE(fileIsFree());
        ASSERT_EQ(OtherProgram(folder + "/emp.db").run("DROP TRIGGER t"), "");
    }
}

// ROLLBACK does not fail on a failing disk (the engine then rolls back as the file is next
// read), so a failure is provoked by an authorizer, installed on the program's connection
// as the engine opens it, that refuses COMMIT and ROLLBACK.
bool refuseToEnd = false;

int authorize(void *, int action, const char *what, const char *, const char *, const char *)
{
    const bool end = what && (std::strcmp(what, "COMMIT") == 0 || std::strcmp(what, "ROLLBACK") == 0);
    return refuseToEnd && action == SQLITE_TRANSACTION && end ? SQLITE_DENY : SQLITE_OK;
}

int installAuthorizer(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    sqlite3_set_authorizer(db, authorize, nullptr);
    return SQLITE_OK;
}

class RollbackTest : public MisbehavingFileTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_auto_extension(install), SQLITE_OK);
        MisbehavingFileTest::SetUp();
    }

    void TearDown() override
    {
        refuseToEnd = false;
        sqlite3_cancel_auto_extension(install);
        MisbehavingFileTest::TearDown();
    }

    void (*const install)() = reinterpret_cast<void (*)()>(&installAuthorizer);
};

TEST_F(RollbackTest, AConnectionThatCannotRollBackIsClosedAndTheChangeUndone)
{
    refuseToEnd = true;
    emp->Append();
    emp->FieldByName("Nom_prenom")->setAsString("new");
    EXPECT_EQ(databaseError([&] { emp->Post(); }),
              "Table2: not authorized; undoing the change failed (not authorized), so 'emp.db' is closed until the "
              "program starts again");
    refuseToEnd = false;
    EXPECT_TRUE(fileIsFree());
    EXPECT_EQ(storedValues("emp.db", "Nom_prenom"), QStringList({"a"}));

    // Every later use of that file says why, and nothing is stored by accident.
    const QString closed =
        QStringLiteral("Table2: 'emp.db' was closed after a change that could not be undone; start the program again");
    EXPECT_EQ(databaseError([&] { emp->Post(); }), closed);
    emp->Cancel();
    EXPECT_EQ(databaseError([&] { emp->First(); }), closed);
    EXPECT_EQ(databaseError([&] { emp->Delete(); }), closed);
    EXPECT_EQ(storedValues("emp.db", "Nom_prenom"), QStringList({"a"}));
}

} // namespace
