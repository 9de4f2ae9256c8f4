#pragma once
#include <cstdint>

#include "resources/Resource.h"

// A piece of streamed music: the WAVE resource of the song's number, kept
// open rather than loaded, seen as raw samples that start 44 bytes in (after
// the RIFF header) and end 2 bytes before the resource does.
class kelSong : public Resource {
public:
    static constexpr int32_t kHeaderBytes = 44;

    // Null means the application's main resource manager.
    explicit kelSong(int number, ResourceManager* manager = nullptr);

    // False when the song's resource was found nowhere (or is too short to
    // hold any samples).
    bool HasSamples() const { return GetFile() && DataLength() > 0; }
    // Where the samples start in the file, and how many bytes they take.
    int32_t DataOffset() const { return GetFileOffset() + kHeaderBytes; }
    int32_t DataLength() const { return GetFileLength() - (kHeaderBytes + 2); }
};
