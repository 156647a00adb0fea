/*
 * Reads the longest allowed account name from the ps.DB schema and appends accounts to that table,
 * with each password stored only as PasswordHash::hash of it. The file has to exist already, as
 * create makes it.
 */
#include "tools/datafolder/Accounts.h"

#include "accounts/PasswordHash.h"
#include "data/TTable.h"
#include "tools/datafolder/Tables.h"

namespace DataFolder {

// Searches ps.DB's schema for the field User; its declared size of 5 gives 5, and a missing field
// gives 0.
int maxUserLength()
{
    for (const TableSchema::FieldSpec &field : findTable(QStringLiteral("ps.DB"))->fields)
        if (QLatin1String(field.name) == QLatin1String("User"))
            return field.size;
    return 0;
}

void writeAccounts(const QString &folder, const std::vector<Account> &accounts)
{
    TTable table;
    table.setObjectName(QStringLiteral("Table1"));
    table.setDatabaseName(folder);
    table.setTableName(QStringLiteral("ps.DB"));
    table.Open();
    for (const Account &account : accounts) {
        table.Append();
        table.FieldByName(QStringLiteral("User"))->setAsString(account.user);
        table.FieldByName(QStringLiteral("Pass"))->setAsString(PasswordHash::hash(account.password));
        // Posting each record in turn keeps the vector's order in the file.
        table.Post();
    }
}

} // namespace DataFolder
