#pragma once
// Creating a player: a record with every default, the player's name and
// picture, written to the first free player file.

struct UserRecord;

enum : int {
    kNoFreePlayerSlot = -1,   // all 100 player files exist
    kPlayerFileFailed = -2,   // the new file could not be written
};

// Fills record with the defaults (the home room follows the current room),
// the name, the picture and the face file name (empty for a standard
// picture), and a season choice unless season is negative; then creates the
// file. Returns the slot, or one of the codes above.
int CreatePlayerAccount(const char* name, int picture, const char* faceName, int season, UserRecord* record);
