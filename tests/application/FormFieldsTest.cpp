// The forms declare their field components by name, each with its class and, for text,
// its size; every one of them must be a field of its table's file as the data folder's
// tables describe it: the same name, the same type family, the same text size.
#include "tests/application/ProgramFixture.h"

#include "app/Form.h"
#include "data/TTable.h"
#include "tools/datafolder/Tables.h"

#include <QApplication>

#include <set>
#include <string>

namespace {

const TableSchema::FieldSpec *schemaField(const TableSchema::TableSpec &table, const QString &name)
{
    for (const TableSchema::FieldSpec &field : table.fields)
        if (name == QLatin1String(field.name))
            return &field;
    return nullptr;
}

void expectSchemaFields(const TTable &table, const TableSchema::TableSpec &spec)
{
    for (const TField *field : table.Fields()) {
        SCOPED_TRACE(field->objectName().toStdString() + " over " + field->FieldName().toStdString());
        const TableSchema::FieldSpec *expected = schemaField(spec, field->FieldName());
        ASSERT_NE(expected, nullptr) << "no such field in " << spec.fileName;
        EXPECT_TRUE(FieldTypes::compatible(field->DataType(), expected->type))
            << FieldTypes::name(field->DataType()).toStdString() << " declared, "
            << FieldTypes::name(expected->type).toStdString() << " in the file";
        if (field->DataType() == TFieldType::ftString) {
            EXPECT_EQ(field->Size(), expected->size);
        }
    }
}

using FormFieldsTest = ProgramFixture;

TEST_F(FormFieldsTest, EveryFormsFieldsAreTheirTablesFields)
{
    startProgram();
    std::set<std::string> filesChecked;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const auto *form = qobject_cast<TForm *>(window);
        if (form == nullptr)
            continue;
        for (const TTable *table : form->findChildren<TTable *>()) {
            SCOPED_TRACE(form->objectName().toStdString() + '.' + table->objectName().toStdString());
            const TableSchema::TableSpec *spec = DataFolder::findTable(table->TableName());
            ASSERT_NE(spec, nullptr) << table->TableName().toStdString() << " is no table of the data folder";
            expectSchemaFields(*table, *spec);
            filesChecked.insert(spec->fileName);
        }
    }
    // Every table file of the folder is held against the fields of some form.
    std::set<std::string> allFiles;
    for (const TableSchema::TableSpec &spec : DataFolder::tables())
        allFiles.insert(spec.fileName);
    EXPECT_EQ(filesChecked, allFiles);
}

} // namespace
