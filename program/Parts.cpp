#include "program/Parts.h"

#include "players/Install.h"
#include "shell/Game.h"

void InstallProgramParts() {
    // The game shell: its menus and its Game with the room factory. The
    // game rooms join it through RegisterGameRoom as they are built.
    InstallShell();
    // Players: sign-in, Player Setup, statistics and the player files.
    InstallPlayers();
}
