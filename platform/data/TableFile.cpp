/*
 * Keeps one SQLite connection to a table file. Statements are prepared once per SQL text and
 * cached. Views and single records are read by rowid, and inserts, updates, deletes and emptying
 * each run in one BEGIN IMMEDIATE transaction. Updates and deletes match a record only as it was
 * read, by its key and every column compared with IS; a write that matches nothing reads the
 * record again to tell why. After an insert or update the record is read back and must hold what
 * was written. When a ROLLBACK fails the connection is closed, and every later call through
 * connection() raises; a damaged flag in the health record, which statements and the error path
 * receive, refuses later transactions.
 */
#include "data/TableFile.h"

#include "data/EDatabaseError.h"
#include "data/SqlStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace {

// The file's single table name, quoted for SQL.
QString table() { return quoteIdentifier(QString::fromLatin1(TableFile::kTableName)); }

QString columnList(const std::vector<QString> &columns)
{
    // rowid comes first, so recordOf takes the key from column 0 and the values from column 1 on.
    QString list = QStringLiteral("rowid");
    for (const QString &column : columns)
        list += u',' + quoteIdentifier(column);
    return list;
}

// The condition that holds a record exactly as this program read it: its key at ?first,
// then each column's value.
QString unchangedSince(const std::vector<QString> &columns, int first)
{
    // IS rather than = lets a NULL read value match a NULL stored value. Example: columns a, b
    // with first 1 give " WHERE rowid = ?1 AND a IS ?2 AND b IS ?3".
    QString where = QStringLiteral(" WHERE rowid = ?%1").arg(first);
    for (size_t i = 0; i < columns.size(); ++i)
        where += QStringLiteral(" AND %1 IS ?%2").arg(quoteIdentifier(columns[i])).arg(first + 1 + int(i));
    return where;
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
    statements_.clear();
    // After closeConnection, db_ is null, and sqlite3_close_v2 on a null handle does nothing.
    sqlite3_close_v2(db_);
    forget();
}

void TableFile::refuseWhenDamaged() const
{
    if (health_.damaged)
        throw EDatabaseError(QStringLiteral("'%1' is damaged: nothing more is written to it").arg(health_.fileName));
}

sqlite3 *TableFile::connection() const
{
    // Null only after closeConnection; from then on every statement, exec and select through this
    // file raises until the program restarts.
    if (db_ == nullptr)
        throw EDatabaseError(
            QStringLiteral("'%1' was closed after a change that could not be undone; start the program again")
                .arg(health_.fileName));
    return db_;
}

void TableFile::exec(const char *sql)
{
    sqlite3 *db = connection();
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throwSqliteError(db, &health_);
}

SqlStatement &TableFile::statement(const QString &sql)
{
    sqlite3 *db = connection();
    // The cache is keyed by the SQL text, so remove's loop and repeated reads reuse one prepared
    // statement.
    auto &slot = statements_[sql];
    if (!slot)
        slot = std::make_unique<SqlStatement>(db, sql, &health_);
    return *slot;
}

// BEGIN IMMEDIATE takes the write lock at once, so two programs never interleave.
template <typename Work> auto TableFile::transaction(Work work)
{
    // A damaged file refuses before the write lock is taken.
    refuseWhenDamaged();
    exec("BEGIN IMMEDIATE");
    try {
        // A failing COMMIT also lands in the handlers below and is rolled back.
        auto result = work();
        exec("COMMIT");
        return result;
    } catch (const std::exception &error) {
        // When ROLLBACK itself fails, rollback throws its own error naming both failures, and that
        // error replaces the original one.
        rollback(error.what());
        throw;
    } catch (...) {
        rollback("the change failed");
        throw;
    }
}

