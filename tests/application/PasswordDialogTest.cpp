// The password dialog and the about box, driven from the ribbon. The password dialog never
// shows a stored password and stores only the hash of a typed one; the program started
// again accepts only the new password.
#include "tests/application/ProgramFixture.h"

#include "accounts/PasswordHash.h"
#include "application/Unit1.h"
#include "application/Unit10.h"
#include "application/Unit4.h"
#include "application/Unit9.h"
#include "controls/Image.h"
#include "data/TTable.h"
#include "dbcontrols/TDBEdit.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "skin/TsBitBtn.h"
#include "skin/TsPanel.h"
#include "skin/TsSpeedButton.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

const QString Accounts = QStringLiteral("SELECT User, Pass FROM records ORDER BY N");

class PasswordDialogTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startLoggedIn();
    }

    void passwords(const std::function<void()> &whileShown)
    {
        whileModal(Form1->sSpeedButton9, Form10, whileShown);
    }

    static void down() { QTest::keyClick(Form10->DBLookupComboBox1, Qt::Key_Down); }
    static void typePassword(const QString &text)
    {
        Form10->DBEdit1->setFocus(Qt::MouseFocusReason);
        typeText(Form10->DBEdit1, text);
    }

    QString storedPass(const char *user) const
    {
        return querySql("ps.DB",
                        QStringLiteral("SELECT Pass FROM records WHERE User = '%1'").arg(QString::fromLatin1(user)))
            .value(0);
    }
    bool fileHolds(const QString &text) const
    {
        QFile file(dataFolder() + QStringLiteral("/ps.DB"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8());
    }

};

TEST_F(PasswordDialogTest, ShowsNoPasswordAndDownOnceChoosesTheFirstAccount)
{
    passwords([] {
        EXPECT_EQ(QApplication::focusWidget(), Form10->DBLookupComboBox1);
        EXPECT_TRUE(Form10->DBLookupComboBox1->currentText().isEmpty());
        EXPECT_TRUE(Form10->DBEdit1->text().isEmpty());
        EXPECT_EQ(Form10->DBEdit1->echoMode(), QLineEdit::Password);
        down();
        EXPECT_EQ(Form10->DBLookupComboBox1->currentText(), QStringLiteral("admin"));
        EXPECT_EQ(Form9->Table1User->AsString(), QStringLiteral("admin"));
        down();
        EXPECT_EQ(Form9->Table1User->AsString(), QStringLiteral("clrk"));
        EXPECT_TRUE(Form10->DBEdit1->text().isEmpty()); // no account's password is ever shown
        // Tab order: the list, cancel, OK, the password.
        for (QWidget *next :
             {static_cast<QWidget *>(Form10->sBitBtn2), static_cast<QWidget *>(Form10->sBitBtn32),
              static_cast<QWidget *>(Form10->DBEdit1)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next);
        }
    });
    // The list keeps the account last chosen; that account stays current.
    passwords([] { EXPECT_EQ(Form10->DBLookupComboBox1->currentText(), QStringLiteral("clrk")); });
    EXPECT_EQ(Form9->Table1User->AsString(), QStringLiteral("clrk"));
}

