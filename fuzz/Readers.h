#pragma once
// One entry per reader of outside bytes: each takes the bytes as they came
// and uses every part of the result, so a damaged input that slips through
// the checks shows up under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <vector>

void ReadPackDirectory(const uint8_t* data, size_t size);
void ReadSprite(const uint8_t* data, size_t size);
void ReadWave(const uint8_t* data, size_t size);
void ReadCompressedSound(const uint8_t* data, size_t size);
// A saved-game file read as a Hearts, a Spades and a Poker game: the
// header's checks, its seats and name, and the game part through the game's
// reader.
void ReadSavedGameFile(const uint8_t* data, size_t size);
// Whether one of the games' readers takes the file.
bool SavedGameAccepted(const uint8_t* data, size_t size);
// Good saved-game files of the games (a Hearts hand in play, Spades while
// bidding, a Poker table of four at its ante), the seeds of the damaged
// inputs.
std::vector<uint8_t> GoodSavedHearts();
std::vector<uint8_t> GoodSavedSpades();
std::vector<uint8_t> GoodSavedPoker();
// A face file's record, and the face maker's parts file "facemaker.ini".
void ReadFaceRecord(const uint8_t* data, size_t size);
void ReadFaceParts(const uint8_t* data, size_t size);
