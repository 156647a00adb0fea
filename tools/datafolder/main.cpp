// korvat-mkdata [--demo] [--account NAME]... <folder>
// Creates a data folder with its eight table files, refusing to overwrite any file. A
// folder it makes, and the files, are its owner's only. Each account's password is asked
// twice (on the terminal without echo), never taken from the command line, where the
// process list and the shell's history would keep it; an empty password, or two that
// differ, write nothing. The typed passwords are wiped once hashed. With --demo and no
// account given, an ordinary account "admin" and the restricted account "clrk" are made,
// and the folder gets a small demonstration data set.
#include "accounts/PasswordHash.h"
#include "core/Exception.h"
#include "tools/datafolder/Accounts.h"
#include "tools/datafolder/DemoData.h"
#include "tools/datafolder/Tables.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {

// Reads a line of the input, without echoing it on a terminal; nothing at the end of the input.
std::optional<QString> readHidden(const QString &prompt)
{
    std::fprintf(stderr, "%s", qPrintable(prompt));
    std::fflush(stderr);
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    static QTextStream in(stdin); // one stream: a second one would miss what the first buffered
    const QString line = in.readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    if (line.isNull())
        return std::nullopt;
    return line;
}

// The password of a new account, typed twice; nothing when the input ends or the two differ
// (after saying so).
std::optional<QString> askPassword(const QString &user)
{
    std::optional<QString> first = readHidden(QStringLiteral("Password for account \"%1\": ").arg(user));
    if (!first) {
        std::fprintf(stderr, "korvat-mkdata: no password given for account \"%s\"\n", qPrintable(user));
        return std::nullopt;
    }
    if (first->isEmpty())
        return first; // refused by the caller, without asking again
    const std::optional<QString> again = readHidden(QStringLiteral("The same password again: "));
    if (!again) {
        PasswordHash::wipe(*first);
        std::fprintf(stderr, "korvat-mkdata: the password of account \"%s\" was not confirmed\n", qPrintable(user));
        return std::nullopt;
    }
    QString confirmation = *again;
    const bool same = confirmation == *first;
    PasswordHash::wipe(confirmation);
    if (!same) {
        PasswordHash::wipe(*first);
        std::fprintf(stderr, "korvat-mkdata: the two passwords typed for account \"%s\" differ\n", qPrintable(user));
        return std::nullopt;
    }
    return first;
}

// Wipes the accounts' passwords however the program ends.
class WipedPasswords
{
public:
    explicit WipedPasswords(std::vector<DataFolder::Account> &accounts) : accounts_(accounts) {}
    ~WipedPasswords()
    {
        for (DataFolder::Account &account : accounts_)
            PasswordHash::wipe(account.password);
    }
    WipedPasswords(const WipedPasswords &) = delete;
    WipedPasswords &operator=(const WipedPasswords &) = delete;

private:
    std::vector<DataFolder::Account> &accounts_;
};

int usage()
{
    std::fprintf(stderr, "usage: korvat-mkdata [--demo] [--account NAME]... <folder>\n"
                         "  each account's password is asked for, twice\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool demo = false;
    QString folder;
    std::vector<DataFolder::Account> accounts;
    const WipedPasswords wiped(accounts);
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--demo")) {
            demo = true;
        } else if (arg == QLatin1String("--account") && !args.isEmpty()) {
            const QString user = args.takeFirst();
            // The form NAME=PASSWORD of other tools: refused, without repeating what follows '='.
            if (const qsizetype eq = user.indexOf(u'='); eq >= 0) {
                std::fprintf(stderr,
                             "korvat-mkdata: a password is never taken from the command line, where the process list "
                             "and the shell's history keep it: give \"--account %s\" and type the password when asked\n",
                             qPrintable(user.left(eq)));
                return 2;
            }
            accounts.push_back({user, QString()});
        } else if (!arg.startsWith(QLatin1String("--")) && folder.isEmpty()) {
            folder = arg;
        } else {
            return usage();
        }
    }
    if (folder.isEmpty())
        return usage();
    if (demo && accounts.empty())
        accounts = {{QStringLiteral("admin"), {}}, {QStringLiteral("clrk"), {}}};
    const int maxUserLength = DataFolder::maxUserLength();
    for (const auto &account : accounts) {
        if (account.user.isEmpty() || account.user.size() > maxUserLength) {
            std::fprintf(stderr, "korvat-mkdata: an account name has 1 to %d characters: \"%s\"\n", maxUserLength,
                         qPrintable(account.user));
            return 2;
        }
    }
    // Everything is checked before anything is written: no account that anyone can enter.
    for (DataFolder::Account &account : accounts) {
        if (std::optional<QString> password = askPassword(account.user))
            account.password = std::move(*password);
        else
            return 2;
        if (account.password.isEmpty()) {
            std::fprintf(stderr, "korvat-mkdata: the password of account \"%s\" is empty; an account needs one\n",
                         qPrintable(account.user));
            return 2;
        }
    }
    try {
        DataFolder::create(folder);
        DataFolder::writeAccounts(folder, accounts);
        if (demo)
            DataFolder::writeDemoData(folder);
    } catch (const Exception &error) {
        std::fprintf(stderr, "korvat-mkdata: %s\n", error.what());
        return 1;
    }
    return 0;
}
