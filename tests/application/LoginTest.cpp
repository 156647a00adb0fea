// The login: choosing the account, the password test, the restricted account and cancel.
#include "tests/application/ProgramFixture.h"

#include "tests/support/Ink.h"

#include "app/MsgDlg.h"
#include "dbcontrols/TDBLookupComboBox.h"
#include "data/TTable.h"
#include "skin/TsBitBtn.h"
#include "skin/TsEdit.h"
#include "skin/TsSpeedButton.h"
#include "application/Unit1.h"
#include "application/Unit2.h"
#include "application/Unit9.h"

#include <QAbstractItemView>
#include <QTest>

namespace {

// Each test starts a fresh program through the fixture and works only on the login window. The
// helpers drive its account list, password edit and OK button, and loggedIn reads the result from
// which of the two windows is visible.
class LoginTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startProgram();
        Form9->Show();
        Form9->activateWindow();
        // The key presses and the focus check in the tests need the login window active; the
        // ASSERT ends the test at once if activation times out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form9));
    }

    void pressKey(Qt::Key key, int times = 1)
    {
        // Each repeat is a separate key press on the account list, so times = 2 moves two rows.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(Form9->DBLookupComboBox1, key);
    }

    void typePasswordAndConfirm(const char *password)
    {
        // Clearing first matters when one test types several passwords in a row: a refused
        // password stays in the edit, and keyClicks would otherwise append to it.
        Form9->sEdit1->clear();
        QTest::keyClicks(Form9->sEdit1, QString::fromLatin1(password));
        QTest::mouseClick(Form9->sBitBtn32, Qt::LeftButton);
    }

    // Both conditions are needed: the main window shown while the login window is still up does
    // not count as logged in.
    bool loggedIn() const { return Form1->isVisible() && !Form9->isVisible(); }
};

// With nothing chosen the list text is empty, yet the admin password works, so the first account
// is the default. The two buttons checked are among those the restricted account loses.
TEST_F(LoginTest, NothingChosenMeansTheFirstAccount)
{
    EXPECT_TRUE(Form9->DBLookupComboBox1->currentText().isEmpty());
    EXPECT_TRUE(Form9->DBLookupComboBox1->hasFocus());
    typePasswordAndConfirm(ProgramFixtureData::AdminPassword);
    EXPECT_TRUE(boxes->boxes().isEmpty());
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(Form1->sSpeedButton10->isEnabled());
    EXPECT_TRUE(Form1->sBitBtn15->isEnabled());
}

TEST_F(LoginTest, AfterLoggingInThePasswordIsGoneFromTheEditAndFromMemory)
{
    QTest::keyClicks(Form9->sEdit1, QString::fromLatin1(ProgramFixtureData::AdminPassword));
    const QString held = Form9->sEdit1->Text(); // shares the edit's characters, as the handler's copy does
    ASSERT_EQ(held, QString::fromLatin1(ProgramFixtureData::AdminPassword));
    QTest::mouseClick(Form9->sBitBtn32, Qt::LeftButton);
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(Form9->sEdit1->Text(), QString());
    // The copy now reads as zeros of the same length. So the login overwrote the shared characters
    // in place rather than only emptying the edit. Under Qt's implicit sharing, a copy taken
    // before the wipe would still hold the password.
    EXPECT_EQ(held, QString(held.size(), QChar(0)));
}

// From no choice, Down goes to row 0 (admin). Up stays on row 0 because nothing is above it. Two
// more Downs reach row 2 (Clrk), and the table field follows each time.
TEST_F(LoginTest, UpAndDownChooseTheAccount)
{
    pressKey(Qt::Key_Down);
    EXPECT_EQ(Form9->DBLookupComboBox1->currentText(), QStringLiteral("admin")); // the first, not the second
    pressKey(Qt::Key_Up);
    EXPECT_EQ(Form9->Table1User->AsString(), QStringLiteral("admin"));
    pressKey(Qt::Key_Down, 2);
    EXPECT_EQ(Form9->DBLookupComboBox1->currentText(), QStringLiteral("Clrk"));
    EXPECT_EQ(Form9->Table1User->AsString(), QStringLiteral("Clrk"));
}

