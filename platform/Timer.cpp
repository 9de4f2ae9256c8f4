/*
 * Scales the 64-bit millisecond clock first, then narrows to 32 bits.
 */
#include "platform/Timer.h"

#include "os/Os.h"

uint32_t Timer::Ticks() { return TicksFromMs(os::TimeMs64()); }
