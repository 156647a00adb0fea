// Files that opening refuses, each told for what it is, and left as they were; damage
// that opening does not look for, found where it is read, and writes refused after it.
#include "tests/support/DataFixture.h"

#include "data/TableFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using OpeningRefusalTest = DataFolderTest;

TEST_F(OpeningRefusalTest, ObjectsBesideTheTableAndItsIndexesMakeAFileForeign)
{
    const QString path = folder + "/emp.db";
    const QByteArray original = contents(path);
    struct Case
    {
        const char *sql;
        QString message; // empty: the file opens
    };
    const Case cases[] = {
        {"CREATE TRIGGER gone AFTER INSERT ON records BEGIN DELETE FROM records WHERE rowid = new.rowid; END",
         "Table2: 'emp.db' is not a valid table file: it holds the trigger 'gone'"},
        {"CREATE VIEW names AS SELECT Nom_prenom FROM records", "Table2: 'emp.db' is not a valid table file: it holds the view 'names'"},
        {"CREATE TABLE other (x)", "Table2: 'emp.db' is not a valid table file: it holds the table 'other'"},
        {"CREATE TABLE other (x); CREATE INDEX on_other ON other (x)",
         "Table2: 'emp.db' is not a valid table file: it holds the table 'other'"},
        {"CREATE INDEX by_name ON records (Nom_prenom)", ""}, // an index of its own table is its own
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(original);
        }
        ASSERT_EQ(OtherProgram(path).run(QString::fromLatin1(c.sql)), "");
        const QByteArray before = contents(path);
        TTable *t = workers();
        EXPECT_EQ(databaseError([&] { t->Open(); }), c.message);
        EXPECT_EQ(t->Active(), c.message.isEmpty());
        delete t;
        EXPECT_EQ(contents(path), before);
    }
}

TEST_F(OpeningRefusalTest, ADirectoryWhereATableFileShouldBeIsNotAFile)
{
    QFile::remove(folder + "/emp.db");
    ASSERT_TRUE(QDir(folder).mkdir("emp.db"));
    TTable *t = workers();
    EXPECT_EQ(databaseError([&] { t->Open(); }), QStringLiteral("Table2: Table file '%1/emp.db' is not a file").arg(folder));
    EXPECT_TRUE(QFileInfo(folder + "/emp.db").isDir());
}

TEST_F(OpeningRefusalTest, AFileLockedByAnotherProgramIsSaidToBeLockedWithoutALongWait)
{
    const QString path = folder + "/emp.db";
    const QByteArray before = contents(path);
    OtherProgram other(path);
    ASSERT_EQ(other.run("BEGIN EXCLUSIVE"), "");
    TTable *t = workers();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(databaseError([&] { t->Open(); }), "Table2: 'emp.db' is locked by another program: try again later");
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(t->Active());
    EXPECT_EQ(contents(path), before);
    // Once the other program is done, trying again opens it.
    ASSERT_EQ(other.run("COMMIT"), "");
    t->Open();
    EXPECT_TRUE(t->Active());
}

