// korvat-report-snapshot <datafolder> <outdir> [month]
// Renders the expense statement and the month table of the first worker for a month
// (January by default), with Algerian regional settings, to PNG, through the painter that prints, and to PDF. A data
// folder that does not exist is made and filled with demo data first.

#include "ExpenseStatementLayout.h"
#include "MonthTableLayout.h"
#include "QROutput.h"
#include "QRPreview.h"
#include "QRPage.h"
#include "ReportTables.h"
#include "Regional.h"

#include "Exception.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <cstdlib>

namespace {

// Sets what the statement preview sets: rates, the visible amount column, the words.
void prepareStatement(ExpenseStatementReport &r, const ReportTables &t)
{
    TTable *s = t.settings;
    const bool group1 = t.workers->FieldByName(QStringLiteral("Sinf"))->AsInteger() <
                        s->FieldByName(QStringLiteral("C"))->AsInteger();
    r.QRLabel59->Caption = s->FieldByName(group1 ? QStringLiteral("A_b") : QStringLiteral("C_d"))->AsString();
    r.QRLabel60->Caption = s->FieldByName(group1 ? QStringLiteral("A_b1") : QStringLiteral("C_d1"))->AsString();
    for (TQRExpr *e : amountExpressions(r))
        e->Font.Color = Qt::white;
    for (TQRExpr *e : rateGroupExpressions(r, group1 ? 1 : 2))
        e->Font.Color = Qt::black;
    // The words come from the amount-in-words module in the program; a fixed sample here.
    r.QRLabel62->Caption = QString::fromUtf8("عشرة آلاف وأربعون دينار جزائري ");
}

int run(const QStringList &args)
{
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: korvat-report-snapshot <datafolder> <outdir> [month]\n";
        return 2;
    }
    const QString folder = args.at(1);
    const QString out = args.at(2);
    const QString month = args.size() > 3 ? args.at(3) : QString::fromUtf8("جانفي");
    // Rendered with Algerian regional settings, whatever this machine's locale.
    Regional::Scoped algeria{QLocale(QStringLiteral("ar_DZ"))};
    if (!QDir(folder).exists())
        fillDemoFolder(folder);
    ReportTables tables(folder);
    tables.workers->First();
    tables.setMonth(month);

    QObject owner;
    ExpenseStatementReport statement;
    buildExpenseStatement(statement, &owner, tables.statementOrders, tables.settings, tables.workers);
    prepareStatement(statement, tables);
    MonthTableReport monthTable;
    buildMonthTable(monthTable, &owner, tables.monthOrders, tables.settings);

    QDir().mkpath(out);
    const QRPages statementPages = statement.QuickRep1->buildPages();
    const QRPages tablePages = monthTable.QuickRep1->buildPages();
    QStringList written = QROutput::renderPagesToPng(out, statementPages, QStringLiteral("statement"));
    written << QROutput::renderPagesToPng(out, tablePages, QStringLiteral("month-table"));
    QROutput::printToPdf(QDir(out).filePath(QStringLiteral("statement.pdf")), statementPages);
    QROutput::printToPdf(QDir(out).filePath(QStringLiteral("month-table.pdf")), tablePages);
    written << QDir(out).filePath(QStringLiteral("statement.pdf")) << QDir(out).filePath(QStringLiteral("month-table.pdf"));
    // The preview window as the operator sees it, on a 1280 x 800 screen.
    TQRStandardPreview preview(statement.QuickRep1, statementPages);
    preview.resize(1280, 800);
    preview.show();
    QApplication::processEvents();
    const QString window = QDir(out).filePath(QStringLiteral("preview-window.png"));
    preview.grab().save(window);
    written << window;
    QTextStream(stdout) << written.join(u'\n') << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", KORVAT_FONTCONFIG_FILE, 0);
    QApplication app(argc, argv);
    try {
        return run(app.arguments());
    } catch (const Exception &e) {
        QTextStream(stderr) << e.ClassName() << ": " << e.Message() << '\n';
    } catch (const std::exception &e) {
        QTextStream(stderr) << e.what() << '\n';
    }
    return 1;
}
