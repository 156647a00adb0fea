#pragma once
// Data-aware controls on a temporary data folder (the data layer's test fixture), in a
// shown, active window so that focus and keys behave as for the operator.

#include "dbcontrols/ControlErrors.h"
#include "tests/support/DataFixture.h"
#include "tests/support/Typing.h"
#include "tests/support/Unwritable.h"

#include <QTest>
#include <QWidget>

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