// Clicking row 1 in the drop-down and closing it leaves the table on admin, so only keys change
// the account.
TEST_F(LoginTest, AClickInTheDropDownChoosesNothing)
{
    Form9->DBLookupComboBox1->showPopup();
    QAbstractItemView *list = Form9->DBLookupComboBox1->view();
    // At least two rows are needed for index 1 to exist.
    ASSERT_GE(list->model()->rowCount(), 2);
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    Form9->DBLookupComboBox1->hidePopup();
    EXPECT_EQ(Form9->Table1User->AsString(), QStringLiteral("admin"));
    // The clicked account's password is refused: the first account is still in force.
    typePasswordAndConfirm(ProgramFixtureData::ClerkPassword);
    EXPECT_FALSE(loggedIn());
}

// Right to left, the account list's items and the password's echo start at the right.
TEST_F(LoginTest, AccountsAndThePasswordEchoStandAtTheRight)
{
    TDBLookupComboBox *accounts = Form9->DBLookupComboBox1;
    accounts->showPopup();
    QAbstractItemView *list = accounts->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    EXPECT_EQ(list->layoutDirection(), Qt::RightToLeft);
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const QImage items = list->viewport()->grab().toImage();
    const auto [itemLeft, itemRight] = inkColumns(items, QPoint(first.left() + 1, first.top() + 1), first.adjusted(1, 1, -1, -1));
    ASSERT_LE(itemLeft, itemRight) << "the first account is drawn";
    // The ink starts right of the row's centre, so the whole first item lies in the right half.
    EXPECT_GT(itemLeft, first.center().x()) << "\"admin\" stands in the right half";
    accounts->hidePopup();

    TsEdit *password = Form9->sEdit1;
    QTest::keyClicks(password, QStringLiteral("abc"));
    password->clearFocus(); // no cursor in the grab
    const QImage echo = password->grab().toImage();
    const QRect inside = password->rect().adjusted(3, 3, -3, -3);
    const auto [echoLeft, echoRight] = inkColumns(echo, inside.center() + QPoint(0, inside.height() / 2), inside);
    ASSERT_LE(echoLeft, echoRight) << "the echo is drawn";
    EXPECT_GT(echoLeft, inside.center().x());
    // The echo's right end within 8 pixels of the inner right edge shows that it starts at the
    // right, not only that it lies right of centre.
    EXPECT_GE(echoRight, inside.right() - 8);
}

// Each wrong entry, the empty one included, must give exactly one box with this text, caption, no
// icon and only OK. The edit must keep what was typed. The final correct login shows that refusals
// leave the window usable.
TEST_F(LoginTest, AWrongPasswordIsRefusedAndKeptInTheEdit)
{
    for (const char *wrong : {"Secret", "secret1", "secre", ""}) {
        // Emptying the recorded boxes lets each attempt's count start from zero.
        boxes->clear();
        typePasswordAndConfirm(wrong);
        ASSERT_EQ(boxes->boxes().size(), 1) << wrong;
        EXPECT_EQ(boxes->last().text, QStringLiteral("كلمة المرور خاطئة ...!!حاول مرة أخرى"));
        EXPECT_EQ(boxes->last().caption, QStringLiteral("Velno-Drisk"));
        EXPECT_EQ(boxes->last().icon, BoxIcon::None);
        EXPECT_EQ(boxes->last().buttons, TMsgDlgButtons(mbOK));
        EXPECT_EQ(Form9->sEdit1->Text(), QString::fromLatin1(wrong));
        EXPECT_FALSE(loggedIn());
    }
    typePasswordAndConfirm(ProgramFixtureData::AdminPassword);
    EXPECT_TRUE(loggedIn());
}

// Records which controls are disabled, in the order it happens.
class DisableRecorder : public QObject
{
public:
    QStringList disabled;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // EnabledChange comes after the state has changed, so isEnabled gives the new state. Only
        // changes to disabled are recorded, in the order the events arrive.
        if (event->type() == QEvent::EnabledChange && !static_cast<QWidget *>(watched)->isEnabled())
            disabled << watched->objectName();
        // Returning false lets the button still handle the event itself.
        return false;
    }
};

