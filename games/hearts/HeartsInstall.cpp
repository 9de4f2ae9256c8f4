// Hearts joins the program: its room in the room factory and the game in the
// network games.
#include "games/hearts/RoomHearts.h"
#include "games/hearts/HeartsTREL.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"

namespace {
kelRoom* MakeRoomHearts() { return new RoomHearts; }
}  // namespace

void InstallHearts() {
    RegisterGameRoom(kRoomHearts, MakeRoomHearts);
    InstallHeartsNetwork();
}
