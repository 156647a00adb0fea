#pragma once
// One open table file: an SQLite database holding the table kTableName and its named
// indexes. Every table component of the same file shares one TableFile (one
// connection), so what one posts the others read, and emptying reaches them all.
//
// Opening checks what costs the same on any file (the header against the file's size,
// the schema, the columns); a damaged page that this does not see is found when it is
// read or written: the error names the file, and the file is not written again in this
// run.
//
// Errors are EDatabaseError with plain messages; the table component adds its name.

#include "data/EDatabaseError.h"
#include "data/FieldType.h"
#include "data/Record.h"
#include "data/SqlStatement.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
class TTable;

class TableFile
{
public:
    static constexpr const char *kTableName = "records";

    struct Column
    {
        QString name;
        FieldTypes::ColumnType type;
    };

    // The shared file object for `path`, opening and checking the file when no table has
    // it open: the file must exist and be a valid table file; it is never created.
    static std::shared_ptr<TableFile> open(const QString &path);
    // Opens and checks these files on another thread, so that the tables that open them
    // later find them ready. A file that fails there is opened again by its table, which
    // then meets the failure itself. A file opened ahead is held only by its tables once
    // they take it: it closes with the last of them.
    static void openAhead(const QStringList &paths);
    // Waits for the opening ahead to end, so that it never outlives the program's main block.
    static void finishOpeningAhead();
    ~TableFile();
    TableFile(const TableFile &) = delete;
    TableFile &operator=(const TableFile &) = delete;

    const QString &fileName() const { return health_.fileName; }
    bool readOnly() const { return readOnly_; }
    const std::vector<Column> &columns() const { return columns_; }
    const Column *findColumn(const QString &name) const;        // letter case ignored
    // The first column of a named index of the table, as read at opening (the name's letter
    // case ignored, as SQLite ignores it); nothing when there is no such index.
    std::optional<QString> indexFirstColumn(const QString &indexName) const;

    // The query of a view: the records in order of `orderColumn` (if any) then creation,
    // limited to those whose orderColumn equals a bound value when `ranged`. The statement
    // lives as long as this file object.
    SqlStatement &viewQuery(const std::vector<QString> &columns, const QString &orderColumn, bool ranged);
    // Runs a view query; `range` (a null value: blank) is bound when given.
    std::vector<Record> select(SqlStatement &query, size_t columns, const std::optional<QVariant> &range);
    std::optional<Record> read(qint64 key, const std::vector<QString> &columns);

    // Each a committed transaction, all or nothing; insert and update return the record as
    // stored. A record that no longer holds what this program read (`original`, `originals`)
    // is neither overwritten nor deleted: "Record changed by another user", "Record deleted
    // by another user". A file that does not store, or give back, what it was told to (a
    // foreign file, triggers) is reported too, and nothing is changed. When a failed
    // change cannot be rolled back, the connection is closed (which undoes the change) and
    // every later use of this file object fails.
    Record insert(const std::vector<QString> &columns, const std::vector<StoredValue> &values);
    Record update(const std::vector<QString> &columns, const Record &original, const Record &changed);
    void remove(const std::vector<QString> &columns, const std::vector<Record> &originals);
    void empty();

    // The open tables of this file, told when it is emptied.
    void attach(TTable *table);
    void detach(TTable *table);
    std::vector<TTable *> tables() const { return tables_; }

private:
    TableFile(sqlite3 *db, const QString &path, const QString &fileName);
    void check();
    void checkSchema();
    void checkSize();
    void readColumns();
    void readIndexes();
    sqlite3 *connection() const;
    void refuseWhenDamaged() const;
    // Opening by canonical path, on the window thread or the one opening ahead; `path` as
    // the table gave it, for messages.
    static std::shared_ptr<TableFile> openChecked(const QString &key, const QString &path);
    static std::shared_ptr<TableFile> takeAhead(const QString &key);
    // The open file objects by canonical path, and the files found damaged in this run.
    // A file object may end on either thread (one refused while opened ahead, or one whose
    // last holder was that thread), so every use takes the registry's lock.
    struct Registry;
    static Registry &registry();
    // The open file object of a canonical path, if any.
    static std::shared_ptr<TableFile> find(const QString &path);
    // Shares an opened file under its path, with the damage found before in this run.
    static void enrol(const std::shared_ptr<TableFile> &file);
    void forget();
    void exec(const char *sql);
    SqlStatement &statement(const QString &sql);
    template <typename Work> auto transaction(Work work);
    void rollback(const char *cause);
    void closeConnection();
    void bindRecord(SqlStatement &query, const Record &record, int first);
    Record storedRecord(const std::vector<QString> &columns, const Record &written,
                        const std::vector<QString> &allColumns);
    [[noreturn]] void refuse(const Record &original, const std::vector<QString> &columns);
    EDatabaseError misbehaves(const QString &what) const;

    sqlite3 *db_;                        // null once closed after a failed rollback
    QString path_;                       // canonical: the key under which it is shared
    FileHealth health_;                  // damage found in this run refuses every later write
    bool readOnly_ = false;
    std::vector<Column> columns_;
    struct Index
    {
        QString name;
        std::optional<QString> firstColumn;     // nothing for an index without columns
    };
    std::vector<Index> indexes_;
    std::map<QString, std::unique_ptr<SqlStatement>> statements_;
    std::vector<TTable *> tables_;
};
