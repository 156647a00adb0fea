#pragma once
// The whole program in the test process: a data folder of its own beside a working
// directory "bin", the application object and the ten forms, built as the main block
// builds them. Every test starts from the same accounts and demo data.

#include "app/Application.h"
#include "tests/support/Typing.h"
#include "tests/support/QtPrinting.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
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

    // Builds the forms, every box answered and recorded by `boxes`; tests that change the
    // data folder first call it later.
    void startProgram();
    QString dataFolder() const;
    // A writable copy of a table file of the test's data folder, opened by sqlite3.
    void runSql(const char *fileName, const QString &sql) const;
    // The rows a query gives on a table file (its table is "records"), read back by sqlite3:
    // one text a row, its fields joined by '|', a blank field as `nullText`.
    QStringList querySql(const char *fileName, const QString &sql, const QString &nullText = {}) const;

    // Builds the forms and logs in with the first account, nothing chosen in the list.
    void startLoggedIn();
    // Logs in through the login window as `account` (none: nothing chosen, so the first
    // account); the main window is then up and active.
    void logIn(const QString &account, const char *password);
    // Presses a button as the operator does, and lets what it asked for (a close) happen.
    static void press(QWidget *button);
    // Presses `launcher` and runs `whileShown` while the modal `dialog` it opens is up and
    // active. A dialog still up afterwards is closed, so a test never hangs on it.
    void whileModal(QAbstractButton *launcher, TForm *dialog,
                    const std::function<void()> &whileShown);

    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<RecordingResponder> boxes;
    QString previousDirectory_;
};
