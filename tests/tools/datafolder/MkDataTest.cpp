// The data-folder program: account names as long as the accounts table holds, passwords
// typed twice, never empty, stored as hashes, files private to their owner, and nothing
// written over an existing folder or after a refusal.
#include "accounts/PasswordHash.h"
#include "data/TTable.h"
#include "tools/datafolder/Accounts.h"
#include "tools/datafolder/Tables.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The result of one run of the program: its exit code and everything it wrote to standard error.
struct Outcome
{
    int exitCode;
    QString errors;
};

// Runs the program with `input` as its standard input (then the end of the input), under
// the umask `mask`.
Outcome mkdata(const QStringList &arguments, const QByteArray &input = {}, mode_t mask = 022)
{
    QProcess program;
    // The modifier runs in the child before the program starts, so the umask applies only to what
    // the program creates.
    program.setChildProcessModifier([mask] { umask(mask); });
    program.start(QStringLiteral(KORVAT_MKDATA), arguments);
    // The whole input is written before the program asks for it, one line per answer; for example,
    // "x1\nx1\n" is a password and its confirmation.
    program.write(input);
    program.closeWriteChannel(); // a password asked for meets the end of the input
    // This is an EXPECT, because gtest's ASSERT cannot be used in a function that returns a value.
    // A run still going after 30 seconds fails the test but still returns an outcome.
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

int modeOf(const QString &path)
{
    struct stat info{};
    // Only the permission and special bits (07777) are kept, so 02770 keeps its setgid bit; the
    // result is -1 when stat fails.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Opens the folder's accounts file separately and reads the Pass field of the account at the
// 0-based index `account`.
QString storedPassword(const QString &folder, int account)
{
    TTable accounts;
    accounts.setDatabaseName(folder);
    accounts.setTableName(QStringLiteral("ps.DB"));
    accounts.Open();
    // Adding 1 turns the 0-based `account` into the record number that setRecNo is given.
    accounts.setRecNo(account + 1);
    return accounts.FieldByName(QStringLiteral("Pass"))->AsString();
}

TEST(MkDataTest, AccountNamesAreAsLongAsTheAccountsTableHolds)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DATA"));
    const QString longest(DataFolder::maxUserLength(), u'a');
    // The refusal text checked below names 5 as the limit, so this check pins the table's width to
    // that text.
    ASSERT_EQ(longest.size(), 5);

    // One character over the limit is refused with exit code 2, before any folder is made.
    const Outcome tooLong = mkdata({QStringLiteral("--account"), longest + QStringLiteral("b"), folder});
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_TRUE(tooLong.errors.contains(QStringLiteral("an account name has 1 to 5 characters")))
        << tooLong.errors.toStdString();
    EXPECT_FALSE(QDir(folder).exists());

    // The password is typed twice on standard input. The stored Pass must differ from it and still
    // verify against it.
    const Outcome made = mkdata({QStringLiteral("--account"), longest, folder}, "x1\nx1\n");
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    TTable accounts;
    accounts.setObjectName(QStringLiteral("Table1"));
    accounts.setDatabaseName(folder);
    accounts.setTableName(QStringLiteral("ps.DB"));
    accounts.Open();
    ASSERT_EQ(accounts.RecordCount(), 1);
    EXPECT_EQ(accounts.FieldByName(QStringLiteral("User"))->AsString(), longest);
    const QString stored = accounts.FieldByName(QStringLiteral("Pass"))->AsString();
    EXPECT_NE(stored, QStringLiteral("x1"));
    EXPECT_TRUE(PasswordHash::verify(stored, QStringLiteral("x1")));
}

TEST(MkDataTest, AnExistingFolderOrAMissingPasswordIsRefused)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DATA"));
    // A first run with no account succeeds; a second run over the same folder then fails with 1, a
    // different code from the 2 used for refused input.
    ASSERT_EQ(mkdata({folder}).exitCode, 0);
    const Outcome again = mkdata({folder});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.errors.contains(QStringLiteral("already exists"))) << again.errors.toStdString();

    const QString other = dir.filePath(QStringLiteral("OTHER"));
    // No input follows, so the password prompt meets end of input and the folder is never made.
    const Outcome noPassword = mkdata({QStringLiteral("--account"), QStringLiteral("admin"), other});
    EXPECT_EQ(noPassword.exitCode, 2);
    EXPECT_TRUE(noPassword.errors.contains(QStringLiteral("no password given for account \"admin\"")))
        << noPassword.errors.toStdString();
    EXPECT_FALSE(QDir(other).exists());
}

