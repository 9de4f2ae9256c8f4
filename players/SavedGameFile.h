#pragma once
// The saved-game file: a 130,027-byte header (the kind of game, ten seat
// records, the apply-skill-to-all flag, the saved game's name and a
// thumbnail of the table), then the game's own bytes, nothing else. The
// file names are the game's prefix, a number 0..99 and ".sav", in the
// player's folder. Nothing here touches a file: this is the layout and its
// checks, for the saved-game object and the fuzz target alike.
#include <cstddef>
#include <cstdint>

#include "table/BoardSave.h"

namespace savefile {

constexpr int kHeaderSize = 130027;
constexpr int kKind = 0;
constexpr int kSeats = 1;
constexpr int kSeatSize = 20;
constexpr int kSeatCount = 10;
constexpr int kApplyToAll = 201;
constexpr int kName = 202;
constexpr int kNameWidth = 33;
constexpr int kMaxNameLength = 31;   // as many characters as can be typed
constexpr int kThumbnail = 235;
constexpr int kThumbWidth = 208;
constexpr int kThumbHeight = 156;
constexpr int kThumbRowBytes = kThumbWidth * 4;
constexpr int kFiles = 100;          // numbers 0..99 of a prefix
// The largest game part a room may hand over (the games save about 1,000
// bytes at most).
constexpr int kMaxGameSize = 4096;

// Seat record fields.
constexpr int kSeatType = 0;
constexpr int kSeatCharacter = 1;
constexpr int kSeatPicture = 2;
constexpr int kSeatSkill = 3;
constexpr int kSeatName = 4;
constexpr int kSeatNameWidth = 16;

// The file prefix of a game room 0..13 ("hearts" for 2), null for others.
const char* Prefix(int room);
// "<prefix><n>.sav" (out holds 16 bytes); false for a room without saves or
// a number outside 0..99.
bool FileName(int room, int n, char* out);

}  // namespace savefile

// The header as it lies in the file, with its fields read and written in
// place. The name and the seats' names are always read as terminated texts
// within their fields, whatever the file holds.
struct SavedGameHeader {
    uint8_t bytes[savefile::kHeaderSize] = {};

    int Kind() const { return bytes[savefile::kKind]; }
    void SetKind(int kind) { bytes[savefile::kKind] = static_cast<uint8_t>(kind); }
    bool ApplyToAll() const { return bytes[savefile::kApplyToAll] != 0; }
    void SetApplyToAll(bool on) { bytes[savefile::kApplyToAll] = on ? 1 : 0; }
    // out holds kNameWidth bytes.
    void Name(char* out) const;
    bool NameIs(const char* name) const;
    void SetName(const char* name);

    uint8_t* Seat(int i) { return bytes + savefile::kSeats + savefile::kSeatSize * i; }
    const uint8_t* Seat(int i) const { return bytes + savefile::kSeats + savefile::kSeatSize * i; }
    // Every seat type 0; the other bytes stay.
    void ClearSeats();
    // Only the fields of the seat's type are written.
    void SetEmptySeat(int i);
    void SetPlayerSeat(int i, int picture, const char* name);
    void SetComputerSeat(int i, int character, int skill);
    // The record of seat i (0..9) with its name terminated; false outside.
    bool GetSeat(int i, SavedSeat* out) const;

    uint8_t* Thumbnail() { return bytes + savefile::kThumbnail; }
    const uint8_t* Thumbnail() const { return bytes + savefile::kThumbnail; }
};

// A saved game belongs to the table when its kind is the table's and a
// signed-in player of the table has the name (case counts) of a signed-in
// player of the file.
bool BelongsToTable(const SavedGameHeader& table, const SavedGameHeader& file);

// The checks of a header read from a file: every seat type 0..2, a computer
// seat's character 0..9 and skill 0..2, a player seat's name not empty.
// why (when given, 96 bytes) tells the first fault.
bool CheckSavedHeader(const SavedGameHeader& header, char* why);

// A whole file as read: exactly the header and gameSize bytes, and a header
// that passes its checks. header and game (gameSize bytes) are written only
// when it is accepted.
bool ReadSavedGame(const uint8_t* file, size_t size, int gameSize, SavedGameHeader* header, uint8_t* game,
                   char* why);
