/*
 * Connects the current network session to the main loop, the shell and the table, and adds script
 * commands that inspect or drive that session. The small hook functions ask CurrentTREL again at
 * each call, so with no session they do nothing or return a neutral value. InstallNetwork fills
 * the hook tables with them and registers the commands. A command gets its words, with its own
 * name first, and a call count; one that returns Wait relies on being called again with a higher
 * count. A command that can't go on returns Fail, with the reason in *error.
 */
#include "network/Install.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "network/Frame.h"
#include "network/GameTREL.h"
#include "network/RoomTREL.h"
#include "network/SeatPictures.h"
#include "network/SessionTap.h"
#include "network/TREL.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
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

// ResetSession runs on the live object, so it has to come before the delete. A session pointer
// fetched earlier dangles afterwards, which is why the functions here fetch it anew instead of
// keeping it.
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

// The new room goes to the caller as a raw pointer and nothing here keeps it, so the caller is
// responsible for it from then on.
kelRoom* MakeWaitingRoom(int returnRoom) { return new RoomTREL(returnRoom); }

void Eject(const char* name) {
    if (TREL* session = CurrentTREL())
        session->EjectPlayer(name);
}

void SendChat(const char* text) {
    if (TREL* session = CurrentTREL())
        session->SendChatLine(text);
}

// Without a session the answer is an empty string, not null, so a caller can print it unchecked in
// that case.
const char* PlayerName(int player) {
    TREL* session = CurrentTREL();
    return session ? session->PlayerName(player) : "";
}

// Without a session the answer is -1, which matches no slot, since slots count from 0.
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

// net-state: the session's state number, the queue, the players and the
// reminders this machine answered to the log.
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
    // Slots are walked up to kPlayers and not up to PlayerCount, because the present players need
    // not fill the first slots. The printed number is the slot itself, so gaps stay visible.
    for (int p = 0; p < TREL::kPlayers; ++p) {
        if (!session->IsPlayerPresent(p))
            continue;
        std::snprintf(line, sizeof line, "network: slot %d \"%s\"%s%s", p, session->PlayerName(p),
                      session->HasLeft(p) ? " left" : "", session->IsPlayerJoining(p) ? " joining" : "");
        ScriptLog(line);
    }
    for (int p = 0; p < TREL::kPlayers; ++p) {
        // A player whose reminders were never answered is left out, so the closest spacing is
        // printed only where there was at least one answer.
        if (!session->AnswersTo(p))
            continue;
        std::snprintf(line, sizeof line,
                      "network: answered player %d's reminders %d times with %d records, at least %u ms apart", p,
                      session->AnswersTo(p), session->AnswerRecordsTo(p),
                      static_cast<unsigned>(session->ClosestAnswersMs(p)));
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
    // A wrong number of words gives -1, which the range check below refuses together with numbers
    // from kGameBlockCount up.
    int number = a.size() == 2 ? std::atoi(a[1].c_str()) : -1;
    if (!game || number < 0 || number >= kGameBlockCount) {
        *error = "expects a game number";
        return ScriptStatus::Fail;
    }
    const uint8_t* block = game->Record().Block(number);
    std::string line = "player block " + std::to_string(number) + ":";
    // Four characters hold one byte's output exactly: a space, two hexadecimal digits and the
    // terminating zero.
    char hex[4];
    for (int i = 0; i < 64; ++i) {
        std::snprintf(hex, sizeof hex, " %02x", block[i]);
        line += hex;
    }
    ScriptLog(line.c_str());
    return ScriptStatus::Done;
}