// One refused way of giving a password: the trace label, the arguments, the typed input, and the
// text the errors must contain.
struct PasswordCase
{
    const char *what;
    QStringList arguments;        // before the folder
    QByteArray typed;
    QString refusal;
};

TEST(MkDataTest, AnEmptyPasswordOrTwoThatDifferWriteNothing)
{
    // The demo case types a matching first pair followed by an empty line, so the refusal names
    // the second account.
    const PasswordCase cases[] = {
        {"given on the command line", {"--account", "admin=s3cret"}, "s3cret\ns3cret\n",
         "a password is never taken from the command line, where the process list and the shell's history keep it: "
         "give \"--account admin\" and type the password when asked"},
        {"given empty on the command line", {"--account", "admin="}, "s3cret\ns3cret\n",
         "give \"--account admin\" and type the password when asked"},
        {"typed empty", {"--account", "admin"}, "\n", "the password of account \"admin\" is empty; an account needs one"},
        {"typed twice, differently", {"--account", "admin"}, "s3cret\ns3cre7\n",
         "the two passwords typed for account \"admin\" differ"},
        {"typed once", {"--account", "admin"}, "s3cret\n", "the password of account \"admin\" was not confirmed"},
        {"the second demo account's empty", {"--demo"}, "s3cret\ns3cret\n\n",
         "the password of account \"clrk\" is empty; an account needs one"},
    };
    QTemporaryDir dir;
    for (const PasswordCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case can reuse the same path only because each refusal leaves no folder behind, as
        // the last check in the loop confirms.
        const QString folder = dir.filePath(QStringLiteral("DATA"));
        const Outcome refused = mkdata(c.arguments + QStringList{folder}, c.typed);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.errors.contains(c.refusal)) << refused.errors.toStdString();
        // "s3cre" is a prefix of every password typed here, so none of them may appear in the
        // error output.
        EXPECT_FALSE(refused.errors.contains(QStringLiteral("s3cre"))); // no password is ever printed
        EXPECT_FALSE(QFileInfo::exists(folder));
    }

    // Typed the same twice: the accounts are made, each with its own password.
    const QString folder = dir.filePath(QStringLiteral("DATA"));
    // --demo asks for two passwords, each typed twice; the two confirmation prompts counted below
    // show that both were asked.
    const Outcome made = mkdata({QStringLiteral("--demo"), folder}, "s3cret\ns3cret\nclerk1\nclerk1\n");
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    EXPECT_EQ(made.errors.count(QStringLiteral("The same password again: ")), 2);
    EXPECT_TRUE(PasswordHash::verify(storedPassword(folder, 0), QStringLiteral("s3cret")));
    EXPECT_TRUE(PasswordHash::verify(storedPassword(folder, 1), QStringLiteral("clerk1")));
}

