// The harness's net-split: this machine plays a program that makes the
// others lose its moves at different moments. It holds each move back, asks
// another player (the helper) for its version many times, so that every
// machine but the helper's has those answers to handle first, then fills its
// own share of the others' queues with old states and sends the move once,
// a moment later; it never answers a reminder.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "network/Frame.h"
#include "network/GameTREL.h"
#include "network/SessionTap.h"
#include "network/TREL.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"

namespace {

constexpr int kVersionRequests = 60;
// Long enough for the helper to have handled the requests.
constexpr uint32_t kAnswerWaitMs = kVersionRequests * 100 + 500;

struct Split {
    int helper = -1;
    int junk = 0;
    uint32_t waitMs = 0;
    int left = 0;
    std::vector<uint8_t> held;
    int step = 0;   // 0 nothing held, 1 reminded, 2 junk sent
    uint32_t sinceMs = 0;
    bool sending = false;
    bool next = false;   // the junk is other states numbered as the move
};

Split g_split;

void Send(TREL* session, int type, const uint8_t* payload, int length) {
    g_split.sending = true;
    session->SendRaw(type, payload, length);
    g_split.sending = false;
}

bool Sending(int type, const uint8_t* payload, int length) {
    Split& s = g_split;
    if (s.sending)
        return true;
    // It answers nobody, and tells nobody that it has moved.
    if (type == net::SM_PREVSTATE || (type == net::SM_WAITINGFORYOURMOVE && s.step > 0))
        return false;
    TREL* session = CurrentTREL();
    GameTREL* glue = session ? session->GetGameTREL() : nullptr;
    if (type != net::SM_NEWSTATE || s.left <= 0 || s.step > 0 || !glue || glue->InSharedTurn() || length < 12)
        return true;
    s.held.assign(payload, payload + length);
    s.sending = true;
    for (int i = 0; i < kVersionRequests; ++i) {
        session->ClearParameters();
        session->AddIntParameter("PLAYERNUM", s.helper);
        session->SendParameters(net::MSG_VERSION_REQUEST);
    }
    s.sending = false;
    s.step = 1;
    s.sinceMs = scene::TimeMs();
    return false;
}

// The last byte of the record whose change makes it another state.
int SnapshotSpot(GameTREL* glue, const std::vector<uint8_t>& record) {
    std::vector<uint8_t> other = record;
    for (int i = static_cast<int>(record.size()) - 1; i >= 12; --i) {
        other[i] = static_cast<uint8_t>(record[i] + 1);
        if (!glue->EqualStates(record.data(), other.data()))
            return i;
        other[i] = record[i];
    }
    return -1;
}

void Advance(TREL* session) {
    Split& s = g_split;
    GameTREL* glue = session->GetGameTREL();
    uint32_t now = scene::TimeMs();
    if (s.step == 1 && now - s.sinceMs >= kAnswerWaitMs && glue) {
        std::vector<uint8_t> old = s.held;
        int spot = s.next ? SnapshotSpot(glue, old) : -1;
        if (!s.next)
            for (int i = 0; i < 4; ++i)
                old[i] = 0;
        for (int i = 0; i < s.junk; ++i) {
            if (spot >= 0)
                old[spot] = static_cast<uint8_t>(s.held[spot] + 1 + i % 255);
            Send(session, net::SM_NEWSTATE, old.data(), static_cast<int>(old.size()));
        }
        s.step = 2;
        s.sinceMs = now;
    } else if (s.step == 2 && now - s.sinceMs >= s.waitMs) {
        Send(session, net::SM_NEWSTATE, s.held.data(), static_cast<int>(s.held.size()));
        char line[96];
        std::snprintf(line, sizeof line, "network: move %ld sent after %d %s", static_cast<long>(net::StateRecordNumber(s.held.data())),
                      s.junk, s.next ? "other states of its number" : "old states");
        ScriptLog(line);
        s.step = 0;
        --s.left;
    }
}

// net-split HELPER JUNK MS COUNT [next]: the next COUNT moves outside shared
// turns go as said above (JUNK old states, the move MS later; with "next",
// JUNK different states numbered as the move); waits until they went, and
// keeps not answering.
ScriptStatus CmdNetSplit(const std::vector<std::string>& a, int calls, std::string* error) {
    constexpr int kWaitPasses = 3600000;
    Split& s = g_split;
    TREL* session = CurrentTREL();
    if (calls == 0) {
        bool next = a.size() == 6 && a[5] == "next";
        if (!session || (a.size() != 5 && !next) || std::atoi(a[4].c_str()) <= 0) {
            *error = session ? "expects a helper, a count of old states, milliseconds and a count of moves"
                             : "no network session";
            return ScriptStatus::Fail;
        }
        s.helper = std::atoi(a[1].c_str());
        s.junk = std::atoi(a[2].c_str());
        s.waitMs = static_cast<uint32_t>(std::atoi(a[3].c_str()));
        s.left = std::atoi(a[4].c_str());
        s.next = next;
        s.step = 0;
        SessionTap tap;
        tap.sending = Sending;
        SetSessionTap(tap);
        return ScriptStatus::Wait;
    }
    if (session)
        Advance(session);
    if (s.left == 0)
        return ScriptStatus::Done;
    if (calls < kWaitPasses)
        return ScriptStatus::Wait;
    *error = "the moves were not all made";
    return ScriptStatus::Fail;
}

}  // namespace

void InstallHostileMoves() { RegisterScriptCommand("net-split", CmdNetSplit); }
