/*
 * Checks TForm showing, modal runs, closing, focus, positioning and border styles. The fixture
 * creates a main form through the application. whileModal queues a step that fires once
 * ShowModal's nested loop is running, so each modal test arranges its step before calling
 * ShowModal and then checks the result that ShowModal returned.
 */
#include "tests/app/AppFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// The fixture fills this through CreateForm, making it the main form that poMainFormCenter
// measures against.
TForm *mainForm = nullptr; // outlives the application, which clears it

class FormTest : public AppTest
{
protected:
    FormTest() { app.CreateForm(mainForm); }
};

// Runs `step` once the nested loop of a modal showing is up.
void whileModal(std::function<void()> step)
{
    // The zero delay means the step runs only after the caller has entered ShowModal's loop.
    QTimer::singleShot(0, [step] { ErrorGuard::run(step); });
}

TEST_F(FormTest, ShowModalReturnsWhenTheFormHides)
{
    TForm dialog;
    bool blocksOthers = false;
    whileModal([&] {
        blocksOthers = QApplication::activeModalWidget() == &dialog && dialog.isVisible();
        // Hiding alone ends the modal run, and ShowModal then returns mrCancel.
        dialog.Hide();
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(blocksOthers);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isShownModal());
    // After the run the form is back to non-modal, so a later Show is not modal.
    EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
}

TEST_F(FormTest, ModalResultEndsTheShowingAfterTheHandler)
{
    TForm dialog;
    bool visibleAfterSetting = false;
    whileModal([&] {
        // Setting the result does not hide the form at once: it stays visible until the handler
        // returns, and then the run ends with mrOk.
        dialog.setModalResult(mrOk);
        visibleAfterSetting = dialog.isVisible();
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_TRUE(visibleAfterSetting);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FormTest, CloseEndsAModalShowingThroughTheCloseHandler)
{
    TForm dialog;
    int closes = 0;
    dialog.OnClose = [&](TCloseAction &action) {
        // The handler starts with caHide. The first call answers caNone, and the queued close-box
        // click is the second call, which ends the run with mrCancel.
        EXPECT_EQ(action, caHide);
        if (++closes == 1)
            action = caNone; // the first close is refused
    };
    whileModal([&] {
        dialog.Close();
        QTimer::singleShot(0, [&] { dialog.close(); }); // the close box
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(closes, 2);
}

TEST_F(FormTest, VisibleWindowCannotBeMadeModal)
{
    TForm dialog;
    dialog.Show();
    // ShowModal on a visible form throws EInvalidOperation and leaves the form shown.
    try {
        dialog.ShowModal();
        FAIL() << "no error";
    } catch (const EInvalidOperation &error) {
        EXPECT_EQ(error.Message(), "Cannot make a visible window modal");
        EXPECT_STREQ(error.ClassName(), "EInvalidOperation");
    }
    EXPECT_TRUE(dialog.isVisible());

    // From a handler, the guard shows it and the window stays as it was.
    ErrorGuard::run([&] { dialog.ShowModal(); });
    EXPECT_EQ(boxes.last().text, "Cannot make a visible window modal.");
    // Through the guard the exception becomes an error box with a full stop, and the form is not
    // left in a modal state.
    EXPECT_FALSE(dialog.isShownModal());
}

TEST_F(FormTest, FormShownAgainModallyKeepsItsControls)
{
    TForm dialog;
    QLineEdit edit(&dialog);
    whileModal([&] {
        edit.setText("kept");
        dialog.Close();
    });
    // The form is shown modally twice, first ended by Close and then by Hide, and the edit's text
    // survives both showings.
    dialog.ShowModal();
    whileModal([&] { dialog.Hide(); });
    dialog.ShowModal();
    EXPECT_EQ(edit.text(), "kept");
}

TEST_F(FormTest, FirstActivationFocusesTheFirstControlThatCanTakeIt)
{
    TForm form;
    form.setClientSize(300, 200);
    QLineEdit disabled(&form), hidden(&form), first(&form), second(&form);
    QPushButton noFocus(&form);
    disabled.setEnabled(false);
    hidden.hide();
    noFocus.setFocusPolicy(Qt::NoFocus);
    // The tab order starts with controls that cannot take focus (no focus policy, disabled,
    // hidden), so they must be skipped to reach the first edit.
    QWidget::setTabOrder(&noFocus, &disabled);
    QWidget::setTabOrder(&disabled, &hidden);
    QWidget::setTabOrder(&hidden, &first);
    QWidget::setTabOrder(&first, &second);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.focusWidget(), &first);

    // Later showings keep the control focused last.
    second.setFocus();
    form.Hide();
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.focusWidget(), &second);
}

TEST_F(FormTest, ScreenCentreAppliesAtTheFirstShowingOnly)
{
    TForm form;
    form.setPosition(poScreenCenter);
    form.setClientSize(200, 100);
    form.Show();
    const QPoint centre = form.screen()->geometry().center();
    EXPECT_LE((form.geometry().center() - centre).manhattanLength(), 2);

    // After a move, showing again keeps the moved place, because the centring happened only at the
    // first Show.
    form.move(5, 7);
    form.Hide();
    form.Show();
    EXPECT_EQ(form.pos(), QPoint(5, 7));
}

TEST_F(FormTest, MainFormCentreUsesTheMainFormEvenHidden)
{
    // The main form is never shown, yet its geometry still sets the centre.
    mainForm->setGeometry(100, 100, 400, 300);
    TForm dialog;
    dialog.setPosition(poMainFormCenter);
    dialog.setClientSize(100, 50);
    dialog.Show();
    EXPECT_EQ(dialog.geometry().center(), mainForm->geometry().center());
}

TEST_F(FormTest, FixedFrameKeepsTheClientSizeExactly)
{
    TForm form;
    form.setBorderStyle(bsDialog);
    form.setClientSize(451, 281);
    form.Show();
    // With bsDialog the widget stays at exactly the set client size, and a later resize leaves it
    // unchanged.
    EXPECT_EQ(form.size(), QSize(451, 281));
    form.resize(600, 400);
    EXPECT_EQ(form.size(), QSize(451, 281));

    // Switching to bsNone makes the window frameless while it stays visible and keeps the same
    // size.
    form.setBorderStyle(bsNone);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(451, 281));
}

} // namespace