// A connection left inside a transaction would keep the file locked and could later commit
// half a change: when ROLLBACK fails, closing the connection undoes the change (at once, or
// as the next opening of the file recovers its journal).
void TableFile::rollback(const char *cause)
{
    if (sqlite3_get_autocommit(db_) != 0) // the engine has rolled back already
        return;
    if (sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    // The message is read before the handle is closed.
    const QString failure = sqliteMessage(db_);
    closeConnection();
    throw EDatabaseError(QStringLiteral("%1; undoing the change failed (%2), so '%3' is closed until the program "
                                        "starts again")
                             .arg(QString::fromUtf8(cause), failure, health_.fileName));
}

// The statements stay (the tables hold them) but let go of the connection, so it really closes.
void TableFile::closeConnection()
{
    for (auto &entry : statements_)
        entry.second->finalize();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

EDatabaseError TableFile::misbehaves(const QString &what) const
{
    return EDatabaseError(
        QStringLiteral("'%1' does not behave as a table file: %2; nothing was changed").arg(health_.fileName, what));
}

void TableFile::bindRecord(SqlStatement &query, const Record &record, int first)
{
    // The key binds at `first` and the values after it, matching the numbering unchangedSince
    // uses.
    query.bind(first, record.key);
    for (size_t i = 0; i < record.values.size(); ++i)
        query.bind(first + 1 + int(i), record.values[i]);
}

// The record as stored after a write, which must hold what was written (compared as the
// file compares, so a number kept as text or a whole number kept as such still matches):
// a file whose triggers delete, move or change the record is not believed.
Record TableFile::storedRecord(const std::vector<QString> &columns, const Record &written,
                               const std::vector<QString> &allColumns)
{
    // Only the written columns are compared, since an insert leaves out the autoincrement column;
    // the full record is then read back with allColumns.
    StatementUse same(statement(QStringLiteral("SELECT 1 FROM %1").arg(table()) + unchangedSince(columns, 1)));
    bindRecord(*same, written, 1);
    std::optional<Record> stored = same->step() ? read(written.key, allColumns) : std::nullopt;
    if (!stored)
        throw misbehaves(QStringLiteral("the record stored cannot be read back as it was written"));
    return std::move(*stored);
}

// Why a change guarded by unchangedSince() touched no record.
void TableFile::refuse(const Record &original, const std::vector<QString> &columns)
{
    // Gone means deleted elsewhere; different values mean changed elsewhere; the same values mean
    // the file matched the record yet changed nothing.
    const std::optional<Record> stored = read(original.key, columns);
    if (!stored)
        throw EDatabaseError(QStringLiteral("Record deleted by another user"));
    if (stored->values != original.values)
        throw EDatabaseError(QStringLiteral("Record changed by another user"));
    throw misbehaves(QStringLiteral("it ignored the change"));
}

const TableFile::Column *TableFile::findColumn(const QString &name) const
{
    // Letter case is ignored and the first match wins.
    for (const Column &column : columns_)
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

namespace {

// SQLite's NOCASE: only the 26 Latin letters fold.
bool sameIgnoringCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        // Differing code units match only when both are ASCII and equal after lowering. Example:
        // "Idx" and "IDX" match, "é" and "É" do not.
        if (x != y && !(x < 128 && y < 128 && std::tolower(x) == std::tolower(y)))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> TableFile::indexFirstColumn(const QString &indexName) const
{
    for (const Index &index : indexes_)
        if (sameIgnoringCase(index.name, indexName))
            return index.firstColumn;
    return std::nullopt;
}

SqlStatement &TableFile::viewQuery(const std::vector<QString> &columns, const QString &orderColumn, bool ranged)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columnList(columns), table());
    // A NULL range binds NULL, and IS then selects the records with a blank link.
    if (ranged)
        sql += QStringLiteral(" WHERE %1 IS ?1").arg(quoteIdentifier(orderColumn));
    sql += QStringLiteral(" ORDER BY ");
    // rowid last keeps creation order among equal links; without an order column it is the whole
    // order.
    if (!orderColumn.isEmpty())
        sql += quoteIdentifier(orderColumn) + u',';
    sql += QStringLiteral("rowid");
    return statement(sql);
}

std::vector<Record> TableFile::select(SqlStatement &query, size_t columns, const std::optional<QVariant> &range)
{
    // Called for its check: a closed connection raises before the cached statement is used.
    connection();
    StatementUse use(query);
    // Only the ranged statement has a parameter to bind.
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
    return recordOf(*query, columns.size());
}

Record TableFile::insert(const std::vector<QString> &columns, const std::vector<StoredValue> &values)
{
    // The autoincrement key is left to the file; every other column takes its value.
    QString names;
    QString places;
    std::vector<QString> written;
    Record record;
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column *column = findColumn(columns[i]);
        // Only columns known as autoincrement are left to the file; columns missing from the
        // column list are written.
        if (column == nullptr || column->type.type != TFieldType::ftAutoInc) {
            names += (names.isEmpty() ? QString() : QStringLiteral(",")) + quoteIdentifier(columns[i]);
            places += (places.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?")) + QString::number(written.size() + 1);
            written.push_back(columns[i]);
            record.values.push_back(values[i]);
        }
    }
    // When every column is autoincrement there is nothing to list, so the row takes its defaults.
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table())
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table(), names, places);
    return transaction([&] {
        StatementUse query(statement(sql));
        for (size_t i = 0; i < record.values.size(); ++i)
            query->bind(int(i) + 1, record.values[i]);
        query->step();
        // Anything other than one inserted row fails the work, and the transaction rolls back.
        if (sqlite3_changes64(db_) != 1)
            throw misbehaves(QStringLiteral("the new record was not stored"));
        record.key = sqlite3_last_insert_rowid(db_);
        // Checked against the written columns, then read with all of them, so the returned record
        // carries the file's new autoincrement value.
        return storedRecord(written, record, columns);
    });
}

