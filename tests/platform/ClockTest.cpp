// The clock service: the manual clock for tests and the real one.
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

// A live ManualClock becomes appClock(); sleeping and waiting return at once and move the tick
// count, now() and waitedMilliseconds on by the time asked: 70 + 2000 = 2070.
TEST(ManualClock, WaitsAreInstantAndMoveTimeForward)
{
    ManualClock manual;
    EXPECT_EQ(&appClock(), &manual);
    const std::uint32_t start = appClock().tickCount();
    const QDateTime then = appClock().now();
    appClock().sleep(70);
    appClock().waitProcessingEvents(2000);
    EXPECT_EQ(appClock().tickCount() - start, 2070u);
    EXPECT_EQ(then.msecsTo(appClock().now()), 2070);
    EXPECT_EQ(manual.waitedMilliseconds(), 2070);
}

// Waiting still runs the event loop, so a zero-delay timer fires.
TEST(ManualClock, WaitProcessingEventsRunsQueuedWork)
{
    ManualClock manual;
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    appClock().waitProcessingEvents(10);
    EXPECT_TRUE(ran);
}

// The tick count wraps modulo 2^32: 0xFFFFFFF0 + 0x20 = 0x10.
TEST(ManualClock, TickCounterWrapsLikeAThirtyTwoBitCounter)
{
    ManualClock manual;
    manual.setTickCount(0xFFFFFFF0u);
    appClock().sleep(0x20);
    EXPECT_EQ(appClock().tickCount(), 0x10u);
}

// Once the ManualClock is destroyed, appClock() returns another clock.
TEST(Clock, SystemClockIsBackWhenTheManualOneEnds)
{
    Clock *before = nullptr;
    {
        ManualClock manual;
        before = &appClock();
    }
    EXPECT_NE(&appClock(), before);
}