// net-forge [other|own|now] new|prev STEP FIELD...: sends the others a state
// record of this machine's own game (its current snapshot) numbered STEP past
// its current state, with each FIELD written into it: OFFSET=VALUE a 16-bit
// little-endian VALUE at byte OFFSET, OFFSET:VALUE one byte (OFFSET 12 and
// up, the game's part). "other" (the default) sends once another machine is
// to act, "own" once this machine is and its game waits for the move (before
// the move is made), "now" at once: a hostile peer with this seat's own
// credentials.
ScriptStatus CmdNetForge(const Args& a, int calls, std::string* error) {
    // The limit counts calls of this command, not milliseconds, so how long it lasts depends on
    // how often the script runner calls.
    constexpr int kWaitPasses = 36000;
    TREL* session = CurrentTREL();
    GameTREL* glue = session ? session->GetGameTREL() : nullptr;
    // k is the index of the first word not yet read. The optional timing word moves it on by one,
    // after which a[k] is new or prev, a[k + 1] the step, and the fields start at k + 2.
    size_t k = 1;
    std::string when = "other";
    if (a.size() > k && (a[k] == "other" || a[k] == "own" || a[k] == "now"))
        when = a[k++];
    if (a.size() < k + 2 || (a[k] != "new" && a[k] != "prev")) {
        *error = "expects [other|own|now], new or prev, a step and OFFSET=VALUE or OFFSET:VALUE fields";
        return ScriptStatus::Fail;
    }
    // With no session or no game this is false, and it guards the two tests below, so glue and
    // session aren't touched while null. All three timings need it, so past the wait both pointers
    // are valid.
    const bool ready = glue && glue->HasGame();
    bool waiting = ready && glue->IsReadyForMessages();
    bool mine = ready && glue->GetActingPlayer() == session->MyPlayerNumber();
    // An example: the game waits for messages and the acting player is this one. Then "own" goes,
    // "other" keeps waiting for the turn to pass, and "now" would have gone without looking at the
    // turn.
    bool go = when == "now" ? ready : when == "own" ? waiting && mine : waiting && !mine;
    if (!go) {
        if (calls < kWaitPasses)
            return ScriptStatus::Wait;
        *error = when == "own" ? "this machine was never to act" : "this machine never waited for another's move";
        return ScriptStatus::Fail;
    }
    // This one size bounds the field offsets below and is also the length sent, so a field can't
    // be written past the end of what goes out.
    int size = glue->StateSize();
    uint8_t* record = glue->AllocState();
    if (!record) {
        *error = "no memory";
        return ScriptStatus::Fail;
    }
    // The snapshot has to be filled in before the number and the fields, or it would overwrite
    // them.
    session->FillStateRecord(record);
    // The sum is unsigned, so a negative step wraps to the right number: at state 40 a step of 1
    // gives 41, and -1 becomes 4294967295 and gives 39.
    uint32_t number = static_cast<uint32_t>(session->StateNumber()) + static_cast<uint32_t>(std::atoi(a[k + 1].c_str()));
    // The number goes into the first four bytes, lowest byte first, whatever the machine's own
    // byte order: 258 is written as 02 01 00 00.
    for (int i = 0; i < 4; ++i)
        record[i] = static_cast<uint8_t>(number >> (8 * i));
    for (size_t i = k + 2; i < a.size(); ++i) {
        // The first '=' or ':' splits the field and also sets its width. A field with neither gets
        // offset -1 and is refused just below.
        size_t mark = a[i].find_first_of("=:");
        bool wide = mark != std::string::npos && a[i][mark] == '=';
        int offset = mark == std::string::npos ? -1 : std::atoi(a[i].substr(0, mark).c_str());
        // Offsets under 12 are kept out, so a field can't change the number written above. At the
        // end a wide field needs two bytes: with a size of 100 the last offset is 98 for '=' and
        // 99 for ':'.
        if (offset < 12 || offset + (wide ? 2 : 1) > size) {
            // Once AllocState has succeeded, each way out has to give the record back with
            // FreeState, this early one included.
            glue->FreeState(record);
            *error = "a field outside the game's part of the record: " + a[i];
            return ScriptStatus::Fail;
        }
        int value = std::atoi(a[i].substr(mark + 1).c_str());
        // 20=258 puts 2 at byte 20 and 1 at byte 21, while 20:258 keeps only the low byte, 2.
        record[offset] = static_cast<uint8_t>(value & 0xFF);
        if (wide)
            record[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    }
    session->SendRaw(a[k] == "new" ? net::SM_NEWSTATE : net::SM_PREVSTATE, record, size);
    glue->FreeState(record);
    char line[96];
    std::snprintf(line, sizeof line, "network: forged state %lu sent", static_cast<unsigned long>(number));
    ScriptLog(line);
    return ScriptStatus::Done;
}

// net-remind PLAYER STATENUM [COUNT [SECONDS]]: sends the others COUNT
// reminders (SM_WAITINGFORYOURMOVE, one by default) naming PLAYER and
// STATENUM, spread evenly over SECONDS (at once without); a STATENUM with a
// sign counts from this machine's current state when each is sent.
ScriptStatus CmdNetRemind(const Args& a, int calls, std::string* error) {
    // The start time and the number sent must outlive a call, as the reminders are spread over
    // many. They are shared by all uses of the command, so the first call, with count 0, has to
    // reset them.
    static uint32_t startMs = 0;
    static int sent = 0;
    TREL* session = CurrentTREL();
    if (!session || a.size() < 3 || a.size() > 5) {
        *error = session ? "expects a player, a state number, a count and seconds" : "no network session";
        return ScriptStatus::Fail;
    }
    int count = a.size() > 3 ? std::atoi(a[3].c_str()) : 1;
    long seconds = a.size() > 4 ? std::atol(a[4].c_str()) : 0;
    if (count < 1 || seconds < 0) {
        *error = "expects a count of 1 or more and seconds of 0 or more";
        return ScriptStatus::Fail;
    }
    if (calls == 0) {
        startMs = scene::TimeMs();
        sent = 0;
    }
    uint32_t elapsed = scene::TimeMs() - startMs;
    // The added 1 makes the first reminder due at once. With 10 reminders over 5 seconds, after
    // 1200 ms it is 10 * 1200 / 5000 = 2, plus 1, so 3 are due. The product is taken in 64 bits so
    // that a large count doesn't overflow it.
    long due = seconds == 0 || elapsed >= static_cast<uint32_t>(seconds) * 1000u
                   ? count
                   : static_cast<long>(static_cast<unsigned long long>(count) * elapsed / (seconds * 1000ull)) + 1;
    long state = std::atol(a[2].c_str());
    // At state 40, "+1" names 41 and "-2" names 38, while a plain "7" names 7. It is worked out
    // again at each call, so a spread series follows the game as it moves on.
    if (a[2][0] == '+' || a[2][0] == '-')
        state += session->StateNumber();
    // This catches up: if calls came late, the reminders that fell due meanwhile go out together
    // in this pass.
    for (; sent < due && sent < count; ++sent) {
        session->ClearParameters();
        session->AddIntParameter("PLAYERNUM", std::atoi(a[1].c_str()));
        session->AddIntParameter("STATENUM", static_cast<int>(state));
        session->SendParameters(net::SM_WAITINGFORYOURMOVE);
    }
    if (sent < count)
        return ScriptStatus::Wait;
    char line[96];
    if (count == 1)
        std::snprintf(line, sizeof line, "network: forged reminder sent (state %ld)", state);
    else
        std::snprintf(line, sizeof line, "network: %d forged reminders sent", count);
    ScriptLog(line);
    return ScriptStatus::Done;
}

// net-flood COUNT TEXT: sends TEXT as COUNT chat lines at once.
ScriptStatus CmdNetFlood(const Args& a, int, std::string* error) {
    TREL* session = CurrentTREL();
    // Too few words give a count of 0, which the check below refuses along with zero and negative
    // counts.
    int count = a.size() >= 3 ? std::atoi(a[1].c_str()) : 0;
    if (!session || count <= 0) {
        *error = session ? "expects a count and a text" : "no network session";
        return ScriptStatus::Fail;
    }
    std::string text;
    // The words are joined again with single spaces, starting after the count: "net-flood 5 hello
    // there" sends "hello there" five times.
    for (size_t i = 2; i < a.size(); ++i)
        text += (i > 2 ? " " : "") + a[i];
    for (int i = 0; i < count; ++i)
        session->SendChatLine(text.c_str());
    char line[64];
    std::snprintf(line, sizeof line, "network: %d chat lines sent", count);
    ScriptLog(line);
    return ScriptStatus::Done;
}

// memory-peak: the program's peak resident memory (VmHWM) to the log.
ScriptStatus CmdMemoryPeak(const Args&, int, std::string* error) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    long peak = -1;
    char text[256];
    // The loop ends at the first VmHWM line, at the end of the file, or at once when the file
    // couldn't be opened. In the last two cases peak stays -1 and the command fails. atol skips
    // the blanks before the number.
    while (f && peak < 0 && std::fgets(text, sizeof text, f))
        if (std::strncmp(text, "VmHWM:", 6) == 0)
            peak = std::atol(text + 6);
    if (f)
        std::fclose(f);
    if (peak < 0) {
        *error = "no VmHWM in /proc/self/status";
        return ScriptStatus::Fail;
    }
    std::snprintf(text, sizeof text, "memory: peak %ld kB", peak);
    ScriptLog(text);
    return ScriptStatus::Done;
}

