// Start-up: the forms in their order with their tables open, and the two ways start-up
// fails, checked on the real program.
#include "tests/application/ProgramFixture.h"

#include "application/Startup.h"
#include "application/Unit1.h"
#include "application/Unit10.h"
#include "application/Unit2.h"
#include "application/Unit3.h"
#include "application/Unit4.h"
#include "application/Unit5.h"
#include "application/Unit6.h"
#include "application/Unit7.h"
#include "application/Unit8.h"
#include "application/Unit9.h"
#include "data/TTable.h"
#include "skin/TsBitBtn.h"
#include "skin/TsSkinManager.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

using StartupTest = ProgramFixture;

TEST_F(StartupTest, FormsAreBuiltWithTheirTablesOpenAndNoneShown)
{
    startProgram();
    EXPECT_EQ(Application->MainForm(), Form9);
    const std::vector<TForm *> forms = {Form9, Form10, Form1, Form2, Form3, Form5, Form6, Form4, Form7, Form8};
    for (TForm *form : forms) {
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->isVisible()) << form->objectName().toStdString();
    }
    for (TTable *table : {Form9->Table1, Form1->Table1, Form1->Table2, Form1->Table3, Form1->Table7, Form3->Table4,
                          Form5->Table1, Form6->Table1})
        EXPECT_TRUE(table->Active()) << table->objectName().toStdString();
    // Every table file the forms open is among those opened ahead.
    for (TForm *form : forms)
        for (const TTable *table : form->findChildren<TTable *>())
            EXPECT_TRUE(tableFilesOfTheForms().contains(QDir(table->DatabaseName()).filePath(table->TableName())))
                << table->TableName().toStdString();
    // The report views follow the main window's current worker.
    EXPECT_EQ(Form5->Table1->RecordCount(), Form1->Table3->RecordCount());
    // The login's buttons are drawn by a manager of the main window, built after it.
    EXPECT_EQ(Form9->sBitBtn32->SkinManager(), Form1->sSkinManager3);
    EXPECT_EQ(TsSkinManager::defaultManager(), Form1->sSkinManager1);
}

struct FailureCase
{
    const char *what;
    const char *file;     // the table file to damage; nullptr: remove the data folder
    const char *sql;
    const char *message;  // the message line of the box
};

class StartupFailure : public ProgramFixture, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(StartupFailure, StopsBeforeAnyWindowWithTheApplicationErrorBox)
{
    const FailureCase &c = GetParam();
    if (c.file)
        runSql(c.file, QString::fromLatin1(c.sql));
    else
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QDir::currentPath());
    program.start(QStringLiteral(KORVAT_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 1);
    const QString out = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(out.contains(QStringLiteral("Application Error"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(
        QStringLiteral("Exception EDatabaseError in module Korvat at [0-9A-F]{8}\\.\n"))))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QString::fromUtf8(c.message) + u'\n')) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFailure,
    ::testing::Values(
        FailureCase{"MissingDataFolder", nullptr, nullptr, "Table1: Data folder '../Velno/DATA' does not exist."},
        // The login's accounts open first ...
        FailureCase{"AccountsWithoutPassword", "ps.DB", "ALTER TABLE records DROP COLUMN Pass",
                    "Table1: Field 'Pass' not found."},
        // ... then the main window's tables, in its order.
        FailureCase{"WorkersWithoutCategory", "emp.db", "ALTER TABLE records DROP COLUMN Sinf",
                    "Table2: Field 'Sinf' not found."},
        // A file that could act on every write is not taken for a table file.
        FailureCase{"OrdersWithATrigger", "ordre_mission.DB",
                    "CREATE TRIGGER gone AFTER INSERT ON records BEGIN DELETE FROM records; END",
                    "Table3: 'ordre_mission.DB' is not a valid table file: it holds the trigger 'gone'."}),
    [](const auto &param) { return std::string(param.param.what); });

} // namespace
