#pragma once
// Saved bridge deals: one 36-byte record per file, "bhand0.sav" to
// "bhand99.sav" in the player's folder ("user%d" of the player's slot):
// a name of at most 31 characters ended by zeros, then the deal seed,
// signed 32-bit little-endian. A deal is kept as its seed only.
#include <cstddef>
#include <cstdint>

constexpr int kSavedHandSize = 36;
constexpr int kSavedHandSlots = 100;
constexpr int kSavedHandNameSize = 32;

struct SavedBridgeHand {
    char name[kSavedHandNameSize] = {};
    int32_t seed = 0;

    void SetName(const char* text);
    void Pack(uint8_t out[kSavedHandSize]) const;
    // The name is always ended within its 32 bytes; control bytes read as '?'.
    void Unpack(const uint8_t in[kSavedHandSize]);
};

// The current player's folder ("user%d" of the signed-in player's slot);
// false when nobody with a player file is signed in. out holds 16 bytes.
bool SavedHandFolder(char* out);
// "FOLDER/bhandN.sav" (out holds 32 bytes).
void SavedHandPath(const char* folder, int slot, char* out, size_t size);
// A whole record from the file; false when it can't be read whole.
bool ReadSavedHand(const char* path, SavedBridgeHand* out);
// The slot's file opens for reading: a new deal never goes there, even
// when the file is too short to hold a record (it is left as it is).
bool SavedHandSlotTaken(const char* path);
// The record written through a temporary file; false when it failed.
bool WriteSavedHand(const char* path, const SavedBridgeHand& hand);

// The four hands of a seed, 208 bytes: seats 2, 1, 4 and 3, each spades,
// hearts, diamonds and clubs in fields of 13 bytes, the ranks from the ace
// down ("A", "K", "Q", "J", "T", "9" .. "2"), a zero after a suit of fewer
// than 13 cards.
void DescribeBridgeDeal(uint32_t seed, char out[208]);
