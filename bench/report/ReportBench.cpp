// Building the reports' pages over real table files: the month table for a month of
// 1,000 orders and the expense statement for 100 (target: under 16 ms); and painting the
// statement with the longest values, every text fitted to its box, as the preview
// repaints it (target: a frame, 16 ms).
#include "application/reports/ExpenseStatementLayout.h"
#include "application/reports/MonthTableLayout.h"
#include "bench/OffscreenBenchMain.h"
#include "report/QRPage.h"
#include "report/QRPainter.h"
#include "tests/support/LongestValues.h"
#include "tests/support/ReportTables.h"
#include "tools/datafolder/Tables.h"


#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A temporary data folder with one worker and the given number of orders, all in one month, with
// days cycling through 1..28. The folder is made before any timing starts.
struct Month
{
    explicit Month(int orders)
    {
        DataFolder::create(dir.path() + QStringLiteral("/DATA"));
        tables = std::make_unique<ReportTables>(dir.path() + QStringLiteral("/DATA"));
        tables->setSettings(QString::fromUtf8("مديرية النقل"), QString::fromUtf8("بوفاريك"), QStringLiteral("2024"));
        tables->addWorker(QString::fromUtf8("بن علي"), QString::fromUtf8("محمد"), 12);
        for (int i = 0; i < orders; ++i) {
            SampleOrder o;
            o.month = QString::fromUtf8("جانفي");
            o.subject = QStringLiteral("order %1").arg(i);
            o.from = QString::fromUtf8("الجزائر");
            o.to = QString::fromUtf8("وهران");
            // Days cycle so every date is valid in January: order 30 leaves and returns on day 1 +
            // 30 % 28 = 3.
            o.leave = o.back = QDate(2024, 1, 1 + i % 28);
            o.meals = 2.5;
            o.nights = 1;
            o.meal = 625.5;
            o.lodging = 900;
            o.transportAmount = 120.25;
            tables->addOrder(o);
        }
        tables->setMonth(QString::fromUtf8("جانفي"));
    }
    // dir is declared before tables, so it is destroyed after them and the folder is removed only
    // once the tables are gone.
    QTemporaryDir dir;
    std::unique_ptr<ReportTables> tables;
    QObject owner;
};

void monthTable1000(benchmark::State &state)
{
    Month month(1000);
    MonthTableReport report;
    // The layout is built once, and only buildPages is timed.
    buildMonthTable(report, &month.owner, month.tables->monthOrders, month.tables->settings);
    size_t pages = 0;
    for (auto _ : state)
        pages = report.QuickRep1->buildPages().pages.size();
    state.counters["pages"] = double(pages);
}
BENCHMARK(monthTable1000)->Unit(benchmark::kMillisecond);

void statement100(benchmark::State &state)
{
    Month month(100);
    ExpenseStatementReport report;
    buildExpenseStatement(report, &month.owner, month.tables->statementOrders, month.tables->settings,
                          month.tables->workers);
    for (auto _ : state)
        benchmark::DoNotOptimize(report.QuickRep1->buildPages());
}
BENCHMARK(statement100)->Unit(benchmark::kMillisecond);

void statementLongestPaint(benchmark::State &state)
{
    // The folder starts with only its tables made. LongestValues::fill puts the longest values in
    // after the report is built, and pages are built once after that, so only painting is timed.
    QTemporaryDir dir;
    DataFolder::create(dir.path() + QStringLiteral("/DATA"));
    ReportTables tables(dir.path() + QStringLiteral("/DATA"));
    QObject owner;
    ExpenseStatementReport report;
    buildExpenseStatement(report, &owner, tables.statementOrders, tables.settings, tables.workers);
    LongestValues::fill(tables, QString::fromUtf8("جانفي"));
    report.QRLabel62->Caption = LongestValues::words(108);
    const QRPages pages = report.QuickRep1->buildPages();
    const double pixelsPerMm = 4; // a 1680 x 1188 preview
    // 420 x 297 are the millimetres of a landscape A3 page.
    QImage image(qRound(420 * pixelsPerMm), qRound(297 * pixelsPerMm), QImage::Format_RGB32);
    for (auto _ : state) {
        // Cleared on each iteration, so every frame paints onto white as a fresh preview would.
        image.fill(Qt::white);
        // A painter is made and ended on each iteration, so each frame's painting finishes within
        // its timing.
        QPainter painter(&image);
        QRPainter::paintPage(painter, pages.pages[0], pixelsPerMm);
    }
}
BENCHMARK(statementLongestPaint)->Unit(benchmark::kMillisecond);

} // namespace

// QGuiApplication is enough here, since these benchmarks paint into images and create no widgets.
int main(int argc, char **argv) { return runOffscreenBenchmarks<QGuiApplication>(argc, argv); }
