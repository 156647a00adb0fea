/*
 * Sets a report's job title, at print time, from its name, its worker and its month.
 */
#include "application/ReportJobs.h"

#include "data/TField.h"
#include "report/QRBands.h"

#include <QStringList>

void nameJobs(TQuickRep &report, const QString &reportName, const QString &month, const TField &name,
              const TField &surname)
{
    // The fields are captured as pointers and read only when the report prints, so they must
    // outlive the report. With both empty, the title is just "reportName - month".
    report.BeforePrint = [reportName, month, name = &name, surname = &surname](TQuickRep *sender) {
        QStringList parts{reportName};
        if (const QString worker = (name->AsString() + u' ' + surname->AsString()).trimmed(); !worker.isEmpty())
            parts << worker;
        parts << month;
        sender->JobTitle = parts.join(QStringLiteral(" - "));
    };
}
