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
    // (ms * 3 mod 2^32) / 50: 60 per second, wrapping after about 16.6 days.
    static uint32_t TicksFromMs(uint32_t ms) { return (ms * 3u) / 50u; }
    // Milliseconds from ms until the tick count changes (1 to 17).
    static uint32_t MsToNextTick(uint32_t ms) {
        uint32_t wait = 1;
        while (wait < 17 && TicksFromMs(ms + wait) == TicksFromMs(ms))
            ++wait;
        return wait;
    }
};
