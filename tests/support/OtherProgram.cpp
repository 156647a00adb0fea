/*
 * Gives a test its own SQLite connection to one table file, so it can run statements on that file
 * and read one column of its records table back as text, as an outside program would. The
 * connection is opened by the constructor and closed by the destructor; copying is deleted, so
 * each object owns exactly one handle.
 */
#include "tests/support/OtherProgram.h"

#include <sqlite3.h>

OtherProgram::OtherProgram(const QString &path, bool readOnly)
{
    sqlite3_open_v2(path.toUtf8().constData(), &db_, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
}

OtherProgram::~OtherProgram() { sqlite3_close(db_); }

QString OtherProgram::run(const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    QString message = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    // sqlite3_exec can fail without filling `error`; the connection's latest message is then used,
    // so a failure still yields a message.
    if (rc != SQLITE_OK && message.isEmpty())
        message = QString::fromUtf8(sqlite3_errmsg(db_));
    return message;
}

QStringList OtherProgram::column(const QString &name)
{
    QString quoted = name;
    // Doubling each double quote keeps the name one quoted identifier: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    const QByteArray sql = QStringLiteral("SELECT \"%1\" FROM records ORDER BY rowid").arg(quoted).toUtf8();
    sqlite3_stmt *query = nullptr;
    QStringList values;
    if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &query, nullptr) != SQLITE_OK)
        return {QStringLiteral("(cannot read: %1)").arg(QString::fromUtf8(sqlite3_errmsg(db_)))};
    while (sqlite3_step(query) == SQLITE_ROW) {
        switch (sqlite3_column_type(query, 0)) {
        case SQLITE_NULL:
            values << QString();
            break;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            // Integers and reals are both read as doubles and printed with 15 significant digits
            // in 'g' form, so 12 gives "12" and 87.5 gives "87.5".
            values << QString::number(sqlite3_column_double(query, 0), 'g', 15);
            break;
        default:
            values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, 0)));
        }
    }
    sqlite3_finalize(query);
    return values;
}
