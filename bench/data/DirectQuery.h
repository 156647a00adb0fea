#pragma once
// The floor the program's reads of a worker's orders are measured against: the same
// indexed query made directly through SQLite's C API, every column read, converting only
// the total to money.

#include "data/Money.h"

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

class DirectQuery
{
public:
    // On the orders file of `folder`.
    explicit DirectQuery(const QString &folder);
    ~DirectQuery();
    DirectQuery(const DirectQuery &) = delete;
    DirectQuery &operator=(const DirectQuery &) = delete;

    // The sum of the worker's order totals; `rows` counts the orders read.
    Money run(int worker, std::int64_t *rows = nullptr);

private:
    sqlite3 *db_ = nullptr;
    sqlite3_stmt *query_ = nullptr;
};