// A write that never ended leaves a journal beside the file; the next opening rolls the file
// back, which needs the file and its folder writable.
class HotJournalTest : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        TTable *t = workers();
        t->Open();
        for (int i = 0; i < 20; ++i)
            addWorker(t, QString(150, QChar(u'a' + i)));
        delete t;
        committed = contents(folder + "/emp.db");
        // The files as another program leaves them when it stops in the middle of a write:
        // copied while its transaction, spilled to the file, is still open.
        hot = dir.path() + "/HOT";
        QDir().mkpath(hot);
        OtherProgram writer(folder + "/emp.db");
        ASSERT_EQ(writer.run("PRAGMA cache_size = 1"), "");
        ASSERT_EQ(writer.run("BEGIN"), "");
        ASSERT_EQ(writer.run("UPDATE records SET Prenom = hex(randomblob(90))"), "");
        ASSERT_EQ(writer.run("INSERT INTO records (Nom_prenom) SELECT Nom_prenom FROM records"), "");
        ASSERT_TRUE(QFileInfo::exists(folder + "/emp.db-journal"));
        for (const char *name : {"emp.db", "emp.db-journal"})
            ASSERT_TRUE(QFile::copy(folder + "/" + name, hot + "/" + name));
        ASSERT_EQ(writer.run("ROLLBACK"), "");
        ASSERT_NE(contents(hot + "/emp.db"), committed);
    }

    void TearDown() override
    {
        chmod(QFile::encodeName(hot).constData(), 0755);
    }

    // Opens emp.db of the hot folder in another process, as an ordinary user when this one
    // runs as root (whom file modes do not stop); returns what it printed.
    QString openAsUser()
    {
        chmod(QFile::encodeName(dir.path()).constData(), 0755);
        QProcess process;
        if (geteuid() == 0)
            process.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
            });
        process.start(QStringLiteral(KORVAT_TABLE_OPENER), {hot, QStringLiteral("emp.db")});
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QByteArray committed;
    QString hot;
};

TEST_F(HotJournalTest, AReadOnlyFolderOrFileIsNamedAndNothingIsTouched)
{
    struct Case
    {
        mode_t folderMode;
        mode_t fileMode;
        QString message;
    };
    const Case cases[] = {
        {0555, 0666, QStringLiteral("'emp.db' was left half-written and cannot be recovered: the folder '%1' is read-only").arg(hot)},
        {0777, 0444, QStringLiteral("'emp.db' was left half-written and cannot be recovered: the file is read-only")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const QByteArray file = contents(hot + "/emp.db");
        const QByteArray journal = contents(hot + "/emp.db-journal");
        chmod(QFile::encodeName(hot + "/emp.db").constData(), c.fileMode);
        chmod(QFile::encodeName(hot + "/emp.db-journal").constData(), 0666);
        chmod(QFile::encodeName(hot).constData(), c.folderMode);
        EXPECT_EQ(openAsUser(), "T: " + c.message);
        chmod(QFile::encodeName(hot).constData(), 0777);
        EXPECT_EQ(contents(hot + "/emp.db"), file);
        EXPECT_EQ(contents(hot + "/emp.db-journal"), journal);
    }
}

TEST_F(HotJournalTest, WhereItCanBeRecoveredTheFileOpensAsLastCommitted)
{
    chmod(QFile::encodeName(hot).constData(), 0777);
    chmod(QFile::encodeName(hot + "/emp.db").constData(), 0666);
    chmod(QFile::encodeName(hot + "/emp.db-journal").constData(), 0666);
    EXPECT_EQ(openAsUser(), "opened 20");
    EXPECT_FALSE(QFileInfo::exists(hot + "/emp.db-journal"));
    EXPECT_EQ(contents(hot + "/emp.db"), committed);
}

// Opening does not read every page; a damaged one is found when a view reads it. The error
// names the file, and nothing more is written to that file in this run.
TEST_F(OpeningRefusalTest, ADamagedPageIsFoundWhereItIsReadAndStopsWritesToItsFile)
{
    TTable *master = workers();
    master->Open();
    TTable *detail = orders(source(master));
    detail->Open();
    addWorker(master, "A");
    addOrder(detail, "1");
    const int b = addWorker(master, "B");
    // B's orders fill pages of their own, after A's.
    ASSERT_EQ(OtherProgram(folder + "/ordre_mission.DB")
                    .run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                        "INSERT INTO records (Num_emplo, Num_o_me, Moin) SELECT %1, 'B', 'MARK' FROM n")
                             .arg(b)),
              "");
    master->First();
    ASSERT_EQ(detail->RecordCount(), 1);

    const QString path = folder + "/ordre_mission.DB";
    QByteArray bytes = contents(path);
    const qsizetype mark = bytes.lastIndexOf("MARK");
    ASSERT_GT(mark, 4096);
    const qsizetype page = mark / 4096 * 4096;
    for (qsizetype i = page; i < page + 16; ++i)
        bytes[i] = char(0xA5);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(bytes);
    }

    // A's order is still read; B's are not.
    detail->First();
    EXPECT_EQ(detail->FieldByName("Num_o_me")->AsString(), "1");
    EXPECT_EQ(databaseError([&] {
                  master->Last();
                  detail->First();
              }),
              "Table3: 'ordre_mission.DB' is damaged: database disk image is malformed");

    // No write reaches the file any more, through this view or any other.
    master->First();
    detail->First();
    detail->Append();
    detail->FieldByName("Num_o_me")->setAsString("2");
    EXPECT_EQ(databaseError([&] { detail->Post(); }),
              "Table3: 'ordre_mission.DB' is damaged: nothing more is written to it");
    detail->Cancel();
    EXPECT_EQ(databaseError([&] { detail->EmptyTable(); }),
              "Table3: 'ordre_mission.DB' is damaged: nothing more is written to it");
    EXPECT_EQ(contents(path), bytes);
    // The other files are not concerned.
    addWorker(master, "C");
}

