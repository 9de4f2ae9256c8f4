#pragma once
// One entry per reader of outside bytes: each takes the bytes as they came
// and uses every part of the result, so a damaged input that slips through
// the checks shows up under the sanitizers.
#include <cstddef>
#include <cstdint>

void ReadPackDirectory(const uint8_t* data, size_t size);
void ReadSprite(const uint8_t* data, size_t size);
void ReadWave(const uint8_t* data, size_t size);
void ReadCompressedSound(const uint8_t* data, size_t size);
// A network message as the client library hands it over: the frame, its
// named parameters and its text.
void ReadNetworkFrame(const uint8_t* data, size_t size);
