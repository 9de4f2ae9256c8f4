#pragma once
// A computer character's record: PLYR resource kind + 1 (little-endian
// 32-bit fields, then a counted name), and the smaller accessory record.
#include <cstddef>
#include <cstdint>

constexpr int kPlyrType = 5;
constexpr int kMaxHabits = 20;

// One of the three view sets: the seat's main and alternate faces, and the
// big portrait.
enum ViewSet : int { VIEWS_MAIN = 0, VIEWS_ALTERNATE = 1, VIEWS_BIG = 2 };

struct FaceViews {
    int32_t face = 0;
    int32_t mouth = 0;
    int32_t mouthX = 0, mouthY = 0;
};

struct CharacterRecord {
    FaceViews views[3];
    int32_t syncBase = 0;
    int32_t bigHabitBase = 0;
    int32_t bigHabitCount = 0;
    int32_t blinkGroup = 0;
    int32_t blinkViews[3] = {0, 0, 0};
    int32_t accessory = 0;   // another PLYR number, 0 for none
    int32_t habitCount = 0;
    int32_t habitMain[kMaxHabits] = {};
    int32_t habitAlternate[kMaxHabits] = {};
    int32_t habitGroups[kMaxHabits] = {};
    char name[256] = {};
};

// Reads a record; false (the record left empty) when the bytes are too
// short for the fields or the name, the habit count is outside 0..20, or a
// mouth offset lies beyond 4096 pixels.
bool ParseCharacterRecord(const uint8_t* data, size_t size, CharacterRecord* out);
struct AccessoryView {
    int32_t view = 0;
    int32_t x = 0, y = 0;   // offset from the seat position
};

// Reads an accessory record (a PLYR resource of which only the mouth fields
// of each view set are read); false when short or an offset lies beyond
// 4096 pixels.
bool ParseAccessoryRecord(const uint8_t* data, size_t size, AccessoryView out[3]);
