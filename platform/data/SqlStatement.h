#pragma once
// A prepared SQLite statement owned for the lifetime of its connection's cache; the
// guard resets it and clears its bindings when a use ends.

#include <QString>
#include <QVariant>

#include "data/Record.h"

struct sqlite3;
struct sqlite3_stmt;

// What the statements of one table file learn about it: SQLite found a page it cannot
// read (the file is damaged). Their errors then name the file.
struct FileHealth
{
    QString fileName;
    bool damaged = false;
};

class SqlStatement
{
public:
    // With `health`, a damaged page met by this statement marks the file damaged and the
    // error reads "'<file>' is damaged: <SQLite's message>".
    SqlStatement(sqlite3 *db, const QString &sql, FileHealth *health = nullptr);
    ~SqlStatement();
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    void bind(int position, const QVariant &value);   // 1-based; null binds NULL
    // The value must outlive the step that uses it.
    void bind(int position, const StoredValue &value);
    bool step();                                      // true while a row is there
    StoredValue stored(int index) const;               // blobs read as text bytes
    qint64 columnInt(int index) const;
    QString columnText(int index) const;
    void reset();
    // Lets go of the connection for good (so that it can close); no use may follow.
    void finalize();

private:
    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
    FileHealth *health_ = nullptr;
};

// Resets the statement when a use ends, also on an exception.
class StatementUse
{
public:
    explicit StatementUse(SqlStatement &statement) : statement_(statement) {}
    ~StatementUse() { statement_.reset(); }
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;
    SqlStatement *operator->() { return &statement_; }
    SqlStatement &operator*() { return statement_; }

private:
    SqlStatement &statement_;
};

// The connection's last error as text.
QString sqliteMessage(sqlite3 *db);
// Raises the connection's last error as EDatabaseError; see SqlStatement for `health`.
[[noreturn]] void throwSqliteError(sqlite3 *db, FileHealth *health = nullptr);
// A double-quoted SQL identifier.
QString quoteIdentifier(const QString &name);
