// Moving the main window's workers to another worker, through the forms as the program
// creates them (the main window, both report forms and every control bound to the
// workers and their orders), on 10,000 workers and 1,000,000 orders; against the same
// indexed query made directly through SQLite. Each iteration does one of each on the same
// worker, so both see the same caches; the median of the per-iteration ratios is printed.
#include "app/Application.h"
#include "application/Startup.h"
#include "application/Unit1.h"
#include "bench/data/BenchFolder.h"
#include "bench/data/BenchPlace.h"
#include "bench/data/DirectQuery.h"
#include "data/TTable.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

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

// The move as the workers list makes it, then the orders the main window shows (from the
// first, where the move leaves them), read through their field.
Money switchWorker(int worker)
{
    Form1->Table2->setRecNo(worker);
    Money sum;
    TTable *orders = Form1->Table3;
    for (; !orders->Eof(); orders->Next())
        sum += Form1->Table3Total->AsCurrency();
    return sum;
}

void workerSwitchThroughTheForms(benchmark::State &state)
{
    const QString folder = BenchFolder::ensure(BenchFolder::kOrders);
    BenchPlace place(folder, QStringLiteral(KORVAT_BUILT_SKINS));
    place.enter();
    TApplication application;
    Application->Initialize();
    createForms();
    Form1->Show();
    QApplication::processEvents();
    DirectQuery direct(folder);

    std::vector<double> forms;
    std::vector<double> queries;
    std::vector<double> ratios;
    std::int64_t step = 0;
    for (auto _ : state) {
        // Each goes first every other time, so neither always finds the other's pages read.
        const bool formsFirst = step % 2 == 0;
        const int worker = workerAt(step++);
        Money viaForms;
        Money viaQuery;
        Clock::duration formsTime{};
        Clock::duration queryTime{};
        for (int turn = 0; turn < 2; ++turn) {
            const Clock::time_point start = Clock::now();
            if ((turn == 0) == formsFirst) {
                viaForms = switchWorker(worker);
                formsTime = Clock::now() - start;
            } else {
                viaQuery = direct.run(worker);
                queryTime = Clock::now() - start;
            }
        }
        if (viaForms != viaQuery)
            state.SkipWithError("the forms and the query disagree");
        forms.push_back(microseconds(formsTime));
        queries.push_back(microseconds(queryTime));
        ratios.push_back(forms.back() / queries.back());
    }
    state.counters["forms_us"] = median(forms);
    state.counters["query_us"] = median(queries);
    state.counters["ratio"] = median(ratios);
    state.SetLabel(QStringLiteral("median ratio %1 (goal <= %2)").arg(median(ratios), 0, 'f', 2).arg(kGoal).toStdString());
}

BENCHMARK(workerSwitchThroughTheForms)->Unit(benchmark::kMicrosecond)->MinTime(3);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", KORVAT_FONTCONFIG_FILE, 0);
    QApplication platform(argc, argv);
    initPlatform();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
