#pragma once
// The eight table files of a data folder: every field with its type and size, and the
// named indexes on the link fields. The one place that says what a data folder holds.

#include "data/FieldType.h"

#include <QString>

#include <vector>

class TTable;

namespace DataFolder {

struct FieldSpec
{
    const char *name;
    TFieldType type;
    int size = 0;                       // characters, for text
};

struct IndexSpec
{
    const char *name;
    const char *field;
};

struct TableSpec
{
    const char *fileName;
    std::vector<FieldSpec> fields;
    std::vector<IndexSpec> indexes;
};

const std::vector<TableSpec> &tables();
const TableSpec *findTable(const QString &fileName);

// Declares on `table` one field component per field of the file, of the matching class.
void declareFields(TTable *table, const TableSpec &spec);

} // namespace DataFolder
