#pragma once
// The names of a report's print jobs.

#include <QString>

class TField;
class TQuickRep;

// Names the print jobs of `report` after the report, the worker that it shows when it is
// built (for a preview or a print: `name` and `surname` are read then) and the month that
// its view is filtered to: "report - worker - month", the worker left out when empty.
void nameJobs(TQuickRep &report, const QString &reportName, const QString &month, const TField &name,
              const TField &surname);
