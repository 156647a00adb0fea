#pragma once
// Creating an empty data folder: the eight table files of DataFolderSchema.h, each
// holding its table and indexes and no record. Nothing existing is ever overwritten.

#include "core/Exception.h"
#include "tools/datafolder/DataFolderSchema.h"

#include <QString>

namespace DataFolder {

class CreateError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const override { return "CreateError"; }
};

// Creates `folder` (and its parents) when missing, then every table file. Refuses, before
// writing anything, when one of the files already exists.
void create(const QString &folder);

// One table file at `path`; refuses when the file exists.
void createTableFile(const QString &path, const TableSpec &table);

// The column declarations and indexes of a table, as SQL.
QString createStatements(const TableSpec &table);

} // namespace DataFolder