TEST(MkDataTest, WhatItMakesIsItsOwnersOnlyWhateverTheUmask)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Velno/DATA"));
    // With umask 0, the 0700 and 0600 modes expected below can come only from the program itself,
    // while the parent it makes keeps the umask's 0777.
    const Outcome made = mkdata({QStringLiteral("--demo"), folder}, "s3cret\ns3cret\nclerk1\nclerk1\n", 0);
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("Velno"))), 0777); // a parent, as the umask says
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(files.size(), int(DataFolder::tables().size())); // no journal left behind
    for (const QString &file : files)
        EXPECT_EQ(modeOf(QDir(folder).filePath(file)), 0600) << file.toStdString();

    // A folder prepared for sharing keeps its mode; the files are private until shared.
    const QString shared = dir.filePath(QStringLiteral("SHARED"));
    ASSERT_TRUE(QDir().mkdir(shared));
    // 02770 is setgid plus group read, write and search; the program must leave this mode alone on
    // a folder that already exists.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 02770), 0);
    ASSERT_EQ(mkdata({QStringLiteral("--account"), QStringLiteral("admin"), shared}, "s3cret\ns3cret\n", 0).exitCode, 0);
    EXPECT_EQ(modeOf(shared), 02770);
    EXPECT_EQ(modeOf(QDir(shared).filePath(QStringLiteral("ps.DB"))), 0600);
}

// On a terminal the password is asked twice and never shown.
class Terminal
{
public:
    // openpty gives a connected pair: the child gets the slave side as its standard input, and the
    // test types and reads through the master side.
    Terminal() { EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0); }
    ~Terminal()
    {
        ::close(master_);
        ::close(slave_);
    }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    int slave() const { return slave_; }

    // Waits until the program has turned echo off, then types the line.
    void typeHidden(const QByteArray &line) const
    {
        termios mode{};
        QElapsedTimer clock;
        clock.start();
        // Polls every 5 ms for up to 10 seconds; a line typed while echo is still on would be
        // echoed and fail the shown() check.
        while (tcgetattr(master_, &mode) == 0 && (mode.c_lflag & ECHO) && clock.elapsed() < 10000)
            QThread::msleep(5);
        ASSERT_FALSE(mode.c_lflag & ECHO);
        // An ASSERT in a void helper only returns from the helper, but the failure is still
        // recorded against the test.
        ASSERT_EQ(::write(master_, line.constData(), size_t(line.size())), line.size());
    }

    // What the terminal shows that it echoed.
    QByteArray shown() const
    {
        // Non-blocking mode makes the read loop end once the echoed bytes run out, instead of
        // waiting for more.
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        QByteArray all;
        char buffer[256];
        for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;)
            all.append(buffer, n);
        return all;
    }

private:
    int master_ = -1;
    int slave_ = -1;
};

// Collects standard error until `text` appears, keeping all of it in `errors` for failure
// messages; returns false after 10 seconds with nothing new.
bool waitForText(QProcess &program, QByteArray &errors, const QByteArray &text)
{
    while (!errors.contains(text)) {
        if (!program.waitForReadyRead(10000))
            return false;
        errors += program.readAllStandardError();
    }
    return true;
}

TEST(MkDataTest, OnATerminalThePasswordIsAskedTwiceAndNotEchoed)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DATA"));
    Terminal terminal;
    QProcess program;
    const int slave = terminal.slave();
    // Only standard input is the terminal; standard error stays a pipe, so the prompts can be read
    // from it.
    program.setChildProcessModifier([slave] { dup2(slave, STDIN_FILENO); });
    // Makes waitForReadyRead and the reads in waitForText use standard error, where the prompts
    // appear.
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(KORVAT_MKDATA), {QStringLiteral("--account"), QStringLiteral("admin"), folder});
    QByteArray errors;
    ASSERT_TRUE(waitForText(program, errors, "Password for account \"admin\": ")) << errors.toStdString();
    terminal.typeHidden("s3cret\n");
    ASSERT_TRUE(waitForText(program, errors, "The same password again: ")) << errors.toStdString();
    terminal.typeHidden("s3cret\n");
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    // The master side holds whatever the terminal echoed, and the password must not be among it.
    EXPECT_FALSE(terminal.shown().contains("s3cret"));
    EXPECT_TRUE(PasswordHash::verify(storedPassword(folder, 0), QStringLiteral("s3cret")));
}

} // namespace
