/*
 * Gives each test a fresh copy of the program's files and drives its forms. The suite setup writes
 * one data folder, holding four accounts and the demo data, into a temporary directory. Each
 * test's SetUp copies that folder into a root of its own beside a "bin" folder, links the skins,
 * and moves the working directory into "bin". TearDown moves it back after dropping the responder
 * and the application. startProgram must follow SetUp. whileModal runs test code inside a modal
 * dialog, and runSql and querySql call the sqlite3 command-line tool on the copied table files.
 */
#include "tests/application/ProgramFixture.h"

#include "application/Startup.h"
#include "application/Unit1.h"
#include "application/Unit9.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"
#include "tests/application/LogIn.h"
#include "tools/datafolder/Accounts.h"
#include "tools/datafolder/DemoData.h"
#include "tools/datafolder/Tables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

// The accounts are hashed at a deliberate cost, so the folder is made once and copied.
QTemporaryDir *templateFolder = nullptr;

// Copies plain files only, not subfolders; mkpath first creates the target folder and any missing
// parents.
void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + u'/' + name, to + u'/' + name);
}

} // namespace

void ProgramFixture::SetUpTestSuite()
{
    initPlatform();
    templateFolder = new QTemporaryDir;
    const QString folder = templateFolder->filePath(QStringLiteral("DATA"));
    DataFolder::create(folder);
    // The accounts are written in this order, so one Down in the login list chooses "admin" and
    // two choose "clrk".
    DataFolder::writeAccounts(folder, {{QStringLiteral("admin"), QString::fromLatin1(ProgramFixtureData::AdminPassword)},
                                       {QStringLiteral("clrk"), QString::fromLatin1(ProgramFixtureData::ClerkPassword)},
                                       {QStringLiteral("Clrk"), QStringLiteral("upper")},
                                       {QStringLiteral("clrk1"), QStringLiteral("longer")}});
    DataFolder::writeDemoData(folder);
}

void ProgramFixture::TearDownTestSuite()
{
    delete templateFolder;
    templateFolder = nullptr;
}

void ProgramFixture::SetUp()
{
    root_ = std::make_unique<QTemporaryDir>();
    QDir(root_->path()).mkpath(QStringLiteral("bin"));
    QDir(root_->path()).mkpath(QStringLiteral("Velno"));
    // The skins and the data both sit under "Velno", a sibling of the working directory "bin".
    QFile::link(QStringLiteral(KORVAT_SKINS_DIR), root_->filePath(QStringLiteral("Velno/Skins")));
    copyFolder(templateFolder->filePath(QStringLiteral("DATA")), dataFolder());
    previousDirectory_ = QDir::currentPath();
    QDir::setCurrent(root_->filePath(QStringLiteral("bin")));
}

void ProgramFixture::TearDown()
{
    finishWorkAhead(); // nothing read ahead for this test runs into the next
    boxes.reset();
    application_.reset();
    QDir::setCurrent(previousDirectory_);
}

void ProgramFixture::startProgram()
{
    // The application object exists before the global startProgram builds the forms, and the
    // responder is in place to record any box they raise.
    application_ = std::make_unique<TApplication>();
    boxes = std::make_unique<RecordingResponder>();
    ::startProgram();
}

QString ProgramFixture::dataFolder() const { return root_->filePath(QStringLiteral("Velno/DATA")); }

void ProgramFixture::startLoggedIn()
{
    startProgram();
    logIn({}, ProgramFixtureData::AdminPassword);
}

void ProgramFixture::logIn(const QString &account, const char *password)
{
    // Down once chooses the first account, and each press the next.
    const int downs = account.isEmpty() ? 0 : Form9->DBLookupComboBox1->findText(account) + 1;
    ASSERT_TRUE(account.isEmpty() || downs > 0) << account.toStdString();
    ASSERT_TRUE(logInThroughTheLoginWindow(downs, QString::fromLatin1(password)));
    ASSERT_EQ(Form9->DBLookupComboBox1->currentText(), account);
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
}

void ProgramFixture::press(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void ProgramFixture::whileModal(QAbstractButton *launcher, TForm *dialog,
                                const std::function<void()> &whileShown)
{
    bool shown = false;
    // The click below does not return while the modal dialog is up, so the test body is queued
    // first and runs from the dialog's own event loop.
    QTimer::singleShot(0, dialog, [&] {
        // Offscreen, a window shown again right after it hid keeps the platform's focus, so
        // its activation request changes nothing and the widgets never learn of it.
        const auto active = [dialog] { return QApplication::activeWindow() == dialog; };
        // If activation has not arrived after 200 ms, it is forced so that focus checks in the
        // body hold.
        if (dialog->isShownModal() && !QTest::qWaitFor(active, 200))
            QApplication::setActiveWindow(dialog);
        shown = dialog->isShownModal() && active();
        if (shown)
            whileShown();
        QCoreApplication::processEvents(); // a close the dialog asked for happens now
        // Closing a dialog that is still visible ends its loop, so the click returns and the test
        // cannot hang.
        if (dialog->isVisible())
            dialog->Close();
    });
    QTest::mouseClick(launcher, Qt::LeftButton);
    EXPECT_TRUE(shown) << dialog->objectName().toStdString();
    EXPECT_FALSE(dialog->isVisible()) << dialog->objectName().toStdString();
}

void ProgramFixture::runSql(const char *fileName, const QString &sql) const
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {dataFolder() + u'/' + QString::fromLatin1(fileName), sql});
    ASSERT_TRUE(sqlite.waitForFinished());
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
}

QStringList ProgramFixture::querySql(const char *fileName, const QString &sql, const QString &nullText) const
{
    QProcess sqlite;
    // The file is opened read-only, and a NULL field prints as nullText.
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), QStringLiteral("-nullvalue"), nullText, dataFolder() + u'/' + QString::fromLatin1(fileName), sql});
    EXPECT_TRUE(sqlite.waitForFinished());
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    QString output = QString::fromUtf8(sqlite.readAllStandardOutput());
    // sqlite3 ends its output with a newline. Example: "a|b\nc|d\n" gives ["a|b", "c|d"], and no
    // output gives an empty list rather than one empty string.
    if (output.endsWith(u'\n'))
        output.chop(1);
    return output.isEmpty() ? QStringList() : output.split(u'\n');
}
