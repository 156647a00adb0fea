#pragma once
// The fixed texts and expressions of the expense statement and the month table.

#include <QString>

namespace ReportTexts {

QString statementCaption(const QString &component);    // QRLabel1 .. QRLabel63
QString statementExpression(const QString &component); // QRExpr1 .. QRExpr12
QString monthTableColumnTitle(int column);              // 1 .. 15, in reading order
QString monthTableTotalCaption();
QString monthTableExpression(const QString &component); // QRExpr1, QRExpr2

// The reports' names for their print jobs, in the program's own words: the statement as
// the preview's refusal names it, the month table as the expenses panel's header.
QString statementName();
QString monthTableName();

} // namespace ReportTexts
