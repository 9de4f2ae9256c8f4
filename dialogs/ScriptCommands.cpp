// Scenario commands of the preference dialogs: pages of games that have no
// room yet are opened over the current room, a player's option byte is set
// as a damaged file holds it, and the help line of the open dialog can be
// read.
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/Controls.h"
#include "dialogs/Customize.h"
#include "dialogs/GettingStarted.h"
#include "dialogs/Install.h"
#include "dialogs/Rules.h"
#include "platform/Script.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"

namespace {
using Args = std::vector<std::string>;

bool GameArgument(const Args& a, int* game, std::string* error) {
    *game = a.size() >= 2 ? std::atoi(a[1].c_str()) : -1;
    if (*game < 0 || *game >= kGameCount) {
        *error = "expects a game number 0 to 13";
        return false;
    }
    return true;
}

// rules-page GAME [KIND]: the Rules dialog with the page of that game (for
// Solitaire, of that kind).
ScriptStatus CmdRulesPage(const Args& a, int, std::string* error) {
    int game;
    if (!GameArgument(a, &game, error))
        return ScriptStatus::Fail;
    if (a.size() >= 3)
        SolitaireCurrentKind = std::atoi(a[2].c_str());
    if (CurrentRulesDialog()) {
        *error = "a Rules dialog is open";
        return ScriptStatus::Fail;
    }
    return OpenRulesDialog(game) ? ScriptStatus::Done : ScriptStatus::Fail;
}

// player-block-poke GAME OFFSET BYTE: one byte of the signed-in player's
// block of that game, as a damaged player file holds it (the file is saved).
ScriptStatus CmdPlayerBlockPoke(const Args& a, int, std::string* error) {
    int game;
    if (!GameArgument(a, &game, error))
        return ScriptStatus::Fail;
    int offset = a.size() == 4 ? std::atoi(a[2].c_str()) : -1;
    int value = a.size() == 4 ? std::atoi(a[3].c_str()) : -1;
    if (offset < 0 || offset >= kGameBlockSize || value < 0 || value > 255) {
        *error = "expects a game, an offset in its block and a byte";
        return ScriptStatus::Fail;
    }
    Game* shell = TheGame();
    if (!shell) {
        *error = "no game";
        return ScriptStatus::Fail;
    }
    shell->Record().Block(game)[offset] = static_cast<uint8_t>(value);
    shell->SaveUserRecord();
    return ScriptStatus::Done;
}

// getting-started GAME: the Getting Started dialog of that game.
ScriptStatus CmdGettingStarted(const Args& a, int, std::string* error) {
    int game;
    if (!GameArgument(a, &game, error))
        return ScriptStatus::Fail;
    return OpenGettingStarted(game) ? ScriptStatus::Done : ScriptStatus::Fail;
}

// help-line TEXT: the help line of the open preference dialog reads TEXT.
ScriptStatus CmdHelpLine(const Args& a, int, std::string* error) {
    kelText* help = nullptr;
    if (RulesDialog* d = CurrentRulesDialog())
        help = d->GetHelp();
    else if (ControlsDialog* c = CurrentControlsDialog())
        help = c->GetTabGroup() ? c->GetHelp(c->GetTabGroup()->GetCheckedValue()) : nullptr;
    else if (CustomizeDialog* h = CurrentCustomizeDialog())
        help = h->GetHelp();
    else if (GSDialog* g = CurrentGSDialog())
        help = g->GetHelp();
    if (!help) {
        *error = "no preference dialog with a help line is open";
        return ScriptStatus::Fail;
    }
    std::string want;
    for (size_t i = 1; i < a.size(); ++i)
        want += (i > 1 ? " " : "") + a[i];
    std::string have = help->GetText() ? help->GetText() : "";
    if (have != want) {
        *error = "the help line reads \"" + have + "\"";
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}

}  // namespace

void RegisterDialogScriptCommands() {
    RegisterScriptCommand("rules-page", CmdRulesPage);
    RegisterScriptCommand("player-block-poke", CmdPlayerBlockPoke);
    RegisterScriptCommand("getting-started", CmdGettingStarted);
    RegisterScriptCommand("help-line", CmdHelpLine);
}
