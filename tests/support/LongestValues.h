#pragma once
// The longest values the printed fields can hold (the data-folder tool's variant), put
// into the report tables of a test or a benchmark.

#include "tools/datafolder/DemoData.h"

#include <QString>

class ReportTables;

namespace LongestValues {

using DataFolder::kLongestWordsTotal;
// Arabic words, exactly `length` characters long.
inline QString words(int length) { return DataFolder::longestWords(length); }

// Writes the variant into the tables' data folder; the new worker becomes current and
// `month` the reports' month.
void fill(ReportTables &tables, const QString &month);

} // namespace LongestValues