// Files opened ahead on another thread open as they would have: the same records, and a
// failure there is told by the table that opens the file, with the same message.
TEST_F(OpeningRefusalTest, FilesOpenedAheadOpenAsTheyWouldHave)
{
    TTable *before = workers();
    before->Open();
    addWorker(before, "A");
    delete before;
    {
        QFile soci(folder + "/soci.db");
        ASSERT_TRUE(soci.open(QIODevice::WriteOnly | QIODevice::Truncate));
        soci.write("this is not a table file, only some text that is long enough to look like a header....");
    }
    TableFile::openAhead({folder + "/emp.db", folder + "/soci.db", folder + "/missing.db", folder});
    TTable *t = workers();
    t->Open();
    EXPECT_EQ(column(t, "Nom_prenom"), QStringList({"A"}));
    addWorker(t, "B"); // written through the file opened ahead
    EXPECT_EQ(t->RecordCount(), 2);
    TTable *settings = table("Table1", "soci.db");
    EXPECT_EQ(databaseError([&] { settings->Open(); }),
              "Table1: 'soci.db' is not a valid table file: file is not a database");
    TTable *missing = table("T", "missing.db");
    EXPECT_EQ(databaseError([&] { missing->Open(); }),
              QStringLiteral("T: Table file '%1/missing.db' does not exist").arg(folder));
}

// A file opened ahead lives as long as its tables: once they close, opening it again
// checks the file as it now stands.
TEST_F(OpeningRefusalTest, AFileOpenedAheadClosesWithItsTables)
{
    const QString path = folder + "/emp.db";
    TableFile::openAhead({path});
    TTable *t = workers();
    t->Open();
    addWorker(t, "A");
    t->Close();
    ASSERT_TRUE(QFile::remove(path));
    {
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another program's file in its place, long enough to be taken for a header........");
    }
    EXPECT_EQ(databaseError([&] { t->Open(); }), "Table2: 'emp.db' is not a valid table file: file is not a database");
    EXPECT_FALSE(t->Active());
}

// Files refused while opened ahead end on that thread while this one opens and closes
// others (run under ThreadSanitizer, this is where the two threads meet).
TEST_F(OpeningRefusalTest, FilesRefusedAheadEndBesideFilesOpenedHere)
{
    QStringList refused;
    for (int i = 0; i < 40; ++i) {
        const QString path = QStringLiteral("%1/bad%2.db").arg(folder).arg(i);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a table file, only some text that is long enough to look like a header.........");
        refused << path;
    }
    TableFile::openAhead(refused);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<TTable> t(workers());
        t->Open();
        ASSERT_TRUE(t->Active());
    }
    for (int i = 0; i < refused.size(); ++i) {
        std::unique_ptr<TTable> t(table("T", QStringLiteral("bad%1.db").arg(i)));
        EXPECT_EQ(databaseError([&] { t->Open(); }),
                  QStringLiteral("T: 'bad%1.db' is not a valid table file: file is not a database").arg(i));
    }
}
