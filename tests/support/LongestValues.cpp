/*
 * Writes the longest-values variant into the tables' folder, refreshes the settings and workers
 * views, moves workers to its last record and sets the month.
 */
#include "tests/support/LongestValues.h"

#include "tests/support/ReportTables.h"

namespace LongestValues {

void fill(ReportTables &tables, const QString &month)
{
    DataFolder::writeLongestValues(tables.settings->DatabaseName(), month);
    for (TTable *written : {tables.settings, tables.workers})
        written->Refresh(); // each view reads what was written
    tables.workers->Last();
    tables.setMonth(month);
}

} // namespace LongestValues
