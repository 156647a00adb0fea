// Moving the workers table to another worker and reading its orders through the detail
// view, against the same indexed query made directly through SQLite; and opening the
// eight tables of a data folder of 1,000,000 orders.
#include "bench/data/BenchFolder.h"
#include "bench/data/DirectQuery.h"
#include "data/TDataSource.h"
#include "data/TTable.h"
#include "data/TableFile.h"
#include "tools/datafolder/Tables.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// Builds a TTable over one file of folder, parented to owner so it is freed with it, with fields
// declared from that file's description. The result of findTable is dereferenced, so fileName must
// name a described table. The index, master source and master fields stay empty unless the caller
// passes them for a detail table.
TTable *makeTable(QObject *owner, const QString &folder, const char *fileName, const QString &index = {},
                  TDataSource *master = nullptr, const QString &masterField = {})
{
    auto *table = new TTable(owner);
    table->setObjectName(QString::fromLatin1(fileName));
    table->setDatabaseName(folder);
    table->setTableName(QString::fromLatin1(fileName));
    table->setIndexName(index);
    table->setMasterSource(master);
    table->setMasterFields(masterField);
    TableSchema::declareFields(table, *DataFolder::findTable(QString::fromLatin1(fileName)));
    return table;
}

// The worker to move to at step i: jumps over the whole table.
int workerAt(std::int64_t i) { return int((i * 7919) % BenchFolder::kWorkers) + 1; }

// Each iteration moves the workers table to another record and then sums Total over the orders
// table, which is linked to the workers through workerSource by Num on the num empl index, until
// Eof.
void BM_DetailViewMove(benchmark::State &state)
{
    const QString folder = BenchFolder::ensure();
    QObject owner;
    TTable *workers = makeTable(&owner, folder, "emp.db");
    auto *workerSource = new TDataSource(&owner);
    workerSource->setDataSet(workers);
    TTable *orders = makeTable(&owner, folder, "ordre_mission.DB", "num empl", workerSource, "Num");
    workers->Open();
    orders->Open();
    // The field is looked up once, outside the timed loop.
    TField *total = orders->FieldByName("Total");
    std::int64_t step = 0;
    std::int64_t rows = 0;
    for (auto _ : state) {
        // workerAt steps by 7919 modulo kWorkers, so successive moves land far apart: steps 0, 1
        // and 2 give workers 1, 7920 and 5839.
        workers->setRecNo(workerAt(step++));
        Money sum;
        for (; !orders->Eof(); orders->Next()) {
            sum += total->AsCurrency();
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    // Average orders read per move; with the default folder of 100 orders per worker this shows
    // 100.
    state.counters["orders/move"] = double(rows) / double(state.iterations());
}

// The baseline reads every column with the plain C API.
void BM_DirectQuery(benchmark::State &state)
{
    // Same folder and same worker sequence as BM_DetailViewMove, so both read the same orders at
    // each step.
    DirectQuery direct(BenchFolder::ensure());
    std::int64_t step = 0;
    std::int64_t rows = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(direct.run(workerAt(step++), &rows));
    state.counters["orders/move"] = double(rows) / double(state.iterations());
}

void BM_OpenEightTables(benchmark::State &state)
{
    const QString folder = BenchFolder::ensure();
    for (auto _ : state) {
        // The owner lives inside the loop, so every table and source is destroyed at the end of
        // each iteration, and each timing covers making as well as opening.
        QObject owner;
        auto sourceOf = [&](TTable *t) {
            auto *s = new TDataSource(&owner);
            s->setDataSet(t);
            return s;
        };
        TTable *ps = makeTable(&owner, folder, "ps.DB");
        TTable *soci = makeTable(&owner, folder, "soci.db");
        TTable *emp = makeTable(&owner, folder, "emp.db");
        // The orders table is linked to emp by Num, and the chain 1silk.db, 2cho.DB, 3slk.DB,
        // 4rotb.DB links each table to the one before it by N.
        TTable *orders = makeTable(&owner, folder, "ordre_mission.DB", "num empl", sourceOf(emp), "Num");
        TTable *corps = makeTable(&owner, folder, "1silk.db");
        TTable *branches = makeTable(&owner, folder, "2cho.DB", "n_slk", sourceOf(corps), "N");
        TTable *slk = makeTable(&owner, folder, "3slk.DB", "n_ch", sourceOf(branches), "N");
        TTable *grades = makeTable(&owner, folder, "4rotb.DB", "n_slk", sourceOf(slk), "N");
        // Opened in list order, which puts each master before the detail tables that follow it.
        for (TTable *t : {ps, soci, emp, orders, corps, branches, slk, grades})
            t->Open();
        benchmark::DoNotOptimize(orders->RecordCount());
    }
}

BENCHMARK(BM_DetailViewMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenEightTables)->Unit(benchmark::kMillisecond);

// Prints the two move figures side by side and their ratio after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Keeps each benchmark's real time per iteration, in its registered unit, under its name;
    // aggregate runs such as means are not kept.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                perIteration_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Looked up by registered name, so a filter that runs only one of the two leaves the ratio
        // unprinted.
        const auto view = perIteration_.find("BM_DetailViewMove");
        const auto direct = perIteration_.find("BM_DirectQuery");
        if (view != perIteration_.end() && direct != perIteration_.end())
            std::printf("detail view move: %.1f us, direct indexed query: %.1f us, ratio %.2f (target <= 1.5)\n",
                        view->second, direct->second, view->second / direct->second);
    }

private:
    std::map<std::string, double> perIteration_;
};

} // namespace

int main(int argc, char **argv)
{
    // Made before any benchmark runs, for the Qt objects the benchmarks create.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
