#include "data/TableSchema.h"

#include "data/EDatabaseError.h"
#include "data/SqlStatement.h"
#include "data/TTable.h"
#include "data/TableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace TableSchema {

namespace {

const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

// A file that creation began and could not finish, journal included: trying again must not
// find it there.
void removeUnfinished(const QString &path)
{
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(path);
}

// The column declarations and indexes of a table, as SQL.
QString createStatements(const TableSpec &table)
{
    QStringList columns;
    for (const FieldSpec &field : table.fields)
        columns << quoteIdentifier(QString::fromLatin1(field.name)) + u' '
                       + FieldTypes::declaration(field.type, field.size);
    const QString name = quoteIdentifier(QString::fromLatin1(TableFile::kTableName));
    QString sql = QStringLiteral("CREATE TABLE %1 (%2);").arg(name, columns.join(u','));
    for (const IndexSpec &index : table.indexes)
        sql += QStringLiteral("CREATE INDEX %1 ON %2 (%3);")
                   .arg(quoteIdentifier(QString::fromLatin1(index.name)), name,
                        quoteIdentifier(QString::fromLatin1(index.field)));
    return sql;
}

} // namespace

void declareFields(TTable *table, const TableSpec &spec)
{
    for (const FieldSpec &field : spec.fields)
        createField(table, QString::fromLatin1(field.name), field.type, field.size);
}

void createTableFile(const QString &path, const TableSpec &table)
{
    if (QFileInfo::exists(path))
        throw EDatabaseError(QStringLiteral("'%1' already exists").arg(path));
    // Made empty first, its owner's only whatever the umask; the engine's journals take the
    // same permissions.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly) || !file.setPermissions(ownerOnly))
        throw EDatabaseError(QStringLiteral("Cannot create '%1': %2").arg(path, file.errorString()));
    file.close();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
    QString error;
    if (rc == SQLITE_OK) {
        // An index over a misspelt quoted column must fail, not index a constant text.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        const QByteArray sql = (QStringLiteral("BEGIN;") + createStatements(table) + QStringLiteral("COMMIT;")).toUtf8();
        char *message = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK)
            error = QString::fromUtf8(message);
        sqlite3_free(message);
    } else {
        error = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_close(db);
    if (!error.isEmpty()) {
        removeUnfinished(path);
        throw EDatabaseError(QStringLiteral("Cannot create '%1': %2").arg(path, error));
    }
}

void createTableFiles(const QString &folder, const std::vector<TableSpec> &tables)
{
    const QDir dir(folder);
    for (const TableSpec &table : tables)
        if (QFileInfo::exists(dir.filePath(QString::fromLatin1(table.fileName))))
            throw EDatabaseError(
                QStringLiteral("'%1' already exists").arg(dir.filePath(QString::fromLatin1(table.fileName))));
    const bool madeFolder = !dir.exists();
    if (madeFolder) {
        // The parents as the umask says; the folder itself its owner's only.
        const QFileInfo info(dir.absolutePath());
        const QFile::Permissions ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if (!QDir().mkpath(info.absolutePath()) || !QDir().mkdir(info.absoluteFilePath(), ownerOnlyFolder)
            || !QFile::setPermissions(info.absoluteFilePath(), ownerOnlyFolder))
            throw EDatabaseError(QStringLiteral("Cannot create the folder '%1'").arg(folder));
    }
    // All or nothing: a creation stopped halfway takes back what it made, so that trying
    // again is not refused by its own files.
    std::vector<QString> made;
    try {
        for (const TableSpec &table : tables) {
            const QString path = dir.filePath(QString::fromLatin1(table.fileName));
            createTableFile(path, table);
            made.push_back(path);
        }
    } catch (...) {
        for (const QString &path : made)
            removeUnfinished(path);
        if (madeFolder)
            QDir().rmdir(dir.absolutePath());
        throw;
    }
}

} // namespace TableSchema