// user only names the test case. downs counts Down presses from no choice, so 2, 3 and 4 reach
// rows 1, 2 and 3: clrk, Clrk and clrk1.
struct AccountCase
{
    const char *user;
    int downs;
    const char *password;
    bool restricted;
};

class AccountLogin : public LoginTest, public ::testing::WithParamInterface<AccountCase>
{
};

// clrk, then Clrk and clrk1, which only look like it.
TEST_P(AccountLogin, OnlyTheAccountClrkGetsTheRestrictedMainWindow)
{
    // The order of this list matters, because it is compared with the recorded order of disabling.
    const QStringList eight = {QStringLiteral("sSpeedButton10"), QStringLiteral("sSpeedButton3"),
                               QStringLiteral("sSpeedButton4"), QStringLiteral("sSpeedButton5"),
                               QStringLiteral("sSpeedButton9"), QStringLiteral("sBitBtn13"),
                               QStringLiteral("sBitBtn14"), QStringLiteral("sBitBtn15")};
    const AccountCase &c = GetParam();
    {
        // The recorder is scoped to this block. Destroying it takes its filter off the eight
        // buttons before the fixture tears down.
        DisableRecorder recorder;
        for (const QString &name : eight)
            Form1->findChild<QWidget *>(name)->installEventFilter(&recorder);
        pressKey(Qt::Key_Down, c.downs);
        typePasswordAndConfirm(c.password);
        ASSERT_TRUE(loggedIn()) << c.password;
        // The whole list must match: a restricted login disables exactly these eight in this
        // order, and an unrestricted one disables none.
        EXPECT_EQ(recorder.disabled, c.restricted ? eight : QStringList()) << c.password;
        if (c.restricted) {
            // sSpeedButton5 is disabled, so the click opens nothing. sSpeedButton1 is not among
            // the eight and stays enabled.
            QTest::mouseClick(Form1->sSpeedButton5, Qt::LeftButton);
            EXPECT_FALSE(Form2->isVisible());
            EXPECT_TRUE(Form1->sSpeedButton1->isEnabled());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Accounts, AccountLogin,
                         ::testing::Values(AccountCase{"clrk", 2, "clerk1", true},
                                           AccountCase{"Clrk", 3, "upper", false},
                                           AccountCase{"clrk1", 4, "longer", false}),
                         [](const auto &param) { return std::string(param.param.user); });

// Return and Esc in the edit press nothing, and Esc on the focused OK button cancels nothing
// either. Only Return on the focused OK button logs in.
TEST_F(LoginTest, EnterPressesTheFocusedButtonAndEscNone)
{
    QTest::keyClicks(Form9->sEdit1, QString::fromLatin1(ProgramFixtureData::AdminPassword));
    QTest::keyClick(Form9->sEdit1, Qt::Key_Return); // the edit has the focus: no button
    QTest::keyClick(Form9->sEdit1, Qt::Key_Escape);
    EXPECT_FALSE(loggedIn());
    // Esc must not end the program, unlike the Cancel button.
    EXPECT_FALSE(Application->Terminated());
    Form9->sBitBtn32->setFocus();
    QTest::keyClick(Form9->sBitBtn32, Qt::Key_Escape);
    EXPECT_FALSE(loggedIn());
    QTest::keyClick(Form9->sBitBtn32, Qt::Key_Return);
    EXPECT_TRUE(loggedIn());
}

TEST_F(LoginTest, ClosingTheLoginWindowEndsTheProgram)
{
    // The login is the main form: the system's close command ends the run.
    Form9->Close();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(LoginTest, CancelEndsTheProgram)
{
    QTest::mouseClick(Form9->sBitBtn2, Qt::LeftButton);
    EXPECT_TRUE(Application->Terminated());
    // Cancel ends the run without any message box.
    EXPECT_TRUE(boxes->boxes().isEmpty());
}

} // namespace
