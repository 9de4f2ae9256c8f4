/*
 * Maps a suit byte to the strain used in bids and writes a call as short text.
 */
#include "games/bridge/BridgeCalls.h"

#include <cstdio>

BridgeStrain BridgeSuit::Strain() const {
    return value_ >= 0x10 && value_ <= 0x40 && (value_ & 0x0F) == 0 ? BridgeStrain(uint8_t(value_ >> 4))
                                                                     : BridgeStrain::NoTrump;
}

void BridgeCallText(BridgeCall call, char* out) {
    // Tested first because Kind() reports 0xFF as a bid, which would come out as "7NT".
    if (call.IsNone()) {
        std::snprintf(out, 8, "-");
        return;
    }
    const BridgeCallKind kind = call.Kind();
    if (kind == BridgeCallKind::Pass)
        std::snprintf(out, 8, "Pass");
    else if (kind == BridgeCallKind::Double)
        std::snprintf(out, 8, "Dbl");
    else if (kind == BridgeCallKind::Redouble)
        std::snprintf(out, 8, "Rdbl");
    else {
        static const char* const kStrains[] = {"C", "D", "H", "S", "NT"};
        const BridgeBid bid = call.Bid();
        // Strain numbers run from 1 to 5, so call 0x43 takes index 2 and gives "4H".
        std::snprintf(out, 8, "%d%s", bid.Level().Number(), kStrains[bid.Strain().Number() - 1]);
    }
}
