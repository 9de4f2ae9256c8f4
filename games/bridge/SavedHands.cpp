/*
 * Finds the signed-in player's folder, builds a slot's path in it, and tests or writes the file
 * there. The folder from SavedHandFolder goes into SavedHandPath, whose result the other two
 * functions take.
 */
#include "games/bridge/SavedHands.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "os/Os.h"
#include "platform/SafeFile.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"

bool SavedHandFolder(char* out) {
    // Emptied first, so every false return leaves an empty string.
    out[0] = 0;
    Game* game = TheGame();
    if (!game)
        return false;
    char file[16];
    game->GetPlayerFileName(file);
    const int slot = PlayerFileSlot(file);
    if (slot < 0)
        return false;
    // The player's folder, as the player files name it.
    std::snprintf(out, 16, "user%d", slot);
    return true;
}

void SavedHandPath(const char* folder, int slot, char* out, size_t size) {
    std::snprintf(out, size, "%s/bhand%hd.sav", folder, short(slot));
}

bool SavedHandSlotTaken(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

bool WriteSavedHand(const char* path, const SavedBridgeHand& hand) {
    uint8_t bytes[kSavedHandSize];
    hand.Pack(bytes);
    if (!WriteFileAtomically(path, bytes, sizeof bytes))
        return false;
    // Saved at the program's time (the harness's clock in its runs).
    const int64_t now = os::CalendarTime();
    // Access and modification time get the same value. The result isn't checked: a deal whose time
    // can't be set still counts as saved.
    if (now > 0) {
        struct timespec times[2] = {{time_t(now), 0}, {time_t(now), 0}};
        utimensat(AT_FDCWD, path, times, 0);
    }
    return true;
}
