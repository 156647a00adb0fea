/*
 * Checks how TApplication builds, shows, runs and tears down forms. The fixture creates three
 * logged forms through CreateForm, and each form writes its construction and destruction into a
 * shared journal. runWith queues a step for the first pass of the event loop and then enters Run.
 * The tests compare the journal and visibility flags with the expected order, and check how
 * Terminate ends the main loop and nested loops, and how closing the main form ends the run.
 */
#include "tests/app/AppFixture.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

namespace {

// Every LoggedForm writes here, and the fixture constructor clears it, so each test sees only the
// entries of its own forms.
std::vector<std::string> journal;

// The char parameter gives each alias its own class, so the three forms are distinct types and
// their journal entries can be told apart.
template <char Name>
class LoggedForm : public TForm
{
public:
    LoggedForm() { journal.push_back(std::string("build ") + Name); }
    ~LoggedForm() override { journal.push_back(std::string("destroy ") + Name); }
};
using FormA = LoggedForm<'A'>;
using FormB = LoggedForm<'B'>;
using FormC = LoggedForm<'C'>;

// CreateForm fills these in each fixture constructor, and the run test expects formA and formC to
// be null again after Run.
FormA *formA = nullptr;
FormB *formB = nullptr;
FormC *formC = nullptr;

class ApplicationTest : public AppTest
{
protected:
    ApplicationTest()
    {
        journal.clear();
        // Creation order matters: the first form created becomes MainForm, and the forms are
        // destroyed in reverse order.
        app.CreateForm(formA);
        app.CreateForm(formB);
        app.CreateForm(formC);
    }

    // Runs the application, doing `step` once the loop is up.
    void runWith(std::function<void()> step)
    {
        // A zero-delay timer fires only once Run's loop is dispatching events, and ErrorGuard::run
        // wraps the step so that a throw from it is guarded.
        QTimer::singleShot(0, Application, [step] { ErrorGuard::run(step); });
        app.Run();
    }
};

TEST_F(ApplicationTest, FormsAreBuiltInOrderInvisibleAndTheFirstIsMain)
{
    EXPECT_EQ(journal, (std::vector<std::string>{"build A", "build B", "build C"}));
    EXPECT_EQ(app.MainForm(), formA);
    EXPECT_FALSE(formA->isVisible() || formB->isVisible() || formC->isVisible());
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndDestroysFormsLastFirst)
{
    // otherShown starts true, so the test fails if the step never runs.
    bool mainShown = false, otherShown = true;
    runWith([&] {
        mainShown = formA->isVisible();
        otherShown = formB->isVisible() || formC->isVisible();
        app.Terminate();
    });
    EXPECT_TRUE(mainShown);
    EXPECT_FALSE(otherShown);
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(journal, (std::vector<std::string>{"build A", "build B", "build C", "destroy C",
                                                 "destroy B", "destroy A"}));
    EXPECT_EQ(formA, nullptr);
    EXPECT_EQ(formC, nullptr);
}

TEST_F(ApplicationTest, TerminateEndsOnlyAfterTheCurrentEvent)
{
    bool restOfHandlerRan = false;
    runWith([&] {
        // Terminate only marks the application, so the rest of the same handler still runs.
        app.Terminate();
        restOfHandlerRan = true;
    });
    EXPECT_TRUE(restOfHandlerRan);
}

TEST_F(ApplicationTest, TerminateEndsEveryNestedLoopAtOnce)
{
    std::vector<std::string> order;
    runWith([&] {
        // This is queued before ShowModal so that it fires inside the modal's nested loop. There
        // it queues Terminate and enters a second, plain loop, which leaves two nested loops for
        // one Terminate to end.
        QTimer::singleShot(0, formB, [&] {
            // Inside the modal showing: a plain loop, as a preview waits.
            QTimer::singleShot(0, formB, [&] { app.Terminate(); });
            QEventLoop wait;
            wait.exec();
            order.push_back("plain loop ended");
        });
        formB->ShowModal();
        order.push_back("modal ended");
    });
    // The innermost loop ends first and then ShowModal returns, both from the single Terminate.
    EXPECT_EQ(order, (std::vector<std::string>{"plain loop ended", "modal ended"}));
}

TEST_F(ApplicationTest, ClosingTheMainFormTerminates)
{
    bool hiddenFormClosed = false;
    runWith([&] {
        formB->Show();
        formB->close(); // the close box: another form only hides
        hiddenFormClosed = !formB->isVisible() && !app.Terminated();
        formA->close();
    });
    EXPECT_TRUE(hiddenFormClosed);
    EXPECT_TRUE(app.Terminated());
}

TEST_F(ApplicationTest, CloseActionNoneKeepsTheMainFormRunning)
{
    int closes = 0;
    // Only the first close is refused with caNone, so the second Close in the same step goes
    // through and ends the run.
    formA->OnClose = [&](TCloseAction &action) {
        if (++closes == 1)
            action = caNone;
    };
    bool stillRunning = false;
    runWith([&] {
        formA->Close();
        stillRunning = !app.Terminated() && formA->isVisible();
        formA->Close();
    });
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(app.Terminated());
}

// This test builds TApplication objects directly, without the fixture. A loop started after
// Terminate returns -1 at once, and a later application must still run a modal wait normally.
TEST(ApplicationEnd, TerminatingOutsideTheLoopDoesNotSpoilLaterWaits)
{
    {
        TApplication first;
        first.Terminate();
        QEventLoop loop;
        EXPECT_EQ(loop.exec(), -1); // the terminated application's loops end at once
    }
    TApplication second;
    TForm dialog;
    bool waited = false;
    // This fires inside ShowModal's loop, confirms the dialog is shown modally, then ends the
    // showing with mrOk.
    QTimer::singleShot(0, [&] {
        waited = dialog.isShownModal();
        dialog.setModalResult(mrOk);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_TRUE(waited);
}

} // namespace
