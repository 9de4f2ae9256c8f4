#pragma once
// What the Player Setup and sign-in dialogs ask of the room they are opened
// in. A card table keeps its own eight seat records and hands the seats to
// its game; any other room has none, and the dialogs keep their own.
struct SeatRecord;

namespace seatroom {

// The current room's eight seat records when it is a card table, else null.
SeatRecord* TableSeats();
// 1 while no hand of the current game has been played (1 outside games).
int IsPreGame();
void RecordSeats();
void EmptySeat(int index);
void ClearSeat(int seatIndex);
void SeatRefreshed(int row);
void CommitSeats();
void SyncSignedInPlayers();
void RemoveSeatExtras();
void PrepareSeatOptions(int seatIndex);
void ApplySeatOptions(int seatIndex);
void RemoveSeatOptions(int seatIndex);
// Opens the room's face maker on a face (null: a new one); false when the
// room has none.
bool OpenFaceMaker(const char* faceName);
bool HasFaceMaker();
// While Player Setup is open, the row that shows a seat; else -1.
int PlayerSetupRow(int seat);

}  // namespace seatroom
