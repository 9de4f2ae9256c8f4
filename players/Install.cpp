#include "players/Install.h"

#include "players/PlayerFiles.h"
#include "shell/ShellHooks.h"

namespace {

void CheckLoadedRecord(UserRecord* record, int slot) { CheckPlayerRecord(record, slot, CountSavedFaces()); }

}  // namespace

void InstallPlayers() { Hooks().checkPlayerRecord = CheckLoadedRecord; }
