/*
 * Wraps one prepared SQLite statement and turns each of its failures into an EDatabaseError. The
 * expected order is: prepare in the constructor, bind parameters, call step() until it returns
 * false, and read columns only after it returned true. reset() clears the row position and the
 * bindings for another round. When a FileHealth is given, a corruption error marks that file
 * damaged and names it in the message. finalize() releases the statement early; the destructor
 * releases it otherwise.
 */
#include "data/SqlStatement.h"

#include "data/EDatabaseError.h"

#include <sqlite3.h>

QString sqliteMessage(sqlite3 *db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

void throwSqliteError(sqlite3 *db, FileHealth *health)
{
    // The low byte of an extended code is its primary code, so variants such as
    // SQLITE_CORRUPT_VTAB count as SQLITE_CORRUPT.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    if (health != nullptr && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)) {
        health->damaged = true;
        throw EDatabaseError(QStringLiteral("'%1' is damaged: %2").arg(health->fileName, sqliteMessage(db)));
    }
    throw EDatabaseError(sqliteMessage(db));
}

QString quoteIdentifier(const QString &name)
{
    // Embedded quotes are doubled: a"b becomes "a""b".
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

SqlStatement::SqlStatement(sqlite3 *db, const QString &sql, FileHealth *health) : db_(db), health_(health)
{
    const QByteArray utf8 = sql.toUtf8();
    // The persistent flag hints to SQLite that the statement will be reused many times.
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr)
        != SQLITE_OK)
        throwSqliteError(db, health);
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

void SqlStatement::bind(int position, const QVariant &value)
{
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(stmt_, position);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(stmt_, position, value.toDouble());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        rc = sqlite3_bind_int64(stmt_, position, value.toLongLong());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local
        // QByteArray dies at the end of this case.
        rc = sqlite3_bind_blob64(stmt_, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                                 SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        rc = sqlite3_bind_text64(stmt_, position, utf8.constData(), sqlite3_uint64(utf8.size()),
                                 SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
    if (rc != SQLITE_OK)
        throw EDatabaseError(sqliteMessage(db_));
}

void SqlStatement::bind(int position, const StoredValue &value)
{
    struct Bind
    {
        sqlite3_stmt *stmt;
        int at;
        int operator()(std::monostate) const { return sqlite3_bind_null(stmt, at); }
        int operator()(qint64 v) const { return sqlite3_bind_int64(stmt, at, v); }
        int operator()(double v) const { return sqlite3_bind_double(stmt, at, v); }
        int operator()(const std::string &v) const
        {
            // SQLITE_STATIC makes SQLite use the string in place, so the StoredValue must stay
            // alive until the statement is reset or rebound.
            return sqlite3_bind_text64(stmt, at, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    };
    if (std::visit(Bind{stmt_, position}, value.value()) != SQLITE_OK)
        throw EDatabaseError(sqliteMessage(db_));
}

StoredValue SqlStatement::stored(int index) const
{
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return StoredValue(qint64(sqlite3_column_int64(stmt_, index)));
    case SQLITE_FLOAT:
        return StoredValue(sqlite3_column_double(stmt_, index));
    case SQLITE_NULL:
        return {};
    // TEXT and BLOB columns both land here and come back as text bytes. The pointer is fetched
    // before the byte count, the order SQLite requires for a correct count.
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, index));
        return StoredValue(std::string(text, size_t(sqlite3_column_bytes(stmt_, index))));
    }
    }
}

bool SqlStatement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throwSqliteError(db_, health_);
}

qint64 SqlStatement::columnInt(int index) const { return sqlite3_column_int64(stmt_, index); }

QString SqlStatement::columnText(int index) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, index));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, index));
}

void SqlStatement::reset()
{
    // This guard makes reset a no-op after finalize().
    if (stmt_ == nullptr)
        return;
    sqlite3_reset(stmt_);
    // Bindings survive sqlite3_reset, so they are cleared separately; a parameter left unbound
    // then reads as NULL.
    sqlite3_clear_bindings(stmt_);
}

void SqlStatement::finalize()
{
    sqlite3_finalize(stmt_);
    // Nulling the handle makes the destructor's later finalize call a harmless no-op.
    stmt_ = nullptr;
}
