// Spades joins the program: its room in the room factory and the game in the
// network games.
#include "games/spades/RoomSpades.h"
#include "games/spades/SpadesTREL.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"

namespace {
kelRoom* MakeRoomSpades() { return new RoomSpades; }
}  // namespace

void InstallSpades() {
    RegisterGameRoom(kRoomSpades, MakeRoomSpades);
    InstallSpadesNetwork();
}
