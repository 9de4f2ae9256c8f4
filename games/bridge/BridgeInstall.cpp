// Bridge joins the program: its room in the room factory, the Actions menu's
// commands and the game in the network games.
#include "games/bridge/BridgeGame.h"
#include "games/bridge/BridgeTREL.h"
#include "games/bridge/RoomBridge.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"

namespace {

kelRoom* MakeRoomBridge() { return new RoomBridge; }

void BridgeAction(uint32_t command) {
    if (BridgeGame* game = CurrentBridgeGame())
        game->ActionCommand(command);
}

}  // namespace

void InstallBridge() {
    RegisterGameRoom(kRoomBridge, MakeRoomBridge);
    Hooks().bridgeAction = BridgeAction;
    InstallBridgeNetwork();
}
