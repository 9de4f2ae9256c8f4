/*
 * Decodes the bytes of character and accessory records into plain structs, checking lengths, habit
 * count and offsets on the way. Both parsers reset their output first and share one reader for the
 * three 16-byte view sets, so a failed parse leaves only defaults behind.
 */
#include "table/CharacterRecord.h"

#include <cstring>

namespace {
constexpr size_t kNameLength = 340;
constexpr size_t kAccessorySize = 48;

int32_t I32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift, so a high top byte never shifts into a
    // sign bit. FC FF FF FF gives -4.
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// A mouth or accessory sits on its face: an offset beyond any screen is
// damage (and would overflow the arithmetic that places and clips it).
constexpr int32_t kMaxOffset = 4096;

bool ReadViews(const uint8_t* data, FaceViews out[3]) {
    for (int set = 0; set < 3; ++set) {
        const uint8_t* p = data + 16 * set;
        out[set].face = I32(p);
        out[set].mouth = I32(p + 4);
        out[set].mouthX = I32(p + 8);
        out[set].mouthY = I32(p + 12);
        if (out[set].mouthX < -kMaxOffset || out[set].mouthX > kMaxOffset || out[set].mouthY < -kMaxOffset ||
            out[set].mouthY > kMaxOffset)
            return false;
    }
    return true;
}
}  // namespace

bool ParseCharacterRecord(const uint8_t* data, size_t size, CharacterRecord* out) {
    *out = CharacterRecord();
    // This covers each fixed field read below: the last habit group ends at 260 + 4 * 20 = 340,
    // where the name's count byte sits.
    if (!data || size < kNameLength + 1)
        return false;
    size_t nameLength = data[kNameLength];
    if (size < kNameLength + 1 + nameLength)
        return false;
    int32_t habits = I32(data + 96);
    if (habits < 0 || habits > kMaxHabits)
        return false;
    // A bad offset in a later set is found after earlier sets were stored, hence the second reset.
    if (!ReadViews(data, out->views)) {
        *out = CharacterRecord();
        return false;
    }
    out->syncBase = I32(data + 48);
    out->bigHabitBase = I32(data + 52);
    out->bigHabitCount = I32(data + 56);
    out->blinkGroup = I32(data + 68);
    for (int set = 0; set < 3; ++set)
        out->blinkViews[set] = I32(data + 72 + 4 * set);
    out->accessory = I32(data + 92);
    out->habitCount = habits;
    for (int i = 0; i < kMaxHabits; ++i) {
        out->habitMain[i] = I32(data + 100 + 4 * i);
        out->habitAlternate[i] = I32(data + 180 + 4 * i);
        out->habitGroups[i] = I32(data + 260 + 4 * i);
    }
    std::memcpy(out->name, data + kNameLength + 1, nameLength);
    // The count is one byte, so at most 255, and the terminator still fits the 256-byte name.
    out->name[nameLength] = 0;
    return true;
}

bool ParseAccessoryRecord(const uint8_t* data, size_t size, AccessoryView out[3]) {
    for (int set = 0; set < 3; ++set)
        out[set] = AccessoryView();
    if (!data || size < kAccessorySize)
        return false;
    FaceViews views[3];
    if (!ReadViews(data, views))
        return false;
    for (int set = 0; set < 3; ++set)
        out[set] = {views[set].mouth, views[set].mouthX, views[set].mouthY};
    return true;
}
