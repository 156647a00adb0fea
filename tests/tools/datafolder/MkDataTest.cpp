// The data-folder program: account names as long as the accounts table holds, passwords
// stored as hashes, and nothing written over an existing folder.
#include "accounts/PasswordHash.h"
#include "data/TTable.h"
#include "tools/datafolder/Accounts.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome
{
    int exitCode;
    QString errors;
};

Outcome mkdata(const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(KORVAT_MKDATA), arguments);
    program.closeWriteChannel(); // a password asked for meets the end of the input
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

TEST(MkDataTest, AccountNamesAreAsLongAsTheAccountsTableHolds)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DATA"));
    const QString longest(DataFolder::maxUserLength(), u'a');
    ASSERT_EQ(longest.size(), 5);

    const Outcome tooLong = mkdata({QStringLiteral("--account"), longest + QStringLiteral("b=x"), folder});
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_TRUE(tooLong.errors.contains(QStringLiteral("an account name has 1 to 5 characters")))
        << tooLong.errors.toStdString();
    EXPECT_FALSE(QDir(folder).exists());

    const Outcome made = mkdata({QStringLiteral("--account"), longest + QStringLiteral("=x1"), folder});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    TTable accounts;
    accounts.setObjectName(QStringLiteral("Table1"));
    accounts.setDatabaseName(folder);
    accounts.setTableName(QStringLiteral("ps.DB"));
    accounts.Open();
    ASSERT_EQ(accounts.RecordCount(), 1);
    EXPECT_EQ(accounts.FieldByName(QStringLiteral("User"))->AsString(), longest);
    const QString stored = accounts.FieldByName(QStringLiteral("Pass"))->AsString();
    EXPECT_NE(stored, QStringLiteral("x1"));
    EXPECT_TRUE(PasswordHash::verify(stored, QStringLiteral("x1")));
}

TEST(MkDataTest, AnExistingFolderOrAMissingPasswordIsRefused)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DATA"));
    ASSERT_EQ(mkdata({folder}).exitCode, 0);
    const Outcome again = mkdata({folder});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.errors.contains(QStringLiteral("already exists"))) << again.errors.toStdString();

    const QString other = dir.filePath(QStringLiteral("OTHER"));
    const Outcome noPassword = mkdata({QStringLiteral("--account"), QStringLiteral("admin"), other});
    EXPECT_EQ(noPassword.exitCode, 2);
    EXPECT_TRUE(noPassword.errors.contains(QStringLiteral("no password given for account \"admin\"")))
        << noPassword.errors.toStdString();
    EXPECT_FALSE(QDir(other).exists());
}

} // namespace
