#pragma once
// The floor the program's reads of a worker's orders are measured against: the same
// indexed query made directly through SQLite's C API, every column read, converting only
// the total to money; and the worker's names read by key.

#include "data/Money.h"

#include <QString>
#include <QStringList>

#include <vector>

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

    // The sum of the worker's order totals; `rows` counts the orders read. With `kept`,
    // the first `keep` orders are kept there as texts, one a column (see column()).
    Money run(int worker, std::int64_t *rows = nullptr, std::vector<QStringList> *kept = nullptr, int keep = 0);

    // Where a field of the orders stands among a kept order's texts.
    static int column(const char *fieldName);

    // The worker's name and surname, found by its number in the workers file.
    QStringList workerNames(int worker);

private:
    sqlite3 *db_ = nullptr;
    sqlite3_stmt *query_ = nullptr;
    sqlite3 *workersDb_ = nullptr;
    sqlite3_stmt *names_ = nullptr;
};
