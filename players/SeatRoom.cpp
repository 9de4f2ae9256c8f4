#include "players/SeatRoom.h"

#include "shell/Game.h"
#include "shell/ShellRoom.h"

namespace seatroom {

namespace {
ShellRoom* Room() {
    Game* game = TheGame();
    return game ? game->CurrentShellRoom() : nullptr;
}
}  // namespace

SeatRecord* TableSeats() { return nullptr; }

int IsPreGame() {
    ShellRoom* room = Room();
    return room ? room->IsPreGame() : 1;
}

void RecordSeats() {}
void EmptySeat(int) {}
void ClearSeat(int) {}
void SeatRefreshed(int) {}
void CommitSeats() {}
void SyncSignedInPlayers() {}
void RemoveSeatExtras() {}
void PrepareSeatOptions(int) {}
void ApplySeatOptions(int) {}
void RemoveSeatOptions(int) {}

bool HasFaceMaker() { return false; }

bool OpenFaceMaker(const char* faceName) {
    ShellRoom* room = Room();
    if (!room || !HasFaceMaker())
        return false;
    room->OpenFaceMaker(faceName);
    return true;
}

}  // namespace seatroom
