// Writing every number from 1 to 10,000,000 in words once; reports the time per call.

#include "stringtool/StringTool.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint32 Last = 10'000'000;

// Each iteration makes ten million calls, so per-call figures are derived from the totals.
void numberToWordsOneToTenMillion(benchmark::State &state)
{
    qint64 characters = 0;
    for (auto _ : state) {
        for (qint32 n = 1; n <= Last; ++n) {
            const QString words = StringTool::NumberToWords(n);
            // Summing the lengths gives chars_per_call and keeps the loop's results in use.
            characters += words.size();
            benchmark::DoNotOptimize(words.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * Last);
    // The value counts calls; kIsRate divides it by elapsed seconds, and kInvert turns that into
    // time per call.
    state.counters["ns_per_call"] = benchmark::Counter(
        double(state.iterations()) * Last, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["chars_per_call"] = double(characters) / (double(state.iterations()) * Last);
}

} // namespace

BENCHMARK(numberToWordsOneToTenMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
