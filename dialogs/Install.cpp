/*
 * Connects the dialogs to the program by storing small adapter functions in the shell's hooks and
 * the table's services. The adapters drop requests that make no sense at the moment, so callers
 * need not check the room first.
 */
#include "dialogs/Install.h"

#include "dialogs/Controls.h"
#include "dialogs/Customize.h"
#include "dialogs/GettingStarted.h"
#include "dialogs/PlayerSettings.h"
#include "dialogs/Rules.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/TableHooks.h"

namespace {

void ShowControls(int page) { OpenControlsDialog(page); }
void ShowCustomize() { OpenCustomizeDialog(); }
bool InGameRoom() {
    kelGame* game = CurrentGame();
    return game && game->GetRoomNumber() >= 0 && game->GetRoomNumber() < kGameCount;
}
// Both belong to the game rooms only.
void ShowGettingStarted(int game) {
    // Valid game numbers run from 0 to kGameCount - 1; others are ignored.
    if (game >= 0 && game < kGameCount)
        OpenGettingStarted(game);
}
void ShowRules() {
    if (InGameRoom())
        OpenRulesDialog();
}
void GettingStartedAgain() {
    // Brings back an existing dialog only; without one nothing opens.
    if (GSDialog* dialog = CurrentGSDialog())
        dialog->Show();
}
void PlayerSettings(BoardCharacter*) { OpenPlayerSettings(); }

}  // namespace

void InstallDialogs() {
    ShellHooks& hooks = Hooks();
    hooks.showControls = ShowControls;
    hooks.showCustomize = ShowCustomize;
    hooks.showGettingStarted = ShowGettingStarted;
    hooks.showRules = ShowRules;
    hooks.gettingStartedReturns = GettingStartedAgain;
    TableServices().openPlayerSettings = PlayerSettings;
    RegisterDialogScriptCommands();
}
