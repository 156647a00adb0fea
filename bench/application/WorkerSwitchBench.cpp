// Moving the main window's workers to another worker as the operator does it, on 10,000
// workers and 1,000,000 orders, against the same indexed query made directly through
// SQLite.
//
// The program is built as it starts (all ten forms, the report forms' views of the orders
// following the workers too), its main window shown on the expenses panel, the panel the
// operator looks at while switching: the order list DBGrid4, the details strip and the
// worker's name and surname on the button panel; the workers grid and the entry panel
// are hidden there, and the report forms are not shown. The worker is moved as the workers
// grid moves it (its table's cursor set to the worker's row). Two figures per worker:
//
//  - switch: from the move until every visible control holds what it shows for the new
//    worker (the data layer has read the worker's orders, the list took their count and
//    current row, the texts their values); against the direct query, which steps through
//    the same orders and reads every column.
//  - switch drawn: the same, then the window drawn as the next frame draws it (the
//    posted events processed: the order list paints the rows in sight, reading their
//    cells, and the texts that changed paint); against the direct query that keeps the
//    rows in sight as text, reads the worker's names by key and draws those texts with
//    a bare QPainter in the same places, fonts and alignments on an image of the window.
//
// Each iteration makes both of a pair on the same worker, in turn first, so that neither
// always finds the other's pages read; the medians of the per-iteration ratios are
// printed (goal: at most 1.5 for both).
#include "app/Application.h"
#include "application/Startup.h"
#include "application/Unit1.h"
#include "bench/application/ProgramBenchMain.h"
#include "bench/data/BenchFolder.h"
#include "bench/data/BenchPlace.h"
#include "bench/data/DirectQuery.h"
#include "data/TField.h"
#include "data/TTable.h"
#include "dbcontrols/TDBGrid.h"
#include "dbcontrols/TDBText.h"
#include "skin/TsSpeedButton.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoal = 1.5;

// The worker to move to at step i: jumps over the whole table.
int workerAt(std::int64_t i) { return int((i * 7919) % BenchFolder::kWorkers) + 1; }

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The texts the switch changes on screen, where they stand in the window, and how they
// are drawn: the order list's cells of the rows in sight, the details strip, the names.
class ShownTexts
{
public:
    ShownTexts()
    {
        TDBGrid *grid = Form1->DBGrid4;
        const QPoint gridAt = grid->viewport()->mapTo(Form1, QPoint());
        for (int row = 0; row < rowsInSight(); ++row) {
            for (int c = 0; c < int(grid->Columns().size()); ++c) {
                const TColumn &column = grid->Columns()[size_t(c)];
                if (const QRect cell = grid->CellRect(row, c); !cell.isEmpty())
                    cells_.push_back({row, DirectQuery::column(qPrintable(column.FieldName)), cell.translated(gridAt),
                                      grid->font(), column.Alignment, column.Color});
            }
        }
        for (TDBText *text : {Form1->DBText6, Form1->DBText7, Form1->DBText8, Form1->DBText9, Form1->DBText10,
                              Form1->DBText11, Form1->DBText15, Form1->DBText16, Form1->DBText17, Form1->DBText12})
            details_.push_back(placeOf(text, DirectQuery::column(qPrintable(text->DataField()))));
        for (TDBText *text : {Form1->DBText18, Form1->DBText13})
            names_.push_back(placeOf(text, int(names_.size())));
        frame_ = QImage(Form1->size(), QImage::Format_ARGB32_Premultiplied);
    }

    int rowsInSight() const { return Form1->DBGrid4->VisibleRowCount() + 1; }

    // Draws what a switch changes: `orders` the rows in sight, `names` the worker's names.
    void draw(const std::vector<QStringList> &orders, const QStringList &names)
    {
        QPainter painter(&frame_);
        painter.setLayoutDirection(Qt::RightToLeft);
        for (const Cell &cell : cells_) {
            if (cell.row >= int(orders.size()))
                break;
            painter.fillRect(cell.place, cell.background);
            drawText(painter, cell, orders[size_t(cell.row)][cell.column]);
        }
        for (const Cell &detail : details_) {
            painter.fillRect(detail.place, detail.background);
            drawText(painter, detail, orders.empty() ? QString() : orders.front()[detail.column]);
        }
        for (const Cell &name : names_) {
            painter.fillRect(name.place, name.background);
            drawText(painter, name, names.value(name.column));
        }
        benchmark::DoNotOptimize(frame_.constBits());
    }

private:
    struct Cell
    {
        int row;
        int column;          // among a kept order's texts, or a name's index
        QRect place;         // in the window
        QFont font;
        Qt::Alignment alignment;
        QColor background;
    };

