#pragma once
// The accounts of a data folder's ps.DB: a name as long as its field User holds and a
// password kept only as its salted hash.

#include <QString>
#include <vector>

namespace DataFolder {

struct Account
{
    QString user;
    QString password;
};

// The longest account name.
int maxUserLength();

// Appends the accounts to the folder's ps.DB, in order.
void writeAccounts(const QString &folder, const std::vector<Account> &accounts);

} // namespace DataFolder
