// A column that another program renames while this program has the file open: the view
// fails to read it with the engine's message, and never shows the column's old name as
// every record's value.
#include "tests/support/DataFixture.h"

namespace {

TEST_F(DataFolderTest, AColumnRenamedUnderAnOpenFileIsAnErrorNotItsName)
{
    TTable *emp = workers();
    emp->Open();
    addWorker(emp, "a");
    emp->Edit();
    emp->FieldByName("Sinf")->setAsInteger(3);
    ASSERT_EQ(OtherProgram(folder + "/emp.db").run("ALTER TABLE records RENAME COLUMN Nom_prenom TO X"), "");

    EXPECT_EQ(databaseError([&] { emp->Post(); }), "Table2: no such column: Nom_prenom");
    EXPECT_EQ(emp->State(), dsEdit);
    emp->Cancel();
    EXPECT_EQ(databaseError([&] { emp->Refresh(); }), "Table2: no such column: Nom_prenom");
    EXPECT_EQ(storedValues("emp.db", "X"), QStringList({"a"}));
}

} // namespace
