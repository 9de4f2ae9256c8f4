/*
 * Builds the whole record in memory before looking for a slot, so when every slot is taken the
 * caller's record is already filled in but no player file has been created.
 */
#include "players/Accounts.h"

#include "players/PlayerFiles.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"

int CreatePlayerAccount(const char* name, int picture, const char* faceName, int season, UserRecord* record) {
    if (!record)
        return kPlayerFileFailed;
    Game::InitUserRecord(record);
    record->SetName(name);
    record->SetPicture(picture);
    record->SetFaceName(faceName ? faceName : "");
    int slot = FindFreePlayerSlot();
    if (slot < 0)
        return kNoFreePlayerSlot;
    if (season >= 0)
        record->SetSeason(season);
    if (!CreatePlayerFile(slot, record))
        return kPlayerFileFailed;
    return slot;
}
