#pragma once
// The player files "user%d.log" (slots 0..99) of the current folder and the
// player folders "user%d" beside them. Every path is made from the slot
// number alone; the file name field of a record is never used for one.
#include <cstddef>

#include "players/PlayerRecordCheck.h"

struct UserRecord;

// "user%d" of a slot (out holds at least 16 bytes).
void PlayerFolderName(int slot, char* out);

// A slot is free when no file (nor a link) holds its name.
bool PlayerSlotFree(int slot);
// The first free slot, -1 when all 100 are taken.
int FindFreePlayerSlot();

// Reads the first whole record of a slot's file and checks it
// (CheckPlayerRecord). False when the file does not open or holds less than
// a whole record; out is then unspecified.
bool ReadPlayerFile(int slot, UserRecord* out);

// Rewrites a slot's file whole (through a temporary file renamed over it),
// so it is exactly one record long afterwards.
bool WritePlayerFile(int slot, const UserRecord& record);

// Writes a new player file for the slot: the file name field becomes the
// slot's name and the file is created only when none exists (a file that
// appeared meanwhile is never replaced). The player folder is made first;
// failing to make it is ignored.
bool CreatePlayerFile(int slot, UserRecord* record);

// Deletes a slot's player file, the saved games (".sav") of its folder and
// the folder when it is empty then. Failures are ignored.
void DeletePlayerFiles(int slot);

// Deletes every file of folder whose name matches pattern (with '*' and
// '?') followed by extension; folder ends without a separator or with '/'.
void DeleteFilesMatching(const char* folder, const char* pattern, const char* extension);

// One player file as the lists show it.
struct PlayerEntry {
    int slot = -1;
    char name[17] = {};
    char faceName[27] = {};
    int picture = 255;
};

// Every slot holding a whole record with a name, in slot order; returns how
// many entries were stored (at most max).
int ListPlayerFiles(PlayerEntry* out, int max);

// The first slot whose record has this name, ignoring case (exactly when
// exact is set); -1 when none. The record is stored when out is given.
int FindPlayerSlot(const char* name, bool exact, UserRecord* out);

// The INI key "LastLogin": the name of the player who signed in last
// (out holds 17 bytes; at most 16 are read back).
void GetLastLogin(char* out);
// A failed write shows "Unable to save settings." and gives false.
bool SetLastLogin(const char* name);
// The settings that hold "LastLogin" instead of the application's (null:
// the application's again).
class VIniFile;
void UseLastLoginSettings(VIniFile* settings);
