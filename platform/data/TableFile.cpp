#include "data/TableFile.h"

#include "data/EDatabaseError.h"
#include "data/SqlStatement.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

QString table() { return quoteIdentifier(QString::fromLatin1(TableFile::kTableName)); }

QString columnList(const std::vector<QString> &columns)
{
    QString list = QStringLiteral("rowid");
    for (const QString &column : columns)
        list += u',' + quoteIdentifier(column);
    return list;
}

Record recordOf(SqlStatement &statement, size_t columns)
{
    Record record;
    record.key = statement.columnInt(0);
    record.values.reserve(columns);
    for (size_t i = 0; i < columns; ++i)
        record.values.push_back(statement.stored(int(i) + 1));
    return record;
}

} // namespace

TableFile::TableFile(sqlite3 *db, const QString &path, const QString &fileName)
    : db_(db), path_(path), health_{fileName, false}
{
}

TableFile::~TableFile()
{
    // Damage found in this run outlives the file object: a later opening refuses writes too.
    if (health_.damaged)
        damagedFiles().insert(path_);
    statements_.clear();
    sqlite3_close_v2(db_);
    for (auto it = openFiles().begin(); it != openFiles().end();) {
        if (it->second.expired())
            it = openFiles().erase(it);
        else
            ++it;
    }
}

std::shared_ptr<TableFile> TableFile::find(const QString &path)
{
    const auto it = openFiles().find(path);
    return it == openFiles().end() ? nullptr : it->second.lock();
}

void TableFile::refuseWhenDamaged() const
{
    if (health_.damaged)
        throw EDatabaseError(QStringLiteral("'%1' is damaged: nothing more is written to it").arg(health_.fileName));
}

void TableFile::exec(const char *sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throwSqliteError(db_, &health_);
}

SqlStatement &TableFile::statement(const QString &sql)
{
    auto &slot = statements_[sql];
    if (!slot)
        slot = std::make_unique<SqlStatement>(db_, sql, &health_);
    return *slot;
}

// BEGIN IMMEDIATE takes the write lock at once, so two programs never interleave.
template <typename Work> auto TableFile::transaction(Work work)
{
    refuseWhenDamaged();
    exec("BEGIN IMMEDIATE");
    try {
        auto result = work();
        exec("COMMIT");
        return result;
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

const TableFile::Column *TableFile::findColumn(const QString &name) const
{
    for (const Column &column : columns_)
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

std::optional<QString> TableFile::indexFirstColumn(const QString &indexName)
{
    StatementUse owner(statement(QStringLiteral(
        "SELECT 1 FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?1 AND name = ?2 COLLATE NOCASE")));
    owner->bind(1, QString::fromLatin1(kTableName));
    owner->bind(2, indexName);
    if (!owner->step())
        return std::nullopt;
    StatementUse info(statement(QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno")));
    info->bind(1, indexName);
    if (!info->step())
        return std::nullopt;
    return info->columnText(0);
}

SqlStatement &TableFile::viewQuery(const std::vector<QString> &columns, const QString &orderColumn, bool ranged)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columnList(columns), table());
    if (ranged)
        sql += QStringLiteral(" WHERE %1 IS ?1").arg(quoteIdentifier(orderColumn));
    sql += QStringLiteral(" ORDER BY ");
    if (!orderColumn.isEmpty())
        sql += quoteIdentifier(orderColumn) + u',';
    sql += QStringLiteral("rowid");
    return statement(sql);
}

std::vector<Record> TableFile::select(SqlStatement &query, size_t columns, const std::optional<QVariant> &range)
{
    StatementUse use(query);
    if (range)
        use->bind(1, *range);
    std::vector<Record> records;
    while (use->step())
        records.push_back(recordOf(query, columns));
    return records;
}

std::optional<Record> TableFile::read(qint64 key, const std::vector<QString> &columns)
{
    StatementUse query(statement(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(columnList(columns), table())));
    query->bind(1, key);
    if (!query->step())
        return std::nullopt;
    return recordOf(*query.operator->(), columns.size());
}

Record TableFile::insert(const std::vector<QString> &columns, const std::vector<StoredValue> &values)
{
    // The autoincrement key is left to the file; every other column takes its value.
    QString names;
    QString places;
    std::vector<const StoredValue *> bound;
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column *column = findColumn(columns[i]);
        if (column == nullptr || column->type.type != TFieldType::ftAutoInc) {
            names += (names.isEmpty() ? QString() : QStringLiteral(",")) + quoteIdentifier(columns[i]);
            places += (places.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?")) + QString::number(bound.size() + 1);
            bound.push_back(&values[i]);
        }
    }
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table())
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table(), names, places);
    return transaction([&] {
        StatementUse query(statement(sql));
        for (size_t i = 0; i < bound.size(); ++i)
            query->bind(int(i) + 1, *bound[i]);
        query->step();
        return *read(sqlite3_last_insert_rowid(db_), columns);
    });
}

Record TableFile::update(const std::vector<QString> &columns, const Record &original, const Record &changed)
{
    // The WHERE clause holds the values as this program read them: a record that another
    // program changed meanwhile matches nothing and is not overwritten.
    QString sets;
    QString same;
    const int n = int(columns.size());
    for (int i = 0; i < n; ++i) {
        const QString name = quoteIdentifier(columns[size_t(i)]);
        sets += (i ? QStringLiteral(",") : QString()) + QStringLiteral("%1 = ?%2").arg(name).arg(i + 2);
        same += QStringLiteral(" AND %1 IS ?%2").arg(name).arg(n + i + 2);
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?1%3").arg(table(), sets, same);
    return transaction([&] {
        StatementUse query(statement(sql));
        query->bind(1, original.key);
        for (int i = 0; i < n; ++i) {
            query->bind(i + 2, changed.values[size_t(i)]);
            query->bind(n + i + 2, original.values[size_t(i)]);
        }
        query->step();
        if (sqlite3_changes(db_) == 0) {
            if (read(original.key, columns))
                throw EDatabaseError(QStringLiteral("Record changed by another user"));
            throw EDatabaseError(QStringLiteral("Record deleted by another user"));
        }
        return *read(original.key, columns);
    });
}

void TableFile::remove(const std::vector<qint64> &keys)
{
    transaction([&] {
        for (const qint64 key : keys) {
            StatementUse query(statement(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(table())));
            query->bind(1, key);
            query->step();
        }
        return 0;
    });
}

void TableFile::empty()
{
    transaction([&] {
        StatementUse query(statement(QStringLiteral("DELETE FROM %1").arg(table())));
        query->step();
        return 0;
    });
}

void TableFile::attach(TTable *table)
{
    if (std::find(tables_.begin(), tables_.end(), table) == tables_.end())
        tables_.push_back(table);
}

void TableFile::detach(TTable *table) { std::erase(tables_, table); }
