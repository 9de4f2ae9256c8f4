// Commands of the scenario runner for the players layer.
#include <algorithm>
#include <cctype>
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
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"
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
    typed = ProgramText(typed);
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

// A text of the program as a problem quotes it: UTF-8, on one line.
std::string Quoted(const std::string& text) {
    std::string out = ScriptText(text.c_str());
    std::replace(out.begin(), out.end(), '\n', ' ');
    return "\"" + out + "\"";
}

// A name as a text shows it: whole, or cut with "..." at its end; on one
// line within the text's box. Empty when it does, else what is wrong.
std::string NameProblem(const kelText* text, const std::string& name) {
    std::string shown = text->GetText();
    if (text->GetLineWidth() >= text->GetBoxWidth())
        return " " + Quoted(shown) + " does not fit its box of " + std::to_string(text->GetBoxWidth()) + ";";
    if (shown == name)
        return "";
    const std::string ellipsis = "...";
    if (shown.size() > ellipsis.size() && shown.compare(shown.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0) {
        std::string stem = shown.substr(0, shown.size() - ellipsis.size());
        if (stem.size() < name.size() && name.compare(0, stem.size(), stem) == 0)
            return "";
    }
    return " " + Quoted(name) + " shows as " + Quoted(shown) + ";";
}

// A letter or digit of a name (Latin-1 letters from 0xC0).
bool IsNameLetter(char c) {
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0xC0;
}

// How the start of a name at position at of a line shows: 0 when it doesn't
// start there (or is another word: "Ann" in "Annie"), 1 whole or cut with
// "...", -1 cut short or broken off at the line's end ("Maximilian R",
// "Wilhelmina &").
int NameShowing(const std::string& line, size_t at, const std::string& name) {
    if (name.empty() || (at > 0 && IsNameLetter(line[at - 1])))
        return 0;
    size_t k = 0;
    while (k < name.size() && at + k < line.size() && line[at + k] == name[k])
        ++k;
    size_t end = at + k;
    bool wordGoesOn = end < line.size() && IsNameLetter(line[end]);
    if (k == name.size())
        return wordGoesOn ? 0 : 1;
    // Fewer letters than the first word's (or four) are no sign of the name.
    size_t firstWord = std::min(name.find(' '), name.size());
    if (k < std::min<size_t>(firstWord, 4) || wordGoesOn)
        return 0;
    return line.compare(end, 3, "...") == 0 ? 1 : -1;
}

// Every text of the room's shown planes that shows a name shows it whole, or
// cut with "..." at its end, on a line of its box: a name cut short, broken
// onto the next line or in a text that its box clips is a problem, and so
// is one that a picture drawn over it covers. Logs "name in text: LINE" for
// each line that shows a name, but for the texts already logged.
std::string NamesInTexts(const std::vector<std::string>& names, const std::vector<const kelText*>& logged) {
    std::string problems;
    kelRoom* room = CurrentRoom();
    if (!room)
        return problems;
    kelList& planes = room->Planes();
    for (int p = 0; p < planes.Count(); ++p) {
        auto* plane = planes.Get<kelPlane>(p);
        if (!plane || !plane->IsShown())
            continue;
        kelList& features = plane->Features();
        for (int j = 0; j < features.Count(); ++j) {
            auto* t = dynamic_cast<kelText*>(features.Get<kelFeature>(j));
            if (!t || !t->IsVisible() || !*t->GetText())
                continue;
            std::string text = t->GetText();
            bool showsName = false;
            int lines = 0;
            for (int pos = 0;;) {
                kelText::Line line = t->NextLine(pos);
                if (line.start >= static_cast<int>(text.size()))
                    break;
                ++lines;
                std::string shown = text.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.end - line.start));
                if (!shown.empty() && shown.back() == '\n')
                    shown.pop_back();
                bool lineShowsName = false;
                for (const std::string& name : names)
                    for (size_t at = 0; at < shown.size(); ++at) {
                        int showing = NameShowing(shown, at, name);
                        lineShowsName = lineShowsName || showing != 0;
                        if (showing < 0)
                            problems += " " + Quoted(name) + " shows as " + Quoted(shown) + ";";
                    }
                if (lineShowsName && std::find(logged.begin(), logged.end(), t) == logged.end())
                    ScriptLog(("name in text: " + shown).c_str());
                showsName = showsName || lineShowsName;
                pos = line.next;
            }
            if (!showsName)
                continue;
            // The last row of the last line is its spacing to a next one.
            int height = lines * t->GetLineHeight() - 1;
            if (t->GetWrappedWidth() > t->GetBoxWidth() || (lines > 1 && height > t->GetBoxHeight()))
                problems += " " + Quoted(text) + " is clipped by its box of " + std::to_string(t->GetBoxWidth()) + "x" +
                            std::to_string(t->GetBoxHeight()) + ";";
            scene::Rect ink = t->InkRect();
            for (int k = 0; k < features.Count(); ++k) {
                auto* view = dynamic_cast<kelView*>(features.Get<kelFeature>(k));
                if (!view || !view->IsVisible() || view->GetPriority() <= t->GetPriority() || dynamic_cast<Plaque*>(view))
                    continue;
                scene::Rect drawn = view->GetDrawnRect(), opaque = view->GetOpaqueRect();
                scene::Rect inked = opaque.IsEmpty() ? drawn
                                                     : scene::Rect{drawn.left + opaque.left, drawn.top + opaque.top,
                                                                   drawn.left + opaque.right, drawn.top + opaque.bottom};
                if (!inked.Intersect(ink).IsEmpty())
                    problems += " " + Quoted(text) + " is covered by picture " + std::to_string(view->GetView()) + ";";
            }
        }
    }
    return problems;
}

// names-fit: the name plates of the card table's seats and the seat boxes of
// an open Player Setup show each name whole, or cut with "..." at its end,
// within their texts' boxes; logs "name: TEXT" for each. Every other text of
// the room shows the seats' names whole or cut with "..." too.
ScriptStatus NamesFit(const std::vector<std::string>&, int, std::string* error) {
    std::string problems;
    std::vector<std::string> names;
    std::vector<const kelText*> logged;
    auto check = [&](const kelText* text, const std::string& name) {
        if (!text || text->IsHidden())
            return;
        ScriptLog(("name: " + std::string(text->GetText())).c_str());
        problems += NameProblem(text, name);
        logged.push_back(text);
    };
    if (BoardRoom* room = CurrentBoardRoom()) {
        for (kelList* list : {&room->Humans(), &room->Computers()})
            for (int i = 0; i < list->Count(); ++i) {
                auto* c = list->Get<BoardCharacter>(i);
                if (c && *c->GetName())
                    names.emplace_back(c->GetName());
                Plaque* plaque = c ? c->GetPlaque() : nullptr;
                if (plaque && plaque->IsVisible())
                    check(plaque->GetText(), c->GetName());
            }
    }
    if (MultiPlayerDialog* setup = CurrentPlayerSetup()) {
        for (int row = 0; row < setup->CountOccupied(); ++row) {
            char name[32] = "";
            setup->GetRowName(row, name, sizeof name);
            if (*name)
                names.emplace_back(name);
            MultiPlayerBox* box = setup->GetBox(row);
            check(box ? box->GetNameText() : nullptr, (row == 0 ? "Host: " : "") + std::string(name));
        }
    }
    if (logged.empty()) {
        *error = "no name plate nor seat box is shown";
        return ScriptStatus::Fail;
    }
    problems += NamesInTexts(names, logged);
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
