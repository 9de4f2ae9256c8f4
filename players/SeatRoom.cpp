/*
 * Carries seat requests from the dialogs to the card table in play. The seat calls look the table
 * up anew through Table(), so no room pointer is kept here that could outlive its room, and
 * without a table they do nothing. The pre-game and face maker calls need just a shell room, so
 * they go through Room() instead. PlayerSetupRow works the other way round and asks the open
 * dialog where a seat is shown.
 */
#include "players/SeatRoom.h"

#include "players/PlayerSetup.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoom.h"
#include "table/BoardRoom.h"
#include "table/TableHooks.h"

namespace seatroom {

namespace {

ShellRoom* Room() {
    Game* game = TheGame();
    return game ? game->CurrentShellRoom() : nullptr;
}

// The table of a game room; the tuning room and the home rooms have none
// that Player Setup edits.
BoardRoom* Table() {
    Game* game = TheGame();
    if (!game || !game->IsInGame())
        return nullptr;
    return CurrentBoardRoom();
}

}  // namespace

SeatRecord* TableSeats() {
    BoardRoom* table = Table();
    // The address of the first record stands for the whole run of seats. The records stay the
    // table's own, so don't keep the pointer past the room.
    return table ? &table->Seat(0) : nullptr;
}

int IsPreGame() {
    ShellRoom* room = Room();
    return room ? room->IsPreGame() : 1;
}

void RecordSeats() {
    if (BoardRoom* table = Table())
        table->RecordSeats();
}

void EmptySeat(int index) {
    if (BoardRoom* table = Table())
        table->EmptySeat(index);
}

void ClearSeat(int seatIndex) {
    if (BoardRoom* table = Table())
        table->ClearSeat(seatIndex);
}

void SeatRefreshed(int row) {
    if (BoardRoom* table = Table())
        table->SeatRefreshed(row);
}

void CommitSeats() {
    if (BoardRoom* table = Table())
        table->CommitSeats();
}

void SyncSignedInPlayers() {
    if (BoardRoom* table = Table())
        table->SyncSignedInPlayers();
}

void RemoveSeatExtras() {
    if (BoardRoom* table = Table())
        table->RemoveSeatExtras();
}

void PrepareSeatOptions(int seatIndex) {
    if (BoardRoom* table = Table())
        table->PrepareSeatOptions(seatIndex);
}

void ApplySeatOptions(int seatIndex) {
    if (BoardRoom* table = Table())
        table->ApplySeatOptions(seatIndex);
}

void RemoveSeatOptions(int seatIndex) {
    if (BoardRoom* table = Table())
        table->RemoveSeatOptions(seatIndex);
}

// Looks at the hook alone, so it can be true where OpenFaceMaker still returns false for want of a
// room.
bool HasFaceMaker() { return Hooks().openFaceMaker != nullptr; }

bool OpenFaceMaker(const char* faceName) {
    ShellRoom* room = Room();
    if (!room || !HasFaceMaker())
        return false;
    room->OpenFaceMaker(faceName);
    return true;
}

int PlayerSetupRow(int seat) {
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    if (!setup)
        return -1;
    // Rows and seats are numbered separately: if rows 0, 1 and 2 show seats 0, 3 and 5, seat 3
    // gives row 1 and seat 4 gives -1.
    for (int row = 0; row < setup->Seats(); ++row)
        if (setup->GetSeatIndex(row) == seat)
            return row;
    return -1;
}

}  // namespace seatroom
