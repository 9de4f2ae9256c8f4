#include "network/Install.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "network/GameTREL.h"
#include "network/RoomTREL.h"
#include "network/TREL.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "shell/ShellHooks.h"
#include "table/Chat.h"
#include "table/TableHooks.h"

namespace {

bool SessionExists() { return CurrentTREL() != nullptr; }

void SessionUpdate() {
    if (TREL* session = CurrentTREL())
        session->Update();
}

void EndSession() {
    if (TREL* session = CurrentTREL()) {
        session->ResetSession();
        delete session;
    }
}

void ChatMenu(uint32_t command) {
    if (TREL* session = CurrentTREL())
        session->ChatMenuCommand(command);
}

void Remark(int number) {
    if (TREL* session = CurrentTREL())
        session->SendRemark(number);
}

kelRoom* MakeWaitingRoom(int returnRoom) { return new RoomTREL(returnRoom); }

void Eject(const char* name) {
    if (TREL* session = CurrentTREL())
        session->EjectPlayer(name);
}

void SendChat(const char* text) {
    if (TREL* session = CurrentTREL())
        session->SendChatLine(text);
}

const char* PlayerName(int player) {
    TREL* session = CurrentTREL();
    return session ? session->PlayerName(player) : "";
}

int LocalPlayer() {
    TREL* session = CurrentTREL();
    return session ? session->MyPlayerNumber() : -1;
}

ChatBalloon* Balloon(int player) {
    TREL* session = CurrentTREL();
    return session ? session->GetChatBalloon(player) : nullptr;
}

void FeatureGone(const void* feature) {
    if (TREL* session = CurrentTREL())
        session->ChatFeatureGone(feature);
}

// ---- scenario commands -----------------------------------------------------------------

using Args = std::vector<std::string>;

// net-state: the session's state number, the queue and the players to the
// log.
ScriptStatus CmdNetState(const Args&, int, std::string* error) {
    TREL* session = CurrentTREL();
    if (!session) {
        *error = "no network session";
        return ScriptStatus::Fail;
    }
    char line[256];
    std::snprintf(line, sizeof line, "network: player %d of %d, state %ld, %d future states%s", session->MyPlayerNumber(),
                  session->PlayerCount(), static_cast<long>(session->StateNumber()), session->FutureStateCount(),
                  session->IsJoining() ? ", watching" : "");
    ScriptLog(line);
    for (int p = 0; p < TREL::kPlayers; ++p) {
        if (!session->IsPlayerPresent(p))
            continue;
        std::snprintf(line, sizeof line, "network: slot %d \"%s\"%s%s", p, session->PlayerName(p),
                      session->HasLeft(p) ? " left" : "", session->IsPlayerJoining(p) ? " joining" : "");
        ScriptLog(line);
    }
    return ScriptStatus::Done;
}

// chat-log: the chat log's lines to the log.
ScriptStatus CmdChatLog(const Args&, int, std::string* error) {
    ChatLog* log = CurrentChatLog();
    if (!log) {
        *error = "no chat log";
        return ScriptStatus::Fail;
    }
    for (int i = 0; i < chat::kLines; ++i)
        if (*log->LineText(i)) {
            std::string line = std::string("chat log ") + std::to_string(i) + ": " + log->LineText(i);
            ScriptLog(line.c_str());
        }
    return ScriptStatus::Done;
}

// player-block GAME: the first 64 bytes (the settings and statistics) of the
// signed-in player's block of a game to the log, in hexadecimal.
ScriptStatus CmdPlayerBlock(const Args& a, int, std::string* error) {
    Game* game = TheGame();
    int number = a.size() == 2 ? std::atoi(a[1].c_str()) : -1;
    if (!game || number < 0 || number >= kGameBlockCount) {
        *error = "expects a game number";
        return ScriptStatus::Fail;
    }
    const uint8_t* block = game->Record().Block(number);
    std::string line = "player block " + std::to_string(number) + ":";
    char hex[4];
    for (int i = 0; i < 64; ++i) {
        std::snprintf(hex, sizeof hex, " %02x", block[i]);
        line += hex;
    }
    ScriptLog(line.c_str());
    return ScriptStatus::Done;
}

}  // namespace

void InstallNetwork() {
    NetworkSessionHooks hooks;
    hooks.exists = SessionExists;
    hooks.update = SessionUpdate;
    hooks.validating = TRELValidating;
    SetNetworkSessionHooks(hooks);
    ShellHooks& shell = Hooks();
    shell.endNetworkSession = EndSession;
    shell.chatMenuCommand = ChatMenu;
    shell.networkRemark = Remark;
    shell.makeNetworkRoom = MakeWaitingRoom;
    TableHooks& table = TableServices();
    table.ejectPlayer = Eject;
    table.sendChatLine = SendChat;
    table.networkPlayerName = PlayerName;
    table.localNetworkPlayer = LocalPlayer;
    table.chatBalloon = Balloon;
    table.chatFeatureGone = FeatureGone;
    RegisterScriptCommand("net-state", CmdNetState);
    RegisterScriptCommand("chat-log", CmdChatLog);
    RegisterScriptCommand("player-block", CmdPlayerBlock);
}
