#pragma once
// A temporary data folder made by the data-folder tool, and tables over it with fields
// declared as the folder's tables describe them.

#include "data/TDataSource.h"
#include "data/TTable.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/QtPrinting.h"
#include "tools/datafolder/Tables.h"

#include <QObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>


class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/DATA");
        DataFolder::create(folder);
    }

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

    // Declares the named fields of the table's file, in this order, as the data folder's
    // tables describe them.
    static void declare(TTable *t, std::initializer_list<const char *> names)
    {
        const TableSchema::TableSpec *spec = DataFolder::findTable(t->TableName());
        ASSERT_NE(spec, nullptr) << t->TableName().toStdString();
        for (const char *name : names) {
            const auto field = std::find_if(spec->fields.begin(), spec->fields.end(), [&](const auto &f) {
                return qstrcmp(f.name, name) == 0;
            });
            ASSERT_NE(field, spec->fields.end()) << name;
            createField(t, QString::fromLatin1(name), field->type, field->size);
        }
    }

    // Workers with the fields the tests read.
    TTable *workers(const QString &name = QStringLiteral("Table2"))
    {
        TTable *t = table(name, QStringLiteral("emp.db"));
        declare(t, {"Num", "Nom_prenom", "Sinf"});
        return t;
    }

    // Orders as the detail of `master` through "num empl".
    TTable *orders(TDataSource *master, const QString &name = QStringLiteral("Table3"))
    {
        TTable *t = table(name, QStringLiteral("ordre_mission.DB"), QStringLiteral("num empl"), master,
                          QStringLiteral("Num"));
        declare(t, {"Num_o_m", "Num_emplo", "Num_o_me", "Moin", "Date_d_allez", "Adad_wajabet", "Total"});
        return t;
    }

    // Appends and posts a worker; returns its number.
    static int addWorker(TTable *t, const QString &name)
    {
        t->Append();
        t->FieldByName(QStringLiteral("Nom_prenom"))->setAsString(name);
        t->Post();
        return t->FieldByName(QStringLiteral("Num"))->AsInteger();
    }

    static void addOrder(TTable *t, const QString &number, const QString &month = {})
    {
        t->Append();
        t->FieldByName(QStringLiteral("Num_o_me"))->setAsString(number);
        if (!month.isEmpty())
            t->FieldByName(QStringLiteral("Moin"))->setAsString(month);
        t->Post();
    }

    // The values of one field over the whole view, in order.
    static QStringList column(TTable *t, const QString &field)
    {
        QStringList values;
        TField *f = t->FieldByName(field);
        for (int i = 0; i < t->RecordCount(); ++i)
            values << f->textAt(i);
        return values;
    }

    // What a file of the folder holds in one field, record by record, as another program
    // reads it (see OtherProgram for the forms of the values).
    QStringList storedValues(const QString &fileName, const QString &field)
    {
        return OtherProgram(folder + u'/' + fileName, true).column(field);
    }

    QTemporaryDir dir;
    QString folder;
    QObject owner;
};

// Runs `call` and returns the message of the EDatabaseError it raises ("" if none).
template <typename Call> QString databaseError(Call call)
{
    try {
        call();
    } catch (const EDatabaseError &error) {
        return error.Message();
    }
    return {};
}
