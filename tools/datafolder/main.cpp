// korvat-mkdata [--demo] [--account NAME[=PASSWORD]]... <folder>
// Creates a data folder with its eight table files, refusing to overwrite any file. A
// folder it makes, and the files, are its owner's only. Accounts given without a password
// have it asked twice (on the terminal without echo); an empty password, or two that
// differ, write nothing. With --demo and no account given, an ordinary account "admin" and
// the restricted account "clrk" are made, and the folder gets a small demonstration data set.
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
    const std::optional<QString> first = readHidden(QStringLiteral("Password for account \"%1\": ").arg(user));
    if (!first) {
        std::fprintf(stderr, "korvat-mkdata: no password given for account \"%s\"\n", qPrintable(user));
        return std::nullopt;
    }
    if (first->isEmpty())
        return first; // refused by the caller, without asking again
    const std::optional<QString> again = readHidden(QStringLiteral("The same password again: "));
    if (!again) {
        std::fprintf(stderr, "korvat-mkdata: the password of account \"%s\" was not confirmed\n", qPrintable(user));
        return std::nullopt;
    }
    if (*again != *first) {
        std::fprintf(stderr, "korvat-mkdata: the two passwords typed for account \"%s\" differ\n", qPrintable(user));
        return std::nullopt;
    }
    return first;
}

int usage()
{
    std::fprintf(stderr, "usage: korvat-mkdata [--demo] [--account NAME[=PASSWORD]]... <folder>\n");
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
    std::vector<bool> asked;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--demo")) {
            demo = true;
        } else if (arg == QLatin1String("--account") && !args.isEmpty()) {
            const QString spec = args.takeFirst();
            const qsizetype eq = spec.indexOf(u'=');
            accounts.push_back({eq < 0 ? spec : spec.left(eq), eq < 0 ? QString() : spec.mid(eq + 1)});
            asked.push_back(eq < 0);
        } else if (!arg.startsWith(QLatin1String("--")) && folder.isEmpty()) {
            folder = arg;
        } else {
            return usage();
        }
    }
    if (folder.isEmpty())
        return usage();
    if (demo && accounts.empty()) {
        accounts = {{QStringLiteral("admin"), {}}, {QStringLiteral("clrk"), {}}};
        asked = {true, true};
    }
    const int maxUserLength = DataFolder::maxUserLength();
    for (const auto &account : accounts) {
        if (account.user.isEmpty() || account.user.size() > maxUserLength) {
            std::fprintf(stderr, "korvat-mkdata: an account name has 1 to %d characters: \"%s\"\n", maxUserLength,
                         qPrintable(account.user));
            return 2;
        }
    }
    // Everything is checked before anything is written: no account that anyone can enter.
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        if (asked[i]) {
            const std::optional<QString> password = askPassword(accounts[i].user);
            if (!password)
                return 2;
            accounts[i].password = *password;
        }
        if (accounts[i].password.isEmpty()) {
            std::fprintf(stderr, "korvat-mkdata: the password of account \"%s\" is empty; an account needs one\n",
                         qPrintable(accounts[i].user));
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
