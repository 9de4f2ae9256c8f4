// Commands of the scenario runner for the players layer.
#include <string>
#include <vector>

#include "players/Install.h"
#include "players/LoginDialog.h"
#include "platform/Script.h"
#include "scene/kelGame.h"

namespace {

// players-sign-in NAME: waits for the sign-in dialog and signs NAME in,
// creating the player when no file holds that name (no questions asked).
ScriptStatus SignIn(const std::vector<std::string>& args, int calls, std::string* error) {
    if (args.size() < 2) {
        *error = "expects a name";
        return ScriptStatus::Fail;
    }
    // After the sign-in: on to the player's home room, which is built anew.
    static kelRoom* signedInRoom = nullptr;
    if (signedInRoom) {
        if (CurrentRoom() == signedInRoom && calls < 300)
            return ScriptStatus::Wait;
        signedInRoom = nullptr;
        return ScriptStatus::Done;
    }
    LoginDialog* dialog = CurrentLoginDialog();
    if (!dialog || !dialog->IsSignIn()) {
        if (calls < 300)
            return ScriptStatus::Wait;
        *error = "no sign-in dialog was opened";
        return ScriptStatus::Fail;
    }
    const char* name = args[1].c_str();
    int ok;
    auto* row = dialog->GetList() ? static_cast<LoginListText*>(dialog->GetList()->FindItem(name, true)) : nullptr;
    if (row)
        ok = dialog->SignInUser(row);
    else
        ok = dialog->CreateUser(name, 0, 1);
    if (!ok) {
        *error = "the player could not be signed in";
        return ScriptStatus::Fail;
    }
    dialog->Close();
    signedInRoom = CurrentRoom();
    return ScriptStatus::Wait;
}

}  // namespace

void RegisterPlayerScriptCommands() { RegisterScriptCommand("players-sign-in", SignIn); }