Record TableFile::update(const std::vector<QString> &columns, const Record &original, const Record &changed)
{
    // Only the record as this program read it is overwritten: one that another program
    // changed meanwhile matches nothing.
    QString sets;
    for (size_t i = 0; i < columns.size(); ++i)
        sets += (i ? QStringLiteral(",") : QString()) + QStringLiteral("%1 = ?%2").arg(quoteIdentifier(columns[i])).arg(i + 1);
    const QString sql = QStringLiteral("UPDATE %1 SET %2").arg(table(), sets) + unchangedSince(columns, int(columns.size()) + 1);
    return transaction([&] {
        StatementUse query(statement(sql));
        for (size_t i = 0; i < columns.size(); ++i)
            query->bind(int(i) + 1, changed.values[i]);
        bindRecord(*query, original, int(columns.size()) + 1);
        query->step();
        // Nothing matched: refuse always throws, so the transaction rolls back and the caller
        // keeps its pending record.
        if (sqlite3_changes64(db_) == 0)
            refuse(original, columns);
        // The new values under the same key must read back exactly as written.
        return storedRecord(columns, Record{original.key, changed.values}, columns);
    });
}

void TableFile::remove(const std::vector<QString> &columns, const std::vector<Record> &originals)
{
    const QString sql = QStringLiteral("DELETE FROM %1").arg(table()) + unchangedSince(columns, 1);
    transaction([&] {
        // All records share one transaction, so one refusal also undoes the deletes made before
        // it.
        for (const Record &original : originals) {
            StatementUse query(statement(sql));
            bindRecord(*query, original, 1);
            query->step();
            if (sqlite3_changes64(db_) == 0)
                refuse(original, columns);
        }
        return 0;
    });
}

void TableFile::empty()
{
    transaction([&] {
        // No WHERE: every row goes, with no check against what any table read.
        StatementUse query(statement(QStringLiteral("DELETE FROM %1").arg(table())));
        query->step();
        return 0;
    });
}

void TableFile::attach(TTable *table)
{
    // Attaching twice keeps one entry, so a loop over tables() visits each table once.
    if (std::find(tables_.begin(), tables_.end(), table) == tables_.end())
        tables_.push_back(table);
}

void TableFile::detach(TTable *table) { std::erase(tables_, table); }