TEST_F(PasswordDialogTest, OkStoresOnlyTheHashOfTheTypedPasswordOfAtMostSixCharacters)
{
    const QString clerk = storedPass("clrk");
    passwords([] {
        down();
        typePassword(QStringLiteral("n3wPas7"));
        EXPECT_EQ(Form10->DBEdit1->text(), QStringLiteral("n3wPas")); // the seventh is refused
        EXPECT_EQ(Form9->Table1->State(), dsEdit);
        press(Form10->sBitBtn32);
    });
    const QString stored = storedPass("admin");
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$"))) << stored.toStdString();
    EXPECT_TRUE(PasswordHash::verify(stored, QStringLiteral("n3wPas")));
    EXPECT_FALSE(PasswordHash::verify(stored, QString::fromLatin1(ProgramFixtureData::AdminPassword)));
    EXPECT_FALSE(fileHolds(QStringLiteral("n3wPas")));
    EXPECT_EQ(storedPass("clrk"), clerk);
    EXPECT_EQ(Form9->Table1->State(), dsBrowse);
    EXPECT_TRUE(Form10->DBEdit1->text().isEmpty());
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

// OK with nothing typed only closes; an edit emptied again counts as nothing typed, so no
// account loses its password to an empty edit.
TEST_F(PasswordDialogTest, OkWithNothingTypedChangesNothing)
{
    const QStringList before = querySql("ps.DB", Accounts);
    passwords([] { press(Form10->sBitBtn32); });
    passwords([] {
        typePassword(QStringLiteral("ab"));
        QTest::keyClick(Form10->DBEdit1, Qt::Key_Backspace);
        QTest::keyClick(Form10->DBEdit1, Qt::Key_Backspace);
        press(Form10->sBitBtn32);
    });
    EXPECT_EQ(querySql("ps.DB", Accounts), before);
    EXPECT_EQ(Form9->Table1->State(), dsBrowse);
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

TEST_F(PasswordDialogTest, CancelDropsTheTypedPassword)
{
    const QStringList before = querySql("ps.DB", Accounts);
    passwords([] {
        typePassword(QStringLiteral("zzz999"));
        press(Form10->sBitBtn2);
    });
    EXPECT_EQ(querySql("ps.DB", Accounts), before);
    EXPECT_EQ(Form9->Table1->State(), dsBrowse);
    passwords([] { EXPECT_TRUE(Form10->DBEdit1->text().isEmpty()); });
}

// Closing by the title bar runs neither handler: the typed password stays pending (and
// masked in the edit) but is not written anywhere; the next OK stores its hash.
TEST_F(PasswordDialogTest, ClosingByTheTitleBarKeepsTheTypedPasswordForTheNextOk)
{
    const QStringList before = querySql("ps.DB", Accounts);
    passwords([] {
        typePassword(QStringLiteral("q1w2e3"));
        Form10->close();
    });
    EXPECT_EQ(Form9->Table1->State(), dsEdit);
    EXPECT_EQ(querySql("ps.DB", Accounts), before);
    EXPECT_FALSE(fileHolds(QStringLiteral("q1w2e3")));
    passwords([] {
        EXPECT_EQ(Form10->DBEdit1->text(), QStringLiteral("q1w2e3"));
        EXPECT_EQ(Form10->DBEdit1->echoMode(), QLineEdit::Password);
        press(Form10->sBitBtn32);
    });
    EXPECT_TRUE(PasswordHash::verify(storedPass("admin"), QStringLiteral("q1w2e3")));
    EXPECT_FALSE(fileHolds(QStringLiteral("q1w2e3")));
}

// Moving to another account stores what was typed for the account it was typed for.
TEST_F(PasswordDialogTest, ChoosingAnotherAccountStoresTheTypedPasswordFirst)
{
    passwords([] {
        down();
        typePassword(QStringLiteral("abc"));
        down();
        EXPECT_EQ(Form9->Table1User->AsString(), QStringLiteral("clrk"));
        EXPECT_TRUE(Form10->DBEdit1->text().isEmpty());
        press(Form10->sBitBtn32);
    });
    EXPECT_TRUE(PasswordHash::verify(storedPass("admin"), QStringLiteral("abc")));
    EXPECT_TRUE(
        PasswordHash::verify(storedPass("clrk"), QString::fromLatin1(ProgramFixtureData::ClerkPassword)));
}

// Another copy of the program changed the account meanwhile: the data layer's message, the
// dialog stays with the typed password; cancel then drops it.
TEST_F(PasswordDialogTest, APostTheEngineRefusesLeavesTheDialogWithTheTypedPassword)
{
    passwords([&] {
        typePassword(QStringLiteral("abc"));
        runSql("ps.DB", QStringLiteral("UPDATE records SET Pass = '' WHERE User = 'admin'"));
        press(Form10->sBitBtn32);
        ASSERT_EQ(boxes->boxes().size(), 1);
        EXPECT_EQ(boxes->last().text, QStringLiteral("Table1: Record changed by another user."));
        QCoreApplication::processEvents();
        EXPECT_TRUE(Form10->isVisible());
        EXPECT_EQ(Form10->DBEdit1->text(), QStringLiteral("abc"));
        EXPECT_EQ(Form9->Table1->State(), dsEdit);
        press(Form10->sBitBtn2);
    });
    EXPECT_EQ(storedPass("admin"), QString());
    EXPECT_EQ(Form9->Table1->State(), dsBrowse);
}

// The program ended and started again in a process of its own: the new password logs in,
// the old one is refused, the other accounts keep theirs.
TEST_F(PasswordDialogTest, AfterARestartOnlyTheNewPasswordLogsIn)
{
    passwords([] {
        down();
        typePassword(QStringLiteral("new123"));
        press(Form10->sBitBtn32);
    });
    application_.reset();

    auto logInAgain = [](int downs, const char *password) {
        QProcess program;
        program.start(QStringLiteral(KORVAT_LOGIN_PROBE),
                      {QString::number(downs), QString::fromLatin1(password)});
        EXPECT_TRUE(program.waitForFinished(30000));
        return program.exitCode();
    };
    EXPECT_EQ(logInAgain(1, "new123"), 0);
    EXPECT_EQ(logInAgain(1, ProgramFixtureData::AdminPassword), 3);
    EXPECT_EQ(logInAgain(2, ProgramFixtureData::ClerkPassword), 0);
}

// A click anywhere on the picture closes the about box; a click beside it does not.
TEST_F(PasswordDialogTest, TheAboutBoxClosesOnAClickOnItsPicture)
{
    for (const QPoint at : {QPoint(0, 0), QPoint(248, 120), QPoint(496, 240)}) {
        whileModal(Form1->sSpeedButton6, Form4, [&] {
            QTest::mouseClick(Form4->Image2, Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
            EXPECT_FALSE(Form4->isVisible()) << at.x() << ',' << at.y();
        });
    }
    whileModal(Form1->sSpeedButton6, Form4, [] {
        QTest::mouseClick(Form4->sPanel1, Qt::LeftButton, {}, QPoint(0, 0)); // the panel's edge
        QCoreApplication::processEvents();
        EXPECT_TRUE(Form4->isVisible());
    });
}

} // namespace
