#include "dialogs/Install.h"

#include "dialogs/Controls.h"
#include "dialogs/Customize.h"
#include "dialogs/GettingStarted.h"
#include "dialogs/PlayerSettings.h"
#include "dialogs/Rules.h"
#include "shell/ShellHooks.h"
#include "table/TableHooks.h"

namespace {

void ShowControls(int page) { OpenControlsDialog(page); }
void ShowCustomize() { OpenCustomizeDialog(); }
void ShowGettingStarted(int game) { OpenGettingStarted(game); }
void ShowRules() { OpenRulesDialog(); }
void GettingStartedAgain() {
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
