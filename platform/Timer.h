#pragma once
#include <cstdint>

#include "platform/Object.h"

// Ticks of 1/60 second from the millisecond clock.
class VTimer : public Object {
public:
    ~VTimer() override = default;
    virtual uint32_t Ticks() = 0;
};

class Timer : public VTimer {
public:
    uint32_t Ticks() override;
    // ms * 3 / 50 of the 64-bit millisecond count: 60 per second, the 32-bit
    // tick count wrapping only after about 828 days.
    static uint32_t TicksFromMs(uint64_t ms) { return static_cast<uint32_t>(ms * 3u / 50u); }
    // Milliseconds from ms until the tick count changes (1 to 17).
    static uint32_t MsToNextTick(uint64_t ms) {
        uint32_t wait = 1;
        while (wait < 17 && TicksFromMs(ms + wait) == TicksFromMs(ms))
            ++wait;
        return wait;
    }
};

// Ticks from `earlier` to `later`, right across a wrap of the count:
// negative when `later` comes first.
constexpr int32_t TickDiff(uint32_t later, uint32_t earlier) { return static_cast<int32_t>(later - earlier); }
// The tick n ticks after `tick`, wrapping as the count does.
constexpr int32_t TickAfter(uint32_t tick, int32_t n) { return static_cast<int32_t>(tick + static_cast<uint32_t>(n)); }
