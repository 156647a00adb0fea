#pragma once
// The benchmark's data folder: 10,000 workers and 1,000,000 mission orders, made once
// and kept under /tmp.

#include <QString>

namespace BenchFolder {

constexpr int kWorkers = 10000;
constexpr int kOrders = 1000000;

// The folder, made when missing (one transaction per file, one prepared statement).
QString ensure();

} // namespace BenchFolder
