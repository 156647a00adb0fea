#pragma once
// The eight table files of a data folder: every field with its type and size, and the
// named indexes on the link fields. The one place that says what a data folder holds.

#include "data/TableSchema.h"

#include <QString>

#include <vector>

namespace DataFolder {

const std::vector<TableSchema::TableSpec> &tables();
const TableSchema::TableSpec *findTable(const QString &fileName);

// An empty data folder: `folder` (made when missing) with the eight table files. Refuses,
// before writing anything, when one of them already exists.
void create(const QString &folder);

} // namespace DataFolder
