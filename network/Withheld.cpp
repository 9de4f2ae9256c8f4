// The harness's net-withhold: this machine plays a program that holds its
// moves back and sends each one only once, as the answer to one machine's
// reminder, at a moment when another machine's latest reminder names
// another player (or there was none): a move the first machine asked for and
// the others did not. While a move is held it sends no reminders (they
// would show the others that it has moved).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "network/Frame.h"
#include "network/GameTREL.h"
#include "network/Message.h"
#include "network/SessionTap.h"
#include "network/TREL.h"
#include "platform/Script.h"

namespace {

constexpr int kRecordHeader = 12;

struct Reminder {
    bool seen = false;
    int player = -1;
    int32_t state = -1;
};

struct Withheld {
    int toHold = 0;
    std::vector<uint8_t> held;
    int32_t heldNumber = -1;
    // Moves sent once already: this machine never sends them again.
    std::vector<int32_t> released;
    bool releasing = false;
    Reminder latest[TREL::kPlayers];
};

Withheld g_withheld;

int32_t NumberOf(const uint8_t* record) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(record[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

bool WasReleased(int32_t number) {
    for (int32_t n : g_withheld.released)
        if (n == number)
            return true;
    return false;
}

bool Asks(const Reminder& r, int me, int32_t state) { return r.seen && r.player == me && r.state == state; }

// The held move goes out: as the answer to the asker's reminder, or, when
// every other machine asked for it already (no moment to split them), as
// usual.
void Release(TREL* session, int asker, int other) {
    Withheld& w = g_withheld;
    w.releasing = true;
    session->SendRaw(asker >= 0 ? net::SM_PREVSTATE : net::SM_NEWSTATE, w.held.data(), static_cast<int>(w.held.size()));
    w.releasing = false;
    char line[160];
    if (asker >= 0) {
        w.released.push_back(w.heldNumber);
        std::snprintf(line, sizeof line,
                      "network: move %ld sent only as the answer to player %d's reminder (player %d's names player %d)",
                      static_cast<long>(w.heldNumber), asker, other,
                      w.latest[other].seen ? w.latest[other].player : -1);
    } else {
        ++w.toHold;
        std::snprintf(line, sizeof line, "network: move %ld sent as usual: every machine asked for it",
                      static_cast<long>(w.heldNumber));
    }
    ScriptLog(line);
    w.heldNumber = -1;
    w.held.clear();
}

// Sends the held move once one machine's latest reminder asks for it and
// another's does not.
void ReleaseWhenSplit(TREL* session) {
    Withheld& w = g_withheld;
    if (w.heldNumber < 0)
        return;
    int me = session->MyPlayerNumber(), asker = -1, other = -1, others = 0;
    for (int p = 0; p < TREL::kPlayers; ++p) {
        if (p == me || !session->IsActivePlayer(p))
            continue;
        ++others;
        if (Asks(w.latest[p], me, w.heldNumber - 1))
            asker = asker < 0 ? p : asker;
        else
            other = other < 0 ? p : other;
    }
    if (asker >= 0 && other >= 0)
        Release(session, asker, other);
    else if (others > 0 && other < 0)
        Release(session, -1, -1);
}

bool Sending(int type, const uint8_t* payload, int length) {
    Withheld& w = g_withheld;
    if (w.releasing)
        return true;
    // No reminder of its own tells the others that it has moved.
    if (type == net::SM_WAITINGFORYOURMOVE)
        return w.heldNumber < 0;
    if ((type != net::SM_NEWSTATE && type != net::SM_PREVSTATE) || length < kRecordHeader)
        return true;
    int32_t number = NumberOf(payload);
    if (type == net::SM_PREVSTATE)
        return number != w.heldNumber && !WasReleased(number);
    TREL* session = CurrentTREL();
    GameTREL* glue = session ? session->GetGameTREL() : nullptr;
    if (w.toHold <= 0 || w.heldNumber >= 0 || !glue || glue->InSharedTurn())
        return true;
    w.held.assign(payload, payload + length);
    w.heldNumber = number;
    --w.toHold;
    char line[64];
    std::snprintf(line, sizeof line, "network: move %ld held back", static_cast<long>(number));
    ScriptLog(line);
    ReleaseWhenSplit(session);
    return false;
}

void Handling(const Message& message) {
    TREL* session = CurrentTREL();
    int sender = message.Sender();
    if (!session || message.Type() != net::SM_WAITINGFORYOURMOVE || sender < 0 || sender >= TREL::kPlayers)
        return;
    Reminder& r = g_withheld.latest[sender];
    r.seen = true;
    r.player = net::ParameterInt(message.Payload(), message.Length(), "PLAYERNUM");
    r.state = net::ParameterInt(message.Payload(), message.Length(), "STATENUM");
    ReleaseWhenSplit(session);
}

// net-withhold COUNT: this machine's moves outside shared turns are held
// back until COUNT of them have been sent only as said above (a move every
// other machine asked for before such a moment goes as usual); waits until
// then.
ScriptStatus CmdNetWithhold(const std::vector<std::string>& a, int calls, std::string* error) {
    constexpr int kWaitPasses = 360000;
    Withheld& w = g_withheld;
    if (calls == 0) {
        int count = a.size() == 2 ? std::atoi(a[1].c_str()) : 0;
        if (!CurrentTREL() || count <= 0) {
            *error = CurrentTREL() ? "expects a count of moves" : "no network session";
            return ScriptStatus::Fail;
        }
        w.toHold = count;
        SessionTap tap;
        tap.sending = Sending;
        tap.handling = Handling;
        SetSessionTap(tap);
        return ScriptStatus::Wait;
    }
    if (w.toHold == 0 && w.heldNumber < 0)
        return ScriptStatus::Done;
    if (calls < kWaitPasses)
        return ScriptStatus::Wait;
    *error = "the held moves were not all asked for";
    return ScriptStatus::Fail;
}

}  // namespace

void InstallWithheldMoves() { RegisterScriptCommand("net-withhold", CmdNetWithhold); }
