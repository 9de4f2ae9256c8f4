/*
 * Keeps each player in a numbered record file with a folder of the same number for saved games.
 * Slots run from 0 to kMaxPlayerFiles - 1, and each search walks them in that order, so the lowest
 * match wins. Records read here pass through CheckPlayerRecord before a caller sees them. The last
 * part remembers the name of the last login in a settings file.
 */
#include "players/PlayerFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "players/FaceFiles.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"

namespace {

// Reads the first whole record of a file (never through a link); false
// when there is none.
bool ReadWholeRecord(const char* path, UserRecord* out) {
    // A file shorter than one record counts as no record; bytes after the first record are
    // ignored.
    return ReadFileStart(path, out->bytes, sizeof out->bytes) == static_cast<long>(sizeof out->bytes);
}

}  // namespace

// The caller's buffer must hold at least 16 bytes; slot 3 gives "user3".
void PlayerFolderName(int slot, char* out) { std::snprintf(out, 16, "user%d", slot); }

bool PlayerSlotFree(int slot) {
    if (!ValidPlayerSlot(slot))
        return false;
    char path[16];
    PlayerFileName(slot, path);
    // A link or a file that can't be read keeps its number too.
    return !NameTaken(path);
}

// Gaps are filled first: with 0, 1 and 3 taken it returns 2. When all are taken it returns -1.
int FindFreePlayerSlot() {
    for (int n = 0; n < kMaxPlayerFiles; ++n)
        if (PlayerSlotFree(n))
            return n;
    return -1;
}

bool ReadPlayerFile(int slot, UserRecord* out) {
    if (!ValidPlayerSlot(slot) || !out)
        return false;
    char path[16];
    PlayerFileName(slot, path);
    if (!ReadWholeRecord(path, out))
        return false;
    // The number of saved faces is handed over so the check can be made against the faces there
    // are now.
    CheckPlayerRecord(out, slot, CountSavedFaces());
    return true;
}

bool WritePlayerFile(int slot, const UserRecord& record) {
    if (!ValidPlayerSlot(slot))
        return false;
    char path[16];
    PlayerFileName(slot, path);
    return WriteFileAtomically(path, record.bytes, sizeof record.bytes);
}

// Returns false when the file can't be created, for instance because the number was taken in the
// meantime; the folder may have been made by then.
bool CreatePlayerFile(int slot, UserRecord* record) {
    if (!ValidPlayerSlot(slot) || !record)
        return false;
    char path[16], folder[16];
    PlayerFileName(slot, path);
    PlayerFolderName(slot, folder);
    mkdir(folder, 0777);   // an existing folder is fine
    // Set before writing, so the bytes on disk already carry the file's own name.
    record->SetFileName(path);

    // Nobody ever sees it half written, and it never replaces another file.
    return CreateFileAtomically(path, record->bytes, sizeof record->bytes);
}

void DeleteFilesMatching(const char* folder, const char* pattern, const char* extension) {
    if (!folder || !pattern || !extension)
        return;
    size_t length = std::strlen(folder);
    // Drops trailing slashes but keeps a lone "/": "user3//" becomes "user3". An empty folder name
    // means the current one.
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
        // With FNM_PERIOD a leading dot must be matched by a dot in the pattern, so "*.sav" leaves
        // ".old.sav" alone.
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

// The saved games go before rmdir, which removes only an empty folder.
void DeletePlayerFiles(int slot) {
    if (!ValidPlayerSlot(slot))
        return;
    char path[16], folder[16];
    PlayerFileName(slot, path);
    PlayerFolderName(slot, folder);
    unlink(path);
    DeleteFilesMatching(folder, "*", ".sav");
    rmdir(folder);   // stays when other files remain
}

// Fills out without gaps and returns the number used. With files 0, 2 and 5, where 2 has no name,
// out[0] is slot 0 and out[1] is slot 5.
int ListPlayerFiles(PlayerEntry* out, int max) {
    if (!out || max <= 0)
        return 0;
    int count = 0;
    // Counted once for the whole walk instead of once per file.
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

// Returns the first slot whose name matches, or -1, also for a null or empty name. exact makes
// case count. out is written only on a match.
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

// Settings given through UseLastLoginSettings come before the application's own; passing null
// there returns to the application's. The result is null when there is neither.
VIniFile* LastLoginSettings() {
    if (g_lastLoginSettings)
        return g_lastLoginSettings;
    Application* app = TheApplication();
    return app ? app->Settings() : nullptr;
}
}  // namespace

void UseLastLoginSettings(VIniFile* settings) { g_lastLoginSettings = settings; }

// The buffer needs at least 16 bytes. It is emptied first, so without settings the caller gets an
// empty name.
void GetLastLogin(char* out) {
    if (!out)
        return;
    out[0] = 0;
    if (VIniFile* settings = LastLoginSettings())
        settings->GetString("LastLogin", "", out, 16);
}

// Having no settings at all counts as success, since there is nothing to save to; only a failed
// write shows the message and returns false. A null name is stored as empty.
bool SetLastLogin(const char* name) {
    VIniFile* settings = LastLoginSettings();
    if (!settings || settings->SetString("LastLogin", name ? name : ""))
        return true;
    Game::ShowSettingsNotSaved();
    return false;
}
