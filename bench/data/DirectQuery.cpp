#include "bench/data/DirectQuery.h"

#include "data/SqlStatement.h"
#include "data/TableFile.h"
#include "tools/datafolder/Tables.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

DirectQuery::DirectQuery(const QString &folder)
{
    sqlite3_open_v2((folder + "/ordre_mission.DB").toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
    QString columns = QStringLiteral("rowid");
    for (const TableSchema::FieldSpec &f : DataFolder::findTable("ordre_mission.DB")->fields)
        columns += u',' + quoteIdentifier(QString::fromLatin1(f.name));
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE \"Num_emplo\" IS ?1 ORDER BY \"Num_emplo\", rowid")
                               .arg(columns, quoteIdentifier(QString::fromLatin1(TableFile::kTableName)))
                               .toUtf8();
    sqlite3_prepare_v2(db_, sql.constData(), -1, &query_, nullptr);
}

DirectQuery::~DirectQuery()
{
    sqlite3_finalize(query_);
    sqlite3_close(db_);
}

Money DirectQuery::run(int worker, std::int64_t *rows)
{
    sqlite3_bind_double(query_, 1, double(worker));
    const int columnCount = sqlite3_column_count(query_);
    Money sum;
    while (sqlite3_step(query_) == SQLITE_ROW) {
        for (int c = 0; c < columnCount; ++c) {
            switch (sqlite3_column_type(query_, c)) {
            case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(query_, c)); break;
            case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(query_, c)); break;
            case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(query_, c)); break;
            default: break;
            }
        }
        sum += Money::fromDouble(sqlite3_column_double(query_, columnCount - 1));
        if (rows)
            ++*rows;
    }
    sqlite3_reset(query_);
    return sum;
}
