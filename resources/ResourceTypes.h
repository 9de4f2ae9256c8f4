#pragma once
// Resource types: the number indexes the four-character code under which a
// pack files the type and the extension of the loose file.
#include <cstdint>

enum ResourceType {
    RES_WAVE = 1,
    RES_PAL = 2,
    RES_SYNC = 3,
    RES_FONT = 4,
    RES_PLYR = 5,
    RES_CMP = 6,
    RES_SONG = 7,
    RES_TEX = 8,
};

constexpr int kResourceTypeCount = 8;

// Four ASCII bytes in file order as a little-endian word ("WAVE" = 0x45564157).
constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
           static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

// The pack code of a type ("TEX " for 8); 0 for a type outside 1..8.
inline uint32_t ResourceTypeCode(int type) {
    static const uint32_t kCodes[kResourceTypeCount] = {
        FourCC('W', 'A', 'V', 'E'), FourCC('P', 'A', 'L', ' '), FourCC('S', 'Y', 'N', 'C'),
        FourCC('F', 'O', 'N', 'T'), FourCC('P', 'L', 'Y', 'R'), FourCC('C', 'M', 'P', ' '),
        FourCC('S', 'O', 'N', 'G'), FourCC('T', 'E', 'X', ' ')};
    return type >= 1 && type <= kResourceTypeCount ? kCodes[type - 1] : 0;
}

// The loose file extension of a type ("TEX" for 8); "" outside 1..8.
inline const char* ResourceTypeExtension(int type) {
    static const char* const kExt[kResourceTypeCount] = {"WAV", "PAL", "RLS", "FNT",
                                                         "PLY", "CMP", "SNG", "TEX"};
    return type >= 1 && type <= kResourceTypeCount ? kExt[type - 1] : "";
}
