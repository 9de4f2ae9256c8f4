/*
 * Repairs a player record in place so that the rest of the program meets only values it knows.
 * CheckPlayerRecord goes through the fields one after another: texts that do not end within their
 * width are wiped, the file name is made anew from the slot, and numbers out of range take a
 * default. The small helpers each cover one kind of field and write only when the value is bad, so
 * a good record keeps its settings. The face name must be settled before the picture number, whose
 * meaning depends on it.
 */
#include "players/PlayerRecordCheck.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "shell/UserRecord.h"

namespace {

// A text field is whole when it ends within its width.
bool Terminated(const uint8_t* field, int width) { return std::memchr(field, 0, static_cast<size_t>(width)) != nullptr; }

// A bare file name: no folder part, not "." or "..", no control characters.
bool PlainFileName(const char* name) {
    if (!name[0] || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    // Compared as unsigned, so that letters above 127 are not taken for control characters where
    // char is signed.
    for (const char* p = name; *p; ++p)
        if (*p == '/' || *p == '\\' || static_cast<unsigned char>(*p) < 32)
            return false;
    return true;
}

// Both bounds are allowed values: with 0..10 and default 4, a stored 10 stays and 11 or -1 becomes
// 4.
void CheckI32(UserRecord* r, int offset, int low, int high, int def) {
    int32_t v = r->I32(offset);
    if (v < low || v > high)
        r->SetI32(offset, def);
}

// For settings whose allowed values have gaps, where a range test would let wrong numbers through.
void CheckI32In(UserRecord* r, int offset, std::initializer_list<int> allowed, int def) {
    int32_t v = r->I32(offset);
    for (int a : allowed)
        if (v == a)
            return;
    r->SetI32(offset, def);
}

void CheckI16In(UserRecord* r, int offset, std::initializer_list<int> allowed, int def) {
    int16_t v = r->I16(offset);
    for (int a : allowed)
        if (v == a)
            return;
    r->SetI16(offset, static_cast<int16_t>(def));
}

// The bytes are unsigned, so only the upper bound needs a test. Each bad byte is replaced alone
// and its neighbours stay.
void CheckBytes(UserRecord* r, int offset, int count, int high, uint8_t def) {
    for (int i = 0; i < count; ++i)
        if (r->bytes[offset + i] > high)
            r->bytes[offset + i] = def;
}

constexpr int kCardBacks[] = {27008, 27014, 27018, 27012, 27020, 27021, 27757, 27006, 27007, 27011, 27010, 27001,
                              27002, 27009, 27005, 27019, 27016, 27003, 27004, 27013, 27022, 27015, 27017};

bool KnownCardBack(int32_t back) {
    for (int b : kCardBacks)
        if (b == back)
            return true;
    return false;
}

}  // namespace

bool ValidPlayerSlot(int slot) { return slot >= 0 && slot < kMaxPlayerFiles; }

void PlayerFileName(int slot, char* out) { std::snprintf(out, 16, "user%d.log", slot); }

void CheckPlayerRecord(UserRecord* r, int slot, int faceCount) {
    if (!r)
        return;
    uint8_t* b = r->bytes;
    // An unterminated name is wiped whole rather than cut, leaving a record without a name.
    if (!Terminated(b + urec::kName, urec::kNameWidth))
        std::memset(b + urec::kName, 0, urec::kNameWidth);
    // "user99.log" needs 11 bytes with its end. A slot outside the range may be cut short here,
    // but then the empty name is stored instead.
    char path[16];
    PlayerFileName(slot, path);
    r->SetFileName(ValidPlayerSlot(slot) ? path : "");

    bool faceOk = Terminated(b + urec::kFaceName, urec::kFaceNameWidth);
    if (faceOk) {
        char face[urec::kFaceNameWidth + 1];
        r->FaceName(face);
        faceOk = !face[0] || PlainFileName(face);
    }
    if (!faceOk)
        std::memset(b + urec::kFaceName, 0, urec::kFaceNameWidth);
    // A standard picture 0..14, 255 for none, or the position of the
    // player's face among the saved faces. A bad one becomes standard
    // picture 0, since "none" would sign nobody in.
    int picture = r->Picture();
    // A face name wiped just above counts as no face here, so its picture number is judged as a
    // standard one. With two saved faces, positions 0 and 1 stay and 2 becomes 0.
    if (b[urec::kFaceName]) {
        if (picture >= faceCount)
            r->SetPicture(0);
    } else if (picture > 14 && picture != kNoPicture) {
        r->SetPicture(0);
    }

    CheckI32(r, urec::kAnimations, 0, 1, 1);
    CheckI32(r, urec::kMusic, 0, 1, 0);
    CheckI32(r, urec::kSoundEffects, 0, 1, 1);
    CheckI32(r, urec::kSpeech, 0, 1, 1);
    CheckI32(r, urec::kSpeed, 0, 10, 4);
    CheckI32(r, urec::kAttitude, 0, 16, 7);
    if (!KnownCardBack(r->I32(urec::kCardBack)))
        r->SetI32(urec::kCardBack, 27001);
    CheckI32In(r, urec::kCardFaces, {2800, 27023, 27075, 27127}, 2800);
    CheckI32In(r, urec::kHomeRoom, {9000, 9010, 9012}, 9000);
    CheckBytes(r, urec::kSeason, 1, 5, 0);
    CheckBytes(r, urec::kSkills, 400, 2, 1);
    // Twenty 32-bit flags in a row, hence the step of 4 bytes.
    for (int g = 0; g < 20; ++g)
        CheckI32(r, urec::kApplyToAll + 4 * g, 0, 1, 1);
    CheckBytes(r, urec::kFavourites, 20, 1, 0);
    CheckBytes(r, urec::kGettingStarted, 20, 1, 1);
    CheckI32(r, urec::kChatLogShown, 0, 1, 0);
    CheckI32(r, urec::kChatBalloons, 0, 1, 1);
    CheckI32(r, urec::kChatFade, 0, 1, 1);
    CheckI16In(r, urec::kChatLogTime, {5, 20, 30, 40}, 30);
    CheckI16In(r, urec::kChatBalloonTime, {2, 5, 10}, 5);
    // One 16-bit line count per game block, 2 bytes apart; 1 and 25 stay, 0 and 26 become 5.
    for (int g = 0; g < kGameBlockCount; ++g) {
        int16_t lines = r->I16(urec::kChatLogLines + 2 * g);
        if (lines < 1 || lines > 25)
            r->SetI16(urec::kChatLogLines + 2 * g, 5);
    }
    CheckI32(r, urec::kLastGame, 0, 14, 0);
}

