#pragma once
// The benchmarks' data folders, made once and kept in the user's cache folder
// ($XDG_CACHE_HOME/korvat-bench, else ~/.cache/korvat-bench, or $KORVAT_BENCH_CACHE), which
// must be the user's own and writable by nobody else: 10,000 workers with 1,000,000 (or
// 10,000,000) mission orders.
//
// A folder's name carries a hash of the eight tables' description and of the data that
// fills it, so a change of either makes a new folder instead of reusing a stale one.
// A folder is filled under another name and renamed into place when complete, with a
// lock held meanwhile: two benchmark runs started together make it once, and neither
// ever sees it half made.

#include <QString>

namespace BenchFolder {

constexpr int kWorkers = 10000;
constexpr int kOrders = 1000000;
constexpr int kManyOrders = 10000000;

// The folder of kWorkers workers and `orders` orders, made when missing.
QString ensure(int orders = kOrders);

// The key of the current description and filling, as the folders' names carry it.
QString schemaKey();

} // namespace BenchFolder
