#include "platform/Timer.h"

#include <gtest/gtest.h>

#include "os/Os.h"
#include "os/headless/Headless.h"

// Ticks are ms x 3 / 50 of the whole millisecond count: they go on where
// ms x 3 passes 32 bits (16 days 13 h 41 min) and where the millisecond
// count does (49.7 days); only the tick count's own 32 bits wrap (828 days).
TEST(Timer, TicksGoOnPastThirtyTwoBitsOfMsTimesThree) {
    const struct {
        uint64_t ms;
        uint32_t ticks;
        const char* what;
    } cases[] = {
        {0, 0, "the start"},
        {17, 1, "tick 1 begins at 17 ms"},
        {1431655765, 85899345, "ms x 3 = 2^32 - 1"},
        {1431655766, 85899345, "ms x 3 past 32 bits"},
        {1431655767, 85899346, "the next tick"},
        {1431660000, 85899600, "16 days 13 h 41 min"},
        {4294967296, 257698037, "2^32 ms"},
        {71582788266, 4294967295u, "the last tick of 32 bits"},
        {71582788267, 0, "the tick count wraps"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Timer::TicksFromMs(c.ms), c.ticks) << c.what;
    EXPECT_EQ(Timer::MsToNextTick(1431655765), 2u);   // tick 85,899,346 at ms 1,431,655,767
}

TEST(Timer, TickDifferencesAreSignedAcrossAWrap) {
    EXPECT_EQ(TickDiff(5u, 0xFFFFFFFBu), 10);
    EXPECT_EQ(TickDiff(0xFFFFFFFBu, 5u), -10);
    EXPECT_EQ(TickDiff(0x80000004u, 0x7FFFFFFEu), 6);
    EXPECT_EQ(TickDiff(85899346u, 85899345u), 1);
    EXPECT_EQ(TickAfter(0x7FFFFFFEu, 6), static_cast<int32_t>(0x80000004u));
    EXPECT_EQ(TickAfter(0xFFFFFFFEu, 3), 1);
    EXPECT_EQ(TickAfter(2u, -5), -3);
}

// The timer reads the 64-bit clock: set just before ms x 3 passes 32 bits,
// its ticks go on upwards; os::TimeMs keeps the low 32 bits of the count.
TEST(Timer, TheTimerReadsTheWholeMillisecondCount) {
    ASSERT_TRUE(os::Init(os::Backend::Headless));
    os::headless::SetClock(1431655765);
    Timer timer;
    EXPECT_EQ(timer.Ticks(), 85899345u);
    os::SleepMs(2);
    EXPECT_EQ(timer.Ticks(), 85899346u);
    os::headless::SetClock(4294967296 + 50);
    EXPECT_EQ(os::TimeMs(), 50u);
    EXPECT_EQ(os::TimeMs64(), 4294967346u);
    EXPECT_EQ(timer.Ticks(), 257698040u);
    os::Shutdown();
}
