/*
 * Checks the application's message and error boxes in two ways. Most tests use the fixture's
 * RecordingResponder, which records each requested box and supplies queued answers, so no dialog
 * appears. RealBoxTest lets the actual QMessageBox appear and answers it from a zero-delay timer,
 * recording its title, text, direction and stay-on-top flag. The full-stop rule is tested on its
 * own through withFullStop.
 */
#include "app/MessageText.h"
#include "core/Exception.h"
#include "tests/app/AppFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

using BoxesTest = AppTest;

// withFullStop adds '.' only when the last character sorts after '.'. So "abc" and "value 5" gain
// one, while text ending in '.', '!' or ')' and the empty text stay as they are.
TEST(FullStopRule, AddsOnlyAfterCharactersSortingAfterTheStop)
{
    const struct
    {
        QString message;
        QString shown;
    } cases[] = {
        {"abc", "abc."},
        {"abc.", "abc."},
        {"abc!", "abc!"},          // '!' sorts before '.'
        {"(a)", "(a)"},            // so does ')'
        {"value 5", "value 5."},   // digits sort after it
        {"", ""},
        {QString::fromUtf8("لا يوجد تعيين للحذف"), QString::fromUtf8("لا يوجد تعيين للحذف.")},
        {QString::fromUtf8("كلمة المرور خاطئة ...!!حاول مرة أخرى"),
         QString::fromUtf8("كلمة المرور خاطئة ...!!حاول مرة أخرى.")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withFullStop(c.message), c.shown) << c.message.toStdString();
}

TEST_F(BoxesTest, ErrorBoxShowsTheMessageWithTitleErrorIconAndOk)
{
    // Both the module's own exception type and a standard one become error boxes, and each text
    // gets a full stop.
    app.HandleException(EConvertError(QStringLiteral("'1.5' is not a valid integer value")));
    app.HandleException(std::runtime_error("plain failure"));
    ASSERT_EQ(boxes.boxes().size(), 2);
    const BoxRequest &own = boxes.boxes()[0];
    EXPECT_EQ(own.caption, "Korvat Test");
    EXPECT_EQ(own.text, "'1.5' is not a valid integer value.");
    EXPECT_EQ(own.icon, BoxIcon::Error);
    EXPECT_EQ(own.buttons, TMsgDlgButtons(mbOK));
    EXPECT_EQ(boxes.boxes()[1].text, "plain failure.");
}

TEST_F(BoxesTest, PlainMessageHasNoIconAndOneOk)
{
    ShowMessage(QString::fromUtf8("كلمة المرور خاطئة"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().caption, "Korvat Test");
    // A plain message keeps its text as given, while the error boxes above go through the
    // full-stop rule.
    EXPECT_EQ(boxes.last().text, QString::fromUtf8("كلمة المرور خاطئة")); // no full stop here
    EXPECT_EQ(boxes.last().icon, BoxIcon::None);
    EXPECT_EQ(boxes.last().buttons, TMsgDlgButtons(mbOK));
}

TEST_F(BoxesTest, ConfirmationAnswersYesOrNoAndClosingMeansNo)
{
    // answerNext queues one answer. The second call finds none and gets the answer for a closed
    // box, which is mrNo for Yes/No.
    boxes.answerNext(mrYes);
    EXPECT_EQ(MessageDlg(QString::fromUtf8("تأكيد الحذف"), mtConfirmation, mbYesNo), mrYes);
    EXPECT_EQ(MessageDlg(QString::fromUtf8("تأكيد الحذف"), mtConfirmation, mbYesNo), mrNo);
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.last().caption, "Confirm");
    EXPECT_EQ(boxes.last().icon, BoxIcon::Question);
    EXPECT_EQ(boxes.last().buttons, mbYesNo);
}

TEST_F(BoxesTest, OkCancelAnswersOkOrCancelAndClosingMeansCancel)
{
    boxes.answerNext(mrOk);
    EXPECT_EQ(MessageDlg("Delete record?", mtConfirmation, mbOKCancel), mrOk);
    // With no queued answer, an OK/Cancel box counts as closed and yields mrCancel.
    EXPECT_EQ(MessageDlg("Delete record?", mtConfirmation, mbOKCancel), mrCancel);
    EXPECT_EQ(boxes.last().buttons, mbOKCancel);
    EXPECT_EQ(boxes.last().text, "Delete record?");
}

TEST_F(BoxesTest, ResponderScopeRestoresThePreviousOne)
{
    {
        // A responder declared later takes the boxes while it lives. Once its scope ends, the
        // fixture's responder receives boxes again, so it holds only "outer".
        RecordingResponder inner;
        ShowMessage("inner");
        EXPECT_EQ(inner.boxes().size(), 1);
    }
    ShowMessage("outer");
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().text, "outer");
}

// The real dialogs, answered from a timer as a person would.
class RealBoxTest : public ::testing::Test
{
protected:
    // There is no fixture responder here, so boxes really appear and must be answered through
    // whenUp.
    RealBoxTest() { app.setTitle(QStringLiteral("Korvat Test")); }

    // Runs `act` on the box once it is up, and records what the box looked like.
    void whenUp(std::function<void(QMessageBox *)> act)
    {
        // This is queued before the box call, so it fires inside the box's own modal loop, where
        // activeModalWidget is the box. The fields are read before act closes it.
        QTimer::singleShot(0, [this, act] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            direction = box->layoutDirection();
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            act(box);
        });
    }

    TApplication app;
    QString caption, text;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool onTop = false;
};

TEST_F(RealBoxTest, EscapeClosesAConfirmationWithNo)
{
    // Escape on a Yes/No box closes it, and closing counts as No.
    whenUp([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(app.MessageDlg("Delete record?", mtConfirmation, mbYesNo), mrNo);
    EXPECT_EQ(caption, "Confirm");
    EXPECT_EQ(text, "Delete record?");
    EXPECT_EQ(direction, Qt::LeftToRight);
}

TEST_F(RealBoxTest, ClickedButtonIsTheAnswer)
{
    whenUp([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(app.MessageDlg("Delete record?", mtConfirmation, mbOKCancel), mrOk);
}

TEST_F(RealBoxTest, ArabicErrorReadsRightToLeft)
{
    whenUp([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    app.showErrorBox(QString::fromUtf8("لا توجد بينات لتفريغها"));
    EXPECT_EQ(caption, "Korvat Test");
    EXPECT_EQ(text, QString::fromUtf8("لا توجد بينات لتفريغها."));
    // Arabic text lays the box out right to left, while the English box in the Escape test stays
    // left to right.
    EXPECT_EQ(direction, Qt::RightToLeft);
}

TEST_F(RealBoxTest, ABoxStaysAboveAWindowThatStaysOnTop)
{
    whenUp([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    app.ShowMessage(QStringLiteral("plain"));
    // Without a stay-on-top window the box gets no stay-on-top flag. Once such a window is shown,
    // the error box gains the flag as well.
    EXPECT_FALSE(onTop);

    QWidget dialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    dialog.show();
    whenUp([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    app.showErrorBox(QStringLiteral("Cannot make a visible window modal"));
    EXPECT_TRUE(onTop);
}

} // namespace
