// Cribbage joins the program: room 1 in the room factory and the game in the
// network games.
#include "games/cribbage/CribbageTREL.h"
#include "games/cribbage/RoomCrib.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"

namespace {
kelRoom* MakeRoomCrib() { return new RoomCrib; }
}  // namespace

void InstallCribbage() {
    RegisterGameRoom(kRoomCribbage, MakeRoomCrib);
    InstallCribbageNetwork();
}
