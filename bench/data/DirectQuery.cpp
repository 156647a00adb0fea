/*
 * Holds two read-only SQLite connections, one to the orders file and one to the workers file, each
 * with one statement prepared in the constructor. run and workerNames bind, step and reset that
 * statement, so every call starts clean. run reads each column of every matching order and sums
 * the last column as money, and column gives a field's place among the texts that run keeps. The
 * destructor finalizes each statement before closing its connection.
 */
#include "bench/data/DirectQuery.h"

#include "data/SqlStatement.h"
#include "data/TableFile.h"
#include "tools/datafolder/Tables.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

DirectQuery::DirectQuery(const QString &folder)
{
    sqlite3_open_v2((folder + "/ordre_mission.DB").toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
    // rowid comes first, so the k-th described field is column k + 1, which column() relies on.
    QString columns = QStringLiteral("rowid");
    for (const TableSchema::FieldSpec &f : DataFolder::findTable("ordre_mission.DB")->fields)
        columns += u',' + quoteIdentifier(QString::fromLatin1(f.name));
    // Rows come in rowid order within the worker.
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE \"Num_emplo\" IS ?1 ORDER BY \"Num_emplo\", rowid")
                               .arg(columns, quoteIdentifier(QString::fromLatin1(TableFile::kTableName)))
                               .toUtf8();
    sqlite3_prepare_v2(db_, sql.constData(), -1, &query_, nullptr);
    sqlite3_open_v2((folder + "/emp.db").toUtf8().constData(), &workersDb_, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray names = QStringLiteral("SELECT \"Nom_prenom\", \"Prenom\" FROM %1 WHERE rowid = ?1")
                                 .arg(quoteIdentifier(QString::fromLatin1(TableFile::kTableName)))
                                 .toUtf8();
    sqlite3_prepare_v2(workersDb_, names.constData(), -1, &names_, nullptr);
}

DirectQuery::~DirectQuery()
{
    sqlite3_finalize(names_);
    sqlite3_close(workersDb_);
    sqlite3_finalize(query_);
    sqlite3_close(db_);
}

QStringList DirectQuery::workerNames(int worker)
{
    // The worker number is used as the rowid in emp.db. With no row the list stays empty;
    // otherwise it holds Nom_prenom then Prenom.
    sqlite3_bind_int64(names_, 1, worker);
    QStringList names;
    if (sqlite3_step(names_) == SQLITE_ROW)
        for (int c = 0; c < 2; ++c)
            names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(names_, c)),
                                       sqlite3_column_bytes(names_, c));
    sqlite3_reset(names_);
    return names;
}

int DirectQuery::column(const char *fieldName)
{
    const auto &fields = DataFolder::findTable("ordre_mission.DB")->fields;
    // The first described field gives 1 and the fifth gives 5; a name not found gives -1.
    for (size_t i = 0; i < fields.size(); ++i)
        if (qstrcmp(fields[i].name, fieldName) == 0)
            return int(i) + 1; // after the row id
    return -1;
}

Money DirectQuery::run(int worker, std::int64_t *rows, std::vector<QStringList> *kept, int keep)
{
    // Bound as a double, matching how the filling stored Num_emplo.
    sqlite3_bind_double(query_, 1, double(worker));
    const int columnCount = sqlite3_column_count(query_);
    Money sum;
    if (kept)
        kept->clear();
    while (sqlite3_step(query_) == SQLITE_ROW) {
        // Only the first keep rows become texts; with keep 0 nothing is kept, though kept is still
        // cleared.
        if (kept && int(kept->size()) < keep) {
            QStringList &texts = kept->emplace_back();
            for (int c = 0; c < columnCount; ++c)
                texts << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query_, c)),
                                           sqlite3_column_bytes(query_, c));
        }
        // Each column is read by its stored type, so the baseline pays for every value.
        for (int c = 0; c < columnCount; ++c) {
            switch (sqlite3_column_type(query_, c)) {
            case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(query_, c)); break;
            case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(query_, c)); break;
            case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(query_, c)); break;
            default: break;
            }
        }
        // The last selected column is taken as the total for the sum.
        sum += Money::fromDouble(sqlite3_column_double(query_, columnCount - 1));
        if (rows)
            ++*rows;
    }
    sqlite3_reset(query_);
    return sum;
}
