#pragma once
// The checks of a player record read from a file, on their own (no files,
// no settings), so they can be tried on any bytes.
struct UserRecord;

bool ValidPlayerSlot(int slot);

// "user%d.log" of a slot (out holds at least 16 bytes).
void PlayerFileName(int slot, char* out);

// Every header field outside its range takes its default, and the file
// name field names the slot's file. faceCount is the number of saved faces
// (a face player's picture is the face's position among them).
void CheckPlayerRecord(UserRecord* record, int slot, int faceCount);
