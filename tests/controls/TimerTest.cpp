/*
 * Checks that TTimer fires OnTimer only while it is enabled, has a nonzero interval and has a
 * connected handler, counting ticks in a lambda while qWait or qWaitFor runs the Qt event loop.
 */
#include "controls/Timer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Clock
{
    Clock()
    {
        QObject::connect(&timer, &TTimer::OnTimer, &timer, [this] { ++ticks; });
    }

    // Declared before timer so the parent exists when timer is built, and destroyed after it,
    // since members are destroyed in reverse order.
    QObject owner;
    TTimer timer{&owner};
    int ticks = 0;
};

TEST(TimerTest, DisabledOrZeroIntervalTimerDoesNotTick)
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

TEST(TimerTest, AHandlerConnectedLaterStartsTheTicks)
{
    QObject owner;
    TTimer timer(&owner);
    timer.setInterval(5);
    int ticks = 0;
    QObject::connect(&timer, &TTimer::OnTimer, &owner, [&] { ++ticks; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 3000));
}

} // namespace
