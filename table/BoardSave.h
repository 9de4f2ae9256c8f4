#pragma once
// The saved-game object of a game room as the table sees it: the header of
// ten seat records and the room's state buffer. The saved-games service
// provides the implementation (TableHooks::makeBoardSave).
//
// A game room saves games by
// - creating its object once in Init: if (!GetSave()) SetSave(NewBoardSave());
// - WriteSaveSeats: ClearSeats, then SetSeat for every seat of the table;
// - PackGameState: packing its state into a buffer of its own, of the size
//   the game always saves (Hearts 208 bytes, a solitaire its kind's size);
// - SaveGameDialog(mode): GetSave()->SaveRestore(buffer, size, mode);
// - CheckSavedGame(data, size): every byte of a game read from a file
//   checked, nothing changed (a file is refused unless this says yes);
// - UnpackGameState: rebuilding the game from the buffer (which then holds
//   the checked bytes) and re-seating each seat with
//   BoardCharacter::RestoreFromSave;
// - ClearRevert when a new game starts.
// The file's kind byte is the room number (the solitaire kind in room 0);
// a file is opened only when its length is the header and exactly size
// bytes.
#include <cstdint>

#include "platform/Object.h"

class BoardCharacter;

// One seat record of the saved-game header (20 bytes on file).
struct SavedSeat {
    enum : uint8_t { EMPTY = 0, PLAYER = 1, COMPUTER = 2 };
    uint8_t type = EMPTY;
    uint8_t character = 0;
    uint8_t picture = 0;
    uint8_t skill = 0;
    char name[16] = {};
};

class BoardSave : public Object {
public:
    ~BoardSave() override = default;
    // Every seat record of the header empty.
    virtual void ClearSeats() = 0;
    // Seat record index (0..9) from a seated character.
    virtual void SetSeat(int index, BoardCharacter* character) = 0;
    // Seat record i of the header last read; false outside 0..9.
    virtual bool GetSeat(int i, SavedSeat* out) = 0;
    // No file saved or opened since the game began: Revert grayed.
    virtual void ClearRevert() = 0;
    // 0 Save, 1 Save As, 2 Open, 3 Revert with the room's state buffer.
    virtual void SaveRestore(void* data, int size, int mode) = 0;
};

// A new saved-game object from the service, null when there is none.
BoardSave* NewBoardSave();