    static Cell placeOf(TDBText *text, int column)
    {
        return {0, column, QRect(text->mapTo(Form1, QPoint()), text->size()), text->font(), text->alignment(), Qt::white};
    }

    static void drawText(QPainter &painter, const Cell &cell, const QString &text)
    {
        painter.setFont(cell.font);
        painter.drawText(cell.place,
                         int(QStyle::visualAlignment(Qt::RightToLeft, cell.alignment) | Qt::AlignVCenter),
                         text);
    }

    std::vector<Cell> cells_;
    std::vector<Cell> details_;
    std::vector<Cell> names_;
    QImage frame_;
};

// The program as it starts, its main window shown on the expenses panel.
class Program
{
public:
    explicit Program(const QString &folder) : place_(folder, QStringLiteral(KORVAT_BUILT_SKINS))
    {
        place_.enter();
        application_.Initialize();
        createForms();
        Form1->Show();
        Form1->sSpeedButton1->click();
        QApplication::processEvents();
    }

private:
    BenchPlace place_;
    TApplication application_;
};

struct Times
{
    std::vector<double> forms, query, formsDrawn, queryDrawn;
    std::vector<double> ratio, ratioDrawn;
};

void workerSwitchOnTheExpensesPanel(benchmark::State &state)
{
    const QString folder = BenchFolder::ensure(BenchFolder::kOrders);
    Program program(folder);
    DirectQuery direct(folder);
    ShownTexts shown;
    std::vector<QStringList> kept;
    Times times;
    std::int64_t step = 0;
    for (auto _ : state) {
        const bool formsFirst = step % 2 == 0;
        const int worker = workerAt(step++);
        Clock::duration forms{}, formsDrawn{}, query{}, queryDrawn{};
        std::int64_t rows = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == formsFirst) {
                const Clock::time_point start = Clock::now();
                Form1->Table2->setRecNo(worker);
                forms = Clock::now() - start;
                QCoreApplication::sendPostedEvents();
                formsDrawn = Clock::now() - start;
            } else {
                Clock::time_point start = Clock::now();
                direct.run(worker, &rows);
                query = Clock::now() - start;
                start = Clock::now();
                direct.run(worker, nullptr, &kept, shown.rowsInSight());
                shown.draw(kept, direct.workerNames(worker));
                queryDrawn = Clock::now() - start;
            }
        }
        if (Form1->Table2Num->AsInteger() != worker || Form1->Table3->RecordCount() != rows)
            state.SkipWithError("the forms and the query disagree");
        times.forms.push_back(microseconds(forms));
        times.query.push_back(microseconds(query));
        times.formsDrawn.push_back(microseconds(formsDrawn));
        times.queryDrawn.push_back(microseconds(queryDrawn));
        times.ratio.push_back(times.forms.back() / times.query.back());
        times.ratioDrawn.push_back(times.formsDrawn.back() / times.queryDrawn.back());
    }
    state.counters["switch_us"] = median(times.forms);
    state.counters["query_us"] = median(times.query);
    state.counters["drawn_us"] = median(times.formsDrawn);
    state.counters["query_drawn_us"] = median(times.queryDrawn);
    state.counters["ratio"] = median(times.ratio);
    state.counters["ratio_drawn"] = median(times.ratioDrawn);
    state.SetLabel(QStringLiteral("median ratios: switch %1, drawn %2 (goal <= %3)")
                       .arg(median(times.ratio), 0, 'f', 2)
                       .arg(median(times.ratioDrawn), 0, 'f', 2)
                       .arg(kGoal)
                       .toStdString());
}

BENCHMARK(workerSwitchOnTheExpensesPanel)->Unit(benchmark::kMicrosecond)->MinTime(3);

} // namespace

int main(int argc, char **argv) { return runProgramBenchmarks(argc, argv); }
