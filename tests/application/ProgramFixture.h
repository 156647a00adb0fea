#pragma once
// The whole program in the test process: a data folder of its own beside a working
// directory "bin", the application object and the ten forms, built as the main block
// builds them. Every test starts from the same accounts and demo data.

#include "app/Application.h"
#include "tests/support/Typing.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class QWidget;

namespace ProgramFixtureData {
// The accounts every test folder holds, in the order of the accounts table.
inline const char *const AdminPassword = "secret";
inline const char *const ClerkPassword = "clerk1";
} // namespace ProgramFixtureData

class ProgramFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Builds the forms; tests that change the data folder first call it later.
    void startProgram();
    QString dataFolder() const;
    // A writable copy of a table file of the test's data folder, opened by sqlite3.
    void runSql(const char *fileName, const QString &sql) const;
    // The rows a query gives on a table file (its table is "records"), read back by sqlite3:
    // one text a row, its fields joined by '|', a blank field as `nullText`.
    QStringList querySql(const char *fileName, const QString &sql, const QString &nullText = {}) const;
    // Logs in through the login window: the account chosen by Down, the password typed, OK.
    void logIn(const QString &account, const char *password);

    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<TApplication> application_;
    QString previousDirectory_;
};
