// Commands of the scenario runner for the players layer.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "players/Install.h"
#include "players/LoginDialog.h"
#include "players/PlayerSetup.h"
#include "players/SavedGameFile.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

namespace {

// players-sign-in NAME: waits for the sign-in dialog and signs NAME in,
// creating the player when no file holds that name (no questions asked).
ScriptStatus SignIn(const std::vector<std::string>& args, int calls, std::string* error) {
    if (args.size() < 2) {
        *error = "expects a name";
        return ScriptStatus::Fail;
    }
    // After the sign-in the player's home room is built anew. The command
    // then waits out its 300 passes, so what follows starts on the same pass
    // on every run (the new room can't be told from the old one by address:
    // it may be given the same block).
    static bool signedIn = false;
    if (signedIn) {
        if (calls < 300)
            return ScriptStatus::Wait;
        signedIn = false;
        return ScriptStatus::Done;
    }
    LoginDialog* dialog = CurrentLoginDialog();
    if (!dialog || !dialog->IsSignIn()) {
        if (calls < 300)
            return ScriptStatus::Wait;
        *error = "no sign-in dialog was opened";
        return ScriptStatus::Fail;
    }
    // The words of the name; a player file keeps at most 15 characters of it.
    std::string typed = args[1];
    for (size_t i = 2; i < args.size(); ++i)
        typed += " " + args[i];
    std::string held = typed.substr(0, urec::kNameWidth - 1);
    const char* name = held.c_str();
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
    signedIn = true;
    return ScriptStatus::Wait;
}

// players-computer-page: the computer page of the sign-in dialog for the
// first empty row of Player Setup (opened first when it isn't), as a game
// room opens it when a computer player is added.
ScriptStatus ComputerPage(const std::vector<std::string>&, int, std::string* error) {
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    if (!setup)
        setup = OpenPlayerSetup();
    if (!setup || CurrentLoginDialog()) {
        *error = "no Player Setup dialog, or a sign-in dialog is open";
        return ScriptStatus::Fail;
    }
    setup->SetSelectedRow(setup->CountOccupied());
    return OpenLoginDialog(kLoginAdd | kLoginComputer) ? ScriptStatus::Done : ScriptStatus::Fail;
}

// players-expect NAME: the current player is NAME ("-" for nobody).
ScriptStatus Expect(const std::vector<std::string>& args, int, std::string* error) {
    Game* game = TheGame();
    if (args.size() < 2 || !game) {
        *error = "expects a name";
        return ScriptStatus::Fail;
    }
    char name[17];
    game->GetPlayerName(name);
    bool nobody = game->GetPlayerPicture() == kNoPicture;
    std::string want = args[1] == "-" ? "" : args[1];
    std::string have = nobody ? "" : name;
    if (have != want) {
        *error = "the current player is \"" + have + "\"";
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}

// players-speed N: the current player's game speed (0 to 10) becomes N, as
// the player would set it; a scenario skips the waits it does not test.
ScriptStatus Speed(const std::vector<std::string>& args, int, std::string* error) {
    Game* game = TheGame();
    int speed = args.size() >= 2 && !args[1].empty() && args[1].size() <= 2 ? std::atoi(args[1].c_str()) : -1;
    if (!game || speed < 0 || speed > 10 || args[1].find_first_not_of("0123456789") != std::string::npos) {
        *error = "expects a speed from 0 to 10";
        return ScriptStatus::Fail;
    }
    game->Record().SetI32(urec::kSpeed, speed);
    return ScriptStatus::Done;
}

// saved-game PATH: logs the size, kind and name of a saved-game file.
ScriptStatus SavedGame(const std::vector<std::string>& args, int, std::string* error) {
    if (args.size() != 2) {
        *error = "expects a path";
        return ScriptStatus::Fail;
    }
    std::ifstream in(args[1], std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < static_cast<size_t>(savefile::kHeaderSize)) {
        *error = "no saved game with a whole header at " + args[1];
        return ScriptStatus::Fail;
    }
    SavedGameHeader header;
    std::memcpy(header.bytes, bytes.data(), sizeof header.bytes);
    char name[savefile::kNameWidth];
    header.Name(name);
    std::string line = "saved game " + args[1] + ": " + std::to_string(bytes.size()) + " bytes, kind " +
                       std::to_string(header.Kind()) + ", name \"" + name + "\"";
    ScriptLog(line.c_str());
    return ScriptStatus::Done;
}

// saved-game-poke PATH OFFSET VALUE: byte OFFSET of the game's own bytes
// (after the header) of a saved-game file becomes VALUE, as a damaged file
// would hold it.
ScriptStatus SavedGamePoke(const std::vector<std::string>& args, int, std::string* error) {
    int offset = args.size() == 4 ? std::atoi(args[2].c_str()) : -1;
    int value = args.size() == 4 ? std::atoi(args[3].c_str()) : -1;
    if (offset < 0 || value < 0 || value > 255) {
        *error = "expects a path, an offset and a byte";
        return ScriptStatus::Fail;
    }
    std::fstream file(args[1], std::ios::binary | std::ios::in | std::ios::out);
    file.seekg(0, std::ios::end);
    if (!file || static_cast<long long>(file.tellg()) <= static_cast<long long>(savefile::kHeaderSize) + offset) {
        *error = "no game byte " + args[2] + " in " + args[1];
        return ScriptStatus::Fail;
    }
    file.seekp(savefile::kHeaderSize + offset);
    file.put(static_cast<char>(value));
    if (!file) {
        *error = "could not write " + args[1];
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}

// A name as a text shows it: whole, or cut with "..." at its end; on one
// line within the text's box. Empty when it does, else what is wrong.
std::string NameProblem(const kelText* text, const std::string& name) {
    std::string shown = text->GetText();
    if (text->GetLineWidth() >= text->GetBoxWidth())
        return " \"" + shown + "\" does not fit its box of " + std::to_string(text->GetBoxWidth()) + ";";
    if (shown == name)
        return "";
    const std::string ellipsis = "...";
    if (shown.size() > ellipsis.size() && shown.compare(shown.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0) {
        std::string stem = shown.substr(0, shown.size() - ellipsis.size());
        if (stem.size() < name.size() && name.compare(0, stem.size(), stem) == 0)
            return "";
    }
    return " \"" + name + "\" shows as \"" + shown + "\";";
}

// names-fit: the name plates of the card table's seats and the seat boxes of
// an open Player Setup show each name whole, or cut with "..." at its end,
// within their texts' boxes; logs "name: TEXT" for each.
ScriptStatus NamesFit(const std::vector<std::string>&, int, std::string* error) {
    std::string problems;
    int checked = 0;
    auto check = [&](const kelText* text, const std::string& name) {
        if (!text || text->IsHidden())
            return;
        ScriptLog(("name: " + std::string(text->GetText())).c_str());
        problems += NameProblem(text, name);
        ++checked;
    };
    if (BoardRoom* room = CurrentBoardRoom()) {
        for (kelList* list : {&room->Humans(), &room->Computers()})
            for (int i = 0; i < list->Count(); ++i) {
                auto* c = list->Get<BoardCharacter>(i);
                Plaque* plaque = c ? c->GetPlaque() : nullptr;
                if (plaque && plaque->IsVisible())
                    check(plaque->GetText(), c->GetName());
            }
    }
    if (MultiPlayerDialog* setup = CurrentPlayerSetup()) {
        for (int row = 0; row < setup->CountOccupied(); ++row) {
            char name[32] = "";
            setup->GetRowName(row, name, sizeof name);
            MultiPlayerBox* box = setup->GetBox(row);
            check(box ? box->GetNameText() : nullptr, (row == 0 ? "Host: " : "") + std::string(name));
        }
    }
    if (checked == 0) {
        *error = "no name plate nor seat box is shown";
        return ScriptStatus::Fail;
    }
    if (!problems.empty()) {
        *error = "names:" + problems;
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}

}  // namespace

void RegisterPlayerScriptCommands() {
    RegisterScriptCommand("names-fit", NamesFit);
    RegisterScriptCommand("saved-game", SavedGame);
    RegisterScriptCommand("saved-game-poke", SavedGamePoke);
    RegisterScriptCommand("players-expect", Expect);
    RegisterScriptCommand("players-sign-in", SignIn);
    RegisterScriptCommand("players-computer-page", ComputerPage);
    RegisterScriptCommand("players-speed", Speed);
}
