#pragma once
// The player record kept in "user%d.log" (4,864 raw bytes, little-endian):
// a 1,024-byte header with the player's settings, then one 256-byte block
// per game number 0..14 with that game's options and statistics. The
// signed-in seats are SeatRecords of 302 bytes.
#include <cstdint>
#include <cstring>

namespace rec {

inline int32_t GetI32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
inline void SetI32(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}
inline int16_t GetI16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}
inline void SetI16(uint8_t* p, int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
}
// Copies a zero-terminated text into a fixed field, cut to fit, the rest
// zero-filled.
inline void SetText(uint8_t* field, int width, const char* text) {
    std::memset(field, 0, static_cast<size_t>(width));
    if (!text)
        return;
    size_t n = std::strlen(text);
    if (n > static_cast<size_t>(width - 1))
        n = static_cast<size_t>(width - 1);
    std::memcpy(field, text, n);
}
// Copies a fixed field out as a terminated text (out holds width + 1).
inline void GetText(const uint8_t* field, int width, char* out) {
    int n = 0;
    while (n < width && field[n])
        ++n;
    std::memcpy(out, field, static_cast<size_t>(n));
    out[n] = 0;
}

}  // namespace rec

constexpr int kUserRecordSize = 4864;
constexpr int kUserHeaderSize = 1024;
constexpr int kGameBlockSize = 256;
constexpr int kGameBlockCount = 15;
constexpr int kChatSettingsSize = 168;
constexpr int kNoPicture = 255;

// Header offsets.
namespace urec {
constexpr int kName = 0;            // char[16]
constexpr int kNameWidth = 16;
constexpr int kPicture = 16;        // uint8, 255 none
constexpr int kFileName = 17;       // char[13]
constexpr int kFileNameWidth = 13;
constexpr int kFaceName = 30;       // char[26]
constexpr int kFaceNameWidth = 26;
constexpr int kAnimations = 56;
constexpr int kMusic = 60;
constexpr int kSoundEffects = 64;
constexpr int kSpeech = 68;
constexpr int kReserved72 = 72;
constexpr int kSpeed = 76;
constexpr int kAttitude = 80;
constexpr int kMusicChoice = 84;
constexpr int kBackground = 88;
constexpr int kCardBack = 92;
constexpr int kCardFaces = 96;
constexpr int kHomeRoom = 100;
constexpr int kSeason = 104;        // uint8
constexpr int kSkills = 105;        // uint8[20][20]: row game, column character
constexpr int kApplyToAll = 508;    // int32[20]
constexpr int kFavourites = 588;    // uint8[20]
constexpr int kGettingStarted = 608;   // uint8[20]
constexpr int kChat = 628;          // 168 bytes
constexpr int kChatLogShown = 628;
constexpr int kChatBalloons = 632;
constexpr int kChatFade = 636;
constexpr int kChatLogTime = 640;   // int16
constexpr int kChatBalloonTime = 642;   // int16
constexpr int kChatLogPositions = 644;  // 15 pairs of int32
constexpr int kChatLogLines = 764;  // 15 int16
constexpr int kLastGame = 796;
}  // namespace urec

struct UserRecord {
    uint8_t bytes[kUserRecordSize];

    int32_t I32(int offset) const { return rec::GetI32(bytes + offset); }
    void SetI32(int offset, int32_t v) { rec::SetI32(bytes + offset, v); }
    int16_t I16(int offset) const { return rec::GetI16(bytes + offset); }
    void SetI16(int offset, int16_t v) { rec::SetI16(bytes + offset, v); }

    // Copies the name out (out holds 17 characters).
    void Name(char* out) const { rec::GetText(bytes + urec::kName, urec::kNameWidth, out); }
    void SetName(const char* name) { rec::SetText(bytes + urec::kName, urec::kNameWidth, name); }
    // Copies the file name out (out holds 14 characters).
    void FileName(char* out) const { rec::GetText(bytes + urec::kFileName, urec::kFileNameWidth, out); }
    void SetFileName(const char* name) { rec::SetText(bytes + urec::kFileName, urec::kFileNameWidth, name); }
    void FaceName(char* out) const { rec::GetText(bytes + urec::kFaceName, urec::kFaceNameWidth, out); }
    void SetFaceName(const char* name) { rec::SetText(bytes + urec::kFaceName, urec::kFaceNameWidth, name); }
    // True when the name field equals name (the field ends within its width).
    bool NameIs(const char* name) const;

    int Picture() const { return bytes[urec::kPicture]; }
    void SetPicture(int picture) { bytes[urec::kPicture] = static_cast<uint8_t>(picture); }
    int HomeRoom() const { return I32(urec::kHomeRoom); }
    void SetHomeRoom(int room) { SetI32(urec::kHomeRoom, room); }
    int Season() const { return bytes[urec::kSeason]; }
    void SetSeason(int season) { bytes[urec::kSeason] = static_cast<uint8_t>(season); }
    int Skill(int game, int character) const;
    void SetSkill(int game, int character, int skill);

    uint8_t* Block(int game) { return bytes + kUserHeaderSize + kGameBlockSize * game; }
    const uint8_t* Block(int game) const { return bytes + kUserHeaderSize + kGameBlockSize * game; }
};
static_assert(sizeof(UserRecord) == kUserRecordSize);

// One signed-in player of this computer (or of a room's table).
constexpr int kSeatRecordSize = 302;
constexpr int kSeatHuman = 100;
constexpr int kSeatEmpty = 101;
constexpr int kSeatComputerPicture = 254;

struct SeatRecord {
    uint8_t kind;            // 0..9 computer character, 100 human, 101 empty
    uint8_t picture;         // a player picture, 254 computer, 255 empty
    uint8_t skill;           // 1 when empty
    uint8_t applyToAll;      // the skill applies to all computer characters
    char name[16];           // empty when the seat is empty
    char faceName[25];       // humans
    uint8_t position;        // table position
    uint8_t area[256];       // the room's own per-seat options

    // Empty seat at table position index (the per-seat area is kept).
    void Empty(int index);
    bool HasName() const { return name[0] != 0; }
    bool NameIs(const char* text) const;
    void SetName(const char* text) { rec::SetText(reinterpret_cast<uint8_t*>(name), sizeof name, text); }
    void SetFaceName(const char* text) {
        rec::SetText(reinterpret_cast<uint8_t*>(faceName), sizeof faceName, text);
    }
};
static_assert(sizeof(SeatRecord) == kSeatRecordSize);

// Player files: "user%d.log" with N 0..99 in the current folder.
constexpr int kMaxPlayerFiles = 100;
// The slot N of a canonical "user%d.log" name, -1 for any other text.
int PlayerFileSlot(const char* fileName);
