#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

// PAL: 24 header bytes, then 256 entries red, green, blue, 0; the 8x8x4 colour cube.
std::vector<uint8_t> PaletteCube();

// WAVE: canonical RIFF with the 44-byte header, 8-bit mono unsigned samples.
std::vector<uint8_t> Wave8(const std::vector<uint8_t>& samples, uint32_t rate = 22050);

struct SyncFrame {
    uint16_t cel, ticks;
};
struct SyncEntry {
    uint16_t sound = 65535;     // WAVE number, 65535 for none
    uint16_t restCel = 65535;   // 65535 keeps the current rest cel
    std::vector<SyncFrame> frames;
};
std::vector<uint8_t> SyncResource(const std::vector<SyncEntry>& entries);

// A character record; every field as the table orders it.
struct CharacterRecord {
    int32_t face[3] = {0, 0, 0};      // main, alternate, big portrait
    int32_t mouth[3] = {0, 0, 0};
    int32_t mouthX[3] = {0, 0, 0};
    int32_t mouthY[3] = {0, 0, 0};
    int32_t syncBase = 0;
    int32_t bigHabitBase = 0, bigHabitCount = 0;
    int32_t blinkGroup = 0;
    int32_t blink[3] = {0, 0, 0};
    int32_t accessory = 0;
    int32_t habitCount = 0;
    int32_t habitMain[20] = {}, habitAlt[20] = {}, habitGroup[20] = {};
    std::string name;
};
std::vector<uint8_t> PlyrResource(const CharacterRecord& r);

}  // namespace resgen
