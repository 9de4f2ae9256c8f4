/*
 * Makes the table's computer players; a skill level outside 1..3 plays as 3, and a failed
 * allocation gives null.
 */
#include "games/bridge_ai/BridgeAIPlayer.h"

#include <new>

namespace {

BridgeComputerPlayer* MakePlayer(int skillLevel) {
    return new (std::nothrow) BridgeAIComputerPlayer(skillLevel < 1 || skillLevel > 3 ? 3 : skillLevel);
}

}  // namespace

void InstallBridgeAI() { SetBridgeComputerMaker(MakePlayer); }
