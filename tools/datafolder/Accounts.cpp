#include "tools/datafolder/Accounts.h"

#include "accounts/PasswordHash.h"
#include "data/TTable.h"

namespace DataFolder {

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
        table.Post();
    }
}

} // namespace DataFolder
