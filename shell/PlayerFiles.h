#pragma once
// Writing the player's files: through a temporary file of the same folder,
// flushed and renamed over the old one, so a failed write never leaves a
// damaged or empty file.
#include <cstddef>

// True when all bytes reached the file.
bool WriteFileAtomically(const char* path, const void* data, size_t size);

// The same for a new file: false, and nothing written, when the name exists.
bool CreateFileAtomically(const char* path, const void* data, size_t size);