// net-chat TEXT: sends TEXT as this player's chat line, as the chat log
// sends a typed one.
ScriptStatus CmdNetChat(const Args& a, int, std::string* error) {
    TREL* session = CurrentTREL();
    if (!session || a.size() < 2) {
        *error = session ? "expects a text" : "no network session";
        return ScriptStatus::Fail;
    }
    std::string text;
    for (size_t i = 1; i < a.size(); ++i)
        text += (i > 1 ? " " : "") + a[i];
    session->SendChatLine(text.c_str());
    return ScriptStatus::Done;
}

// net-hands: where this machine draws each seat's player and hand to the
// log; fails unless every hand lies beside its own player.
ScriptStatus CmdNetHands(const Args&, int, std::string* error) {
    TREL* session = CurrentTREL();
    GameTREL* glue = session ? session->GetGameTREL() : nullptr;
    SeatPicture seatsDrawn[4];
    // Without a glue the count is 0, so a missing session, a missing game and a game that
    // describes no seats all end in the same error.
    int n = glue ? glue->DescribeSeats(seatsDrawn, 4) : 0;
    if (n == 0) {
        *error = "no network game that tells where its seats are drawn";
        return ScriptStatus::Fail;
    }
    char line[160];
    for (int i = 0; i < n; ++i) {
        const SeatPicture& s = seatsDrawn[i];
        // Each side is taken from the middle of the rectangle, for the player and for the hand. A
        // seat with no cards shows '-', as it has no hand to place.
        std::snprintf(line, sizeof line, "network: seat %d player %c, %d cards %c", s.seat,
                      seats::TableSide((s.playerLeft + s.playerRight) / 2, (s.playerTop + s.playerBottom) / 2),
                      s.cards, s.cards ? seats::TableSide((s.handLeft + s.handRight) / 2, (s.handTop + s.handBottom) / 2) : '-');
        ScriptLog(line);
    }
    // The check comes after the loop, so a failing run has already logged where each seat was
    // drawn.
    if (!seats::HandsBesideTheirPlayers(seatsDrawn, n, error))
        return ScriptStatus::Fail;
    ScriptLog("network: every hand beside its player");
    return ScriptStatus::Done;
}

}  // namespace

// The session hooks are filled in a local and handed over as a whole, so a new one must be set
// before SetNetworkSessionHooks. The shell's and the table's hooks are references, written in
// place.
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
    RegisterScriptCommand("net-forge", CmdNetForge);
    RegisterScriptCommand("net-hands", CmdNetHands);
    RegisterScriptCommand("net-chat", CmdNetChat);
    RegisterScriptCommand("net-remind", CmdNetRemind);
    InstallWithheldMoves();
    // This registers net-split, whose code is in its own file.
    InstallHostileMoves();
    RegisterScriptCommand("net-flood", CmdNetFlood);
    RegisterScriptCommand("memory-peak", CmdMemoryPeak);
}
