#pragma once
// Files written for the player (player records, the sign-in key of the
// settings): the bytes go to a temporary file of the same folder, flushed,
// then take the name, and the folder is flushed after the rename, so a
// failure or a power cut leaves the old file or the new one, never a damaged
// or lost one. Symbolic links are never followed. Temporaries that a crash
// left in the folder are removed by the next write there.
#include <cstddef>

// Rewrites a file whole. Refused, with nothing changed, when the file exists
// and is not a plain file (a link, a folder) or is read-only (no write
// permission for its owner, or opening it for writing fails). A new file gets
// the permissions a plainly created one would, an old one keeps its own.
bool WriteFileAtomically(const char* path, const void* data, size_t size);

// The same for a new file: false, and nothing written, when the name exists.
bool CreateFileAtomically(const char* path, const void* data, size_t size);

// Reads up to size bytes from the start of a plain file without following a
// link; gives the number of bytes read, -1 when the file does not open.
long ReadFileStart(const char* path, void* out, size_t size);

// Removes the temporaries of these writes that a crash left in the folder
// (plain files of this user, some minutes old); links are left alone.
void RemoveStaleTemporaries(const char* folder);

// True when a link (dangling or not) or any other entry holds the name.
bool NameTaken(const char* path);
