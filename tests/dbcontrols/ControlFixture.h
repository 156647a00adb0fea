#pragma once
// Data-aware controls on a temporary data folder (the data layer's test fixture), in a
// shown, active window so that focus and keys behave as for the operator.

#include "dbcontrols/ControlErrors.h"
#include "tests/support/DataFixture.h"
#include "tests/support/Typing.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QWidget>

// Makes a file unwritable while it lives: read-only permissions, and the immutable
// attribute where the permissions do not bind (root).
class UnwritableFile
{
public:
    explicit UnwritableFile(const QString &path) : path_(path)
    {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        immutable_ = QProcess::execute("chattr", {"+i", path_}) == 0;
        QFile probe(path_);
        ok_ = !probe.open(QIODevice::ReadWrite);
    }
    ~UnwritableFile()
    {
        if (immutable_)
            QProcess::execute("chattr", {"-i", path_});
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    }
    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;
    bool ok() const { return ok_; }

private:
    QString path_;
    bool immutable_ = false;
    bool ok_ = false;
};

// The data fixture's folder and tables, with a shown, active window for the controls and
// a recorder of the errors that controls report.
class ControlFixture : public DataFolderTest
{
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        previousReporter = DbControls::setErrorReporter(
            [this](const Exception &error) { reported << error.Message(); });
        window.setGeometry(100, 100, 400, 300);
    }

    void TearDown() override { DbControls::setErrorReporter(previousReporter); }

    // Appends and posts one record per value of `field`, then stands on the first record.
    static void fill(TTable *t, const QString &field, const QStringList &values)
    {
        for (const QString &value : values) {
            t->Append();
            t->FieldByName(field)->setAsString(value);
            t->Post();
        }
        t->First();
    }

    void showWindow()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QStringList reported;
    DbControls::ErrorReporter previousReporter;
};
