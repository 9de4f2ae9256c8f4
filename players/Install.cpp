/*
 * Connects the players layer to the program by putting its dialogs, checks and seat options into
 * the hook tables of the shell and the table, then installing saved games, script commands and
 * faces.
 */
#include "players/Install.h"

#include "players/FaceFiles.h"
#include "players/FaceMaker.h"
#include "players/LoginDialog.h"
#include "players/PlayerFiles.h"
#include "players/PlayerSetup.h"
#include "players/SavedGames.h"
#include "players/SeatRoom.h"
#include "players/StatsDialog.h"
#include "shell/ShellHooks.h"
#include "table/TableHooks.h"

namespace {

// Adds the face count the check needs, which the hook's arguments do not carry.
void CheckLoadedRecord(UserRecord* record, int slot) { CheckPlayerRecord(record, slot, CountSavedFaces()); }

// Leaves an open dialog alone, since OpenLoginDialog would close it and lose what was typed.
void ShowSignIn() {
    if (!CurrentLoginDialog())
        OpenLoginDialog(kLoginSignIn);
}

void ShowPlayerSetup() { OpenPlayerSetup(); }

void ShowStatistics(int game) { OpenStatsDialog(game); }

}  // namespace

void InstallPlayers() {
    ShellHooks& hooks = Hooks();
    hooks.checkPlayerRecord = CheckLoadedRecord;
    hooks.showSignIn = ShowSignIn;
    hooks.showPlayerSetup = ShowPlayerSetup;
    hooks.showStatistics = ShowStatistics;
    TableServices().playerSetupRow = seatroom::PlayerSetupRow;
    TableServices().hideSeatOptions = HideCurrentSeatOptions;
    TableServices().hideGamePieceControls = HideCurrentGamePieceControls;
    InstallSavedGames();
    RegisterPlayerScriptCommands();
    InstallFaces();
}
