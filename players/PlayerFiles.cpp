#include "players/PlayerFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/IniFile.h"
#include "players/FaceFiles.h"
#include "shell/PlayerFiles.h"
#include "shell/UserRecord.h"

namespace {

bool ValidSlot(int slot) { return slot >= 0 && slot < kMaxPlayerFiles; }

// A text field is whole when it ends within its width.
bool Terminated(const uint8_t* field, int width) { return std::memchr(field, 0, static_cast<size_t>(width)) != nullptr; }

// A bare file name: no folder part, not "." or "..", no control characters.
bool PlainFileName(const char* name) {
    if (!name[0] || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    for (const char* p = name; *p; ++p)
        if (*p == '/' || *p == '\\' || static_cast<unsigned char>(*p) < 32)
            return false;
    return true;
}

void CheckI32(UserRecord* r, int offset, int low, int high, int def) {
    int32_t v = r->I32(offset);
    if (v < low || v > high)
        r->SetI32(offset, def);
}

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

// Reads the first whole record of a file; false when there is none.
bool ReadWholeRecord(const char* path, UserRecord* out) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    size_t got = std::fread(out->bytes, 1, sizeof out->bytes, f);
    std::fclose(f);
    return got == sizeof out->bytes;
}

}  // namespace

void PlayerFileName(int slot, char* out) { std::snprintf(out, 16, "user%d.log", slot); }

void PlayerFolderName(int slot, char* out) { std::snprintf(out, 16, "user%d", slot); }

bool PlayerSlotFree(int slot) {
    if (!ValidSlot(slot))
        return false;
    char path[16];
    PlayerFileName(slot, path);
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return true;
    std::fclose(f);
    return false;
}

int FindFreePlayerSlot() {
    for (int n = 0; n < kMaxPlayerFiles; ++n)
        if (PlayerSlotFree(n))
            return n;
    return -1;
}

bool ReadPlayerFile(int slot, UserRecord* out) {
    if (!ValidSlot(slot) || !out)
        return false;
    char path[16];
    PlayerFileName(slot, path);
    if (!ReadWholeRecord(path, out))
        return false;
    CheckPlayerRecord(out, slot, CountSavedFaces());
    return true;
}

bool WritePlayerFile(int slot, const UserRecord& record) {
    if (!ValidSlot(slot))
        return false;
    char path[16];
    PlayerFileName(slot, path);
    return WriteFileAtomically(path, record.bytes, sizeof record.bytes);
}

bool CreatePlayerFile(int slot, UserRecord* record) {
    if (!ValidSlot(slot) || !record)
        return false;
    char path[16], folder[16];
    PlayerFileName(slot, path);
    PlayerFolderName(slot, folder);
    mkdir(folder, 0777);   // an existing folder is fine
    record->SetFileName(path);

    // Nobody ever sees it half written, and it never replaces another file.
    return CreateFileAtomically(path, record->bytes, sizeof record->bytes);
}

void DeleteFilesMatching(const char* folder, const char* pattern, const char* extension) {
    if (!folder || !pattern || !extension)
        return;
    size_t length = std::strlen(folder);
    while (length > 1 && folder[length - 1] == '/')
        --length;
    std::string dir = length ? std::string(folder, length) : std::string(".");
    std::string wanted = std::string(pattern) + extension;
    DIR* d = opendir(dir.c_str());
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        if (fnmatch(wanted.c_str(), e->d_name, FNM_PERIOD) != 0)
            continue;
        std::string path = dir + "/" + e->d_name;
        struct stat st;
        // Only plain files; a link is removed itself, never what it names.
        if (lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            unlink(path.c_str());
    }
    closedir(d);
}

void DeletePlayerFiles(int slot) {
    if (!ValidSlot(slot))
        return;
    char path[16], folder[16];
    PlayerFileName(slot, path);
    PlayerFolderName(slot, folder);
    unlink(path);
    DeleteFilesMatching(folder, "*", ".sav");
    rmdir(folder);   // stays when other files remain
}

void CheckPlayerRecord(UserRecord* r, int slot, int faceCount) {
    if (!r)
        return;
    uint8_t* b = r->bytes;
    if (!Terminated(b + urec::kName, urec::kNameWidth))
        std::memset(b + urec::kName, 0, urec::kNameWidth);
    char path[16];
    PlayerFileName(slot, path);
    r->SetFileName(ValidSlot(slot) ? path : "");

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
    for (int g = 0; g < 20; ++g)
        CheckI32(r, urec::kApplyToAll + 4 * g, 0, 1, 1);
    CheckBytes(r, urec::kFavourites, 20, 1, 0);
    CheckBytes(r, urec::kGettingStarted, 20, 1, 1);
    CheckI32(r, urec::kChatLogShown, 0, 1, 0);
    CheckI32(r, urec::kChatBalloons, 0, 1, 1);
    CheckI32(r, urec::kChatFade, 0, 1, 1);
    CheckI16In(r, urec::kChatLogTime, {5, 20, 30, 40}, 30);
    CheckI16In(r, urec::kChatBalloonTime, {2, 5, 10}, 5);
    for (int g = 0; g < kGameBlockCount; ++g) {
        int16_t lines = r->I16(urec::kChatLogLines + 2 * g);
        if (lines < 1 || lines > 25)
            r->SetI16(urec::kChatLogLines + 2 * g, 5);
    }
    CheckI32(r, urec::kLastGame, 0, 14, 0);
}

int ListPlayerFiles(PlayerEntry* out, int max) {
    if (!out || max <= 0)
        return 0;
    int count = 0;
    int faces = CountSavedFaces();
    UserRecord record_;
    UserRecord* record = &record_;
    for (int n = 0; n < kMaxPlayerFiles && count < max; ++n) {
        char path[16];
        PlayerFileName(n, path);
        if (!ReadWholeRecord(path, record))
            continue;
        CheckPlayerRecord(record, n, faces);
        if (!record->bytes[urec::kName])
            continue;   // no name, no player
        PlayerEntry& e = out[count++];
        e.slot = n;
        record->Name(e.name);
        record->FaceName(e.faceName);
        e.picture = record->Picture();
    }
    return count;
}

int FindPlayerSlot(const char* name, bool exact, UserRecord* out) {
    if (!name || !name[0])
        return -1;
    UserRecord record_;
    UserRecord* record = &record_;
    int found = -1;
    int faces = CountSavedFaces();
    for (int n = 0; n < kMaxPlayerFiles && found < 0; ++n) {
        char path[16];
        PlayerFileName(n, path);
        if (!ReadWholeRecord(path, record))
            continue;
        CheckPlayerRecord(record, n, faces);
        char recordName[urec::kNameWidth + 1];
        record->Name(recordName);
        if (exact ? std::strcmp(recordName, name) == 0 : strcasecmp(recordName, name) == 0) {
            found = n;
            if (out)
                *out = *record;
        }
    }
    return found;
}

namespace {
VIniFile* g_lastLoginSettings = nullptr;

VIniFile* LastLoginSettings() {
    if (g_lastLoginSettings)
        return g_lastLoginSettings;
    Application* app = TheApplication();
    return app ? app->Settings() : nullptr;
}
}  // namespace

void UseLastLoginSettings(VIniFile* settings) { g_lastLoginSettings = settings; }

void GetLastLogin(char* out) {
    if (!out)
        return;
    out[0] = 0;
    if (VIniFile* settings = LastLoginSettings())
        settings->GetString("LastLogin", "", out, 16);
}

void SetLastLogin(const char* name) {
    if (VIniFile* settings = LastLoginSettings())
        settings->SetString("LastLogin", name ? name : "");
}
