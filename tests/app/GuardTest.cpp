/*
 * Checks slots connected through Application->bind, which run under the guard. An exception thrown
 * in a handler stops that handler and is shown once as an error box through the fixture's
 * responder. The event loop and later signals keep working afterwards. The tests cover member
 * handlers with and without a sender argument, lambdas taking fewer or all signal arguments,
 * foreign exception types, QTimer and TTimer ticks, and unbinding when the receiver is destroyed.
 */
#include "controls/Timer.h"
#include "core/Exception.h"
#include "tests/app/AppFixture.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class HandlerForm : public TForm
{
public:
    HandlerForm()
    {
        button.setGeometry(10, 10, 80, 25);
        // The slot is bound through the application rather than connect, so a throw in buttonClick
        // is caught and shown as a box.
        Application->bind(&button, &QPushButton::clicked, this, &HandlerForm::buttonClick);
    }

    void buttonClick()
    {
        // stepsBefore counts entries and stepsAfter counts completions, so the gap between them
        // shows where the throw stopped the handler.
        ++stepsBefore;
        if (failing)
            throw Exception(QString::fromUtf8("لا يوجد تعيين للحذف"));
        ++stepsAfter;
    }

    QPushButton button{this};
    bool failing = true;
    int stepsBefore = 0;
    int stepsAfter = 0;
};

using GuardTest = AppTest;

TEST_F(GuardTest, ThrowingHandlerShowsTheErrorAndStopsAtThatStep)
{
    HandlerForm form;
    QTest::mouseClick(&form.button, Qt::LeftButton);
    EXPECT_EQ(form.stepsBefore, 1);
    EXPECT_EQ(form.stepsAfter, 0);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().text, QString::fromUtf8("لا يوجد تعيين للحذف."));
    EXPECT_EQ(boxes.last().icon, BoxIcon::Error);

    // The program goes on: the next click runs the handler again.
    form.failing = false;
    QTest::mouseClick(&form.button, Qt::LeftButton);
    EXPECT_EQ(form.stepsBefore, 2);
    EXPECT_EQ(form.stepsAfter, 1);
    EXPECT_EQ(boxes.boxes().size(), 1);
}

class SenderForm : public TForm
{
public:
    SenderForm()
    {
        Application->bind(&first, &QPushButton::clicked, this, &SenderForm::anyClick);
        Application->bind(&second, &QPushButton::clicked, this, &SenderForm::anyClick);
    }

    // Because the handler takes a QObject*, bind passes the emitting button, as the recorded
    // senders show.
    void anyClick(QObject *Sender)
    {
        senders.push_back(Sender);
        throw Exception("refused");
    }

    QPushButton first{this}, second{this};
    std::vector<QObject *> senders;
};

TEST_F(GuardTest, HandlerTakingTheSenderReceivesIt)
{
    SenderForm form;
    form.second.click();
    form.first.click();
    // Senders arrive in click order, second then first, and each throw gives its own box.
    EXPECT_EQ(form.senders, (std::vector<QObject *>{&form.second, &form.first}));
    EXPECT_EQ(boxes.boxes().size(), 2);
}

TEST_F(GuardTest, CallablesAndForeignExceptionsAreGuardedToo)
{
    QPushButton button;
    bool checkedSeen = false;
    // A callable taking fewer arguments than the signal, and one taking them all.
    Application->bind(&button, &QPushButton::clicked, &button, [] { throw 42; });
    Application->bind(&button, &QPushButton::clicked, &button, [&](bool checked) {
        // clicked passes false for a non-checkable button, so checkedSeen becomes true only if the
        // argument actually arrives.
        checkedSeen = !checked;
        throw std::runtime_error("second");
    });
    button.click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].text, "Unknown exception.");
    EXPECT_EQ(boxes.boxes()[1].text, "second.");
    EXPECT_TRUE(checkedSeen);
}

TEST_F(GuardTest, GuardedTimerSlotKeepsTheLoopRunning)
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    Application->bind(&timer, &QTimer::timeout, &timer, [&] {
        if (++ticks == 1)
            throw Exception("first tick");
    });
    timer.start();
    // Reaching three ticks shows the timer kept firing after the failing first one. The two-second
    // limit only bounds the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().text, "first tick.");
}

class Clock : public QObject
{
public:
    Clock() { Application->bind(&timer, &TTimer::OnTimer, this, &Clock::Timer1Timer); }

    void Timer1Timer()
    {
        ++ticks;
        if (ticks == 1)
            throw Exception("first tick failed");
        ++completed;
    }

    TTimer timer{this};
    int ticks = 0;
    int completed = 0;
};

TEST_F(GuardTest, TimerTicksThroughTheGuardAndGoesOnAfterAnError)
{
    Clock clock;
    clock.timer.setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.ticks >= 3; }, 3000));
    // Only the first tick throws before ++completed, so completed trails ticks by exactly one.
    EXPECT_EQ(clock.completed, clock.ticks - 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().text, "first tick failed.");
}

TEST_F(GuardTest, BindingEndsWithTheReceiver)
{
    QPushButton button;
    int calls = 0;
    {
        QObject receiver;
        Application->bind(&button, &QPushButton::clicked, &receiver, [&] { ++calls; });
        button.click();
    }
    // The receiver has been destroyed, so the binding no longer fires and calls stays at 1.
    button.click();
    EXPECT_EQ(calls, 1);
}

} // namespace
