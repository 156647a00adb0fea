#pragma once
// Data-aware controls on a temporary data folder: the folder made by the data-folder tool,
// tables declared as the forms declare them, and a shown, active window holding the
// controls so that focus and keys behave as for the operator.

#include "ControlErrors.h"
#include "DataFolderCreate.h"
#include "TDataSource.h"
#include "TTable.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// Types text one character at a time, as the operator does (Arabic included).
inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

class ControlFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/DATA");
        DataFolder::create(folder);
        previousReporter = DbControls::setErrorReporter(
            [this](const Exception &error) { reported << error.Message(); });
        window.setGeometry(100, 100, 400, 300);
    }

    void TearDown() override { DbControls::setErrorReporter(previousReporter); }

    TTable *table(const QString &name, const QString &fileName, const QString &index = {},
                  TDataSource *master = nullptr, const QString &masterField = {})
    {
        auto *t = new TTable(&owner);
        t->setObjectName(name);
        t->setDatabaseName(folder);
        t->setTableName(fileName);
        t->setIndexName(index);
        t->setMasterSource(master);
        t->setMasterFields(masterField);
        return t;
    }

    TDataSource *source(TTable *t)
    {
        auto *s = new TDataSource(&owner);
        s->setDataSet(t);
        return s;
    }

    // The workers file with the fields the tests use.
    TTable *workers()
    {
        TTable *t = table(QStringLiteral("Table2"), QStringLiteral("emp.db"));
        new TAutoIncField(t, QStringLiteral("Num"));
        new TStringField(t, QStringLiteral("Nom_prenom"), 200);
        new TFloatField(t, QStringLiteral("Sinf"));
        return t;
    }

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

    QTemporaryDir dir;
    QString folder;
    QObject owner;
    QWidget window;
    QStringList reported;
    DbControls::ErrorReporter previousReporter;
};
