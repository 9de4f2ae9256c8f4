#include "program/Parts.h"

#include "controls/Install.h"
#include "games/hearts/RoomHearts.h"
#include "games/spades/RoomSpades.h"
#include "network/Install.h"
#include "players/Install.h"
#include "shell/Game.h"
#include "table/RoomChar.h"
#include "table/TableHarness.h"

void InstallProgramParts() {
    // The controls: the in-game message box and their scenario commands.
    InstallControls();
    // The game shell: its menus and its Game with the room factory. The
    // game rooms join it through RegisterGameRoom as they are built.
    InstallShell();
    // Players: sign-in, Player Setup, statistics and the player files.
    InstallPlayers();
    // The card table: the lip-sync tuning room, and the scenario commands
    // of the card games (autoplay, state).
    InstallTable();
    InstallTableHarness();
    // Network play: the session, the waiting room (9008) and the chat.
    InstallNetwork();
    // The games: Hearts as room 2, Spades as room 3.
    InstallHearts();
    InstallSpades();
}
