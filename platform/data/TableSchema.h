#pragma once
// The description of a table file: every field with its type and size, and the named
// indexes on the link fields; making an empty file from it, and declaring the field
// components it describes. Creating never overwrites: an existing file is refused.
// Errors are EDatabaseError.

#include "data/FieldType.h"

#include <QString>

#include <vector>

class TTable;

namespace TableSchema {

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

// Declares on `table` one field component per field of the file, of the matching class.
void declareFields(TTable *table, const TableSpec &spec);

// Creates `folder` (and its parents) when missing, then one file per table. Refuses, before
// writing anything, when one of the files already exists. A folder made here and the files
// can be read and written by their owner only (0700, 0600), whatever the umask. When one
// file cannot be made, the files made before it and a folder made here are removed.
void createTableFiles(const QString &folder, const std::vector<TableSpec> &tables);

// One table file at `path`, holding its table and indexes and no record, its owner's only;
// refuses when the file exists, and leaves no file behind when it fails.
void createTableFile(const QString &path, const TableSpec &table);

} // namespace TableSchema
