/*
 * Clock wires its TTimer to Timer1Timer, which throws only on the first tick. The tests check that
 * the timer's guard shows that error once as a box and that ticking goes on, and that a disabled
 * timer or a zero interval never ticks.
 */
#include "app/Timer.h"
#include "core/Exception.h"
#include "tests/app/AppFixture.h"

#include <QTest>

namespace {

class Clock : public QObject
{
public:
    Clock() { timer.setOnTimer(this, &Clock::Timer1Timer); }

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

using TimerTest = AppTest;

TEST_F(TimerTest, TicksThroughTheGuardAndGoesOnAfterAnError)
{
    Clock clock;
    clock.timer.setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.ticks >= 3; }, 3000));
    // The first tick is counted before its throw but never completed, so completed trails ticks by
    // one.
    EXPECT_EQ(clock.completed, clock.ticks - 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().text, "first tick failed.");
}

TEST_F(TimerTest, DisabledOrZeroIntervalTimerDoesNotTick)
{
    Clock clock;
    clock.timer.setInterval(5);
    clock.timer.setEnabled(false);
    QTest::qWait(40);
    EXPECT_EQ(clock.ticks, 0);
    clock.timer.setEnabled(true);
    clock.timer.setInterval(0);
    QTest::qWait(40);
    EXPECT_EQ(clock.ticks, 0);
    clock.timer.setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.ticks >= 1; }, 3000));
}

} // namespace
