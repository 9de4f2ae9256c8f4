/*
 * Joins the bridge game to the network session in both directions. Calls from the game go through
 * one static adapter that looks the session up afresh each time and answers with defaults when
 * there is none. Moves coming from the session are copied out of the state record, checked against
 * the game's history and only then applied. InstallBridgeNetwork registers the glue's factory and
 * the adapter's source, which yields null until a glue exists.
 */
#include "games/bridge/BridgeTREL.h"

#include <cstdio>
#include <cstring>

#include "games/bridge/BridgeSetup.h"
#include "games/bridge/BridgeTable.h"
#include "network/Frame.h"
#include "network/SeatPictures.h"
#include "network/TREL.h"

namespace {

GameTREL* MakeBridgeTREL(TREL* session) { return new BridgeTREL(session); }

// The session of the glue, while both exist.
TREL* Session() {
    BridgeTREL* glue = CurrentBridgeTREL();
    return glue ? glue->Session() : nullptr;
}

// The bridge game's view of the running session. It holds nothing of its
// own, so a game that outlives the session finds the defaults.
class SessionForBridge : public BridgeNetSession {
public:
    int LocalPlayer() const override {
        TREL* s = Session();
        return s ? s->MyPlayerNumber() : 0;
    }
    int PlayerCount() const override {
        TREL* s = Session();
        // Without a session the machine counts as a single player, number 0 in LocalPlayer.
        return s ? s->PlayerCount() : 1;
    }
    bool IsPlaying(int player) const override {
        TREL* s = Session();
        return s && s->IsActivePlayer(player);
    }
    int ReplacementIndex() const override {
        TREL* s = Session();
        return s ? s->GetReplacementIndex() : -1;
    }
    void SetReplacementIndex(int index) override {
        if (TREL* s = Session())
            s->SetReplacementIndex(index);
    }
    // The state after the session's current one, from this machine.
    void FillHeader(uint8_t* record) override {
        if (TREL* s = Session())
            s->FillNextHeader(record);
    }
    void SendNewState(const uint8_t* record) override {
        if (TREL* s = Session())
            s->SendNewState(record);
    }
    void PlayerName(int player, char* out, int size) const override {
        TREL* s = Session();
        // A name too long for the buffer is cut and still terminated; without a session the result
        // is an empty string.
        if (out && size > 0)
            std::snprintf(out, size_t(size), "%s", s ? s->PlayerName(player) : "");
    }
    void Log(const char* text) override {
        if (TREL* s = Session())
            s->Log(text);
    }
    void OpenChatLog(int x, int y, int lines) override {
        if (TREL* s = Session())
            s->OpenChatLog(x, y, lines);
    }
    void SetChatBalloon(int player, int x, int y, int kind) override {
        if (TREL* s = Session())
            s->SetChatBalloon(player, x, y, kind);
    }
    void SendPicture(int picture) override {
        if (TREL* s = Session())
            s->SendPlayerPicture(picture);
    }
    // The class name is needed: an unqualified call would find this method again and recurse.
    void OpenSetupDialog() override { BridgeTREL::OpenSetupDialog(); }
    void CloseSetupDialog() override { BridgeTREL::CloseSetupDialog(); }
    void MarkLeft(int player) override { seats::MarkLeft(Session(), player); }
    int ConnectedCount() const override {
        TREL* s = Session();
        int n = 0;
        // The session is tested in the loop condition, so without one the count is 0, unlike
        // PlayerCount, which gives 1.
        for (int p = 0; s && p < TREL::kPlayers; ++p)
            if (s->IsActivePlayer(p))
                ++n;
        return n;
    }
    void SetPlayerName(int player, const char* name) override {
        if (TREL* s = Session())
            s->SetPlayerName(player, name);
    }
};

SessionForBridge g_sessionForBridge;

// The adapter is static, so the game must not delete what it gets here.
BridgeNetSession* SessionOfGlue() { return CurrentBridgeTREL() ? &g_sessionForBridge : nullptr; }

}  // namespace

BridgeMove BridgeGlueTraits::RecordMove(const uint8_t* record) {
    BridgeMove move;
    // The record must reach at least kBridgeMoveSize bytes past kBridgeStateMove; no length is
    // checked here.
    std::memcpy(move.bytes, record + kBridgeStateMove, kBridgeMoveSize);
    return move;
}

int BridgeGlueTraits::DescribeSeats(Game* game, SeatPicture* out, int max) {
    return seats::DescribeSeatsOf(game, out, max, [](const BridgePlayer* p) { return p->Character(); },
                                  [](const BridgePlayer* p) { return p->HandList(); });
}

bool BridgeGlueTraits::Apply(Game* game, const Move& move) {
    BridgeNetSession* net = game->NetSession();
    // Seats not taken by session players count as the computer's: two players leave 2. The 3 used
    // without a session matches a PlayerCount of 1.
    const int computerSeats = net ? 4 - net->PlayerCount() : 3;
    char why[96] = "";
    // The check comes before ApplyMove, so a refused move never gets that far. It leaves its
    // reason in why for both logs.
    if (!CheckReceivedBridgeMove(move, game->History(), game->Seated(), computerSeats, why)) {
        char line[128];
        std::snprintf(line, sizeof line, "refused move: %s", why);
        BridgeGame::Log(line);
        if (net) {
            std::snprintf(line, sizeof line, "BRIDGE: refused move: %s\n", why);
            net->Log(line);
        }
        // A move that can't be is dropped: the session gives up on a player
        // to act who sends nothing else.
        return false;
    }
    game->ApplyMove(move);
    return true;
}

void BridgeTREL::OpenSetupDialog() {
    // Opening needs a running glue, while closing works without one, so a dialog can still be
    // removed after the session ends.
    if (CurrentBridgeTREL())
        OpenBridgeSetupDialog();
}

void BridgeTREL::CloseSetupDialog() { CloseBridgeSetupDialog(); }

BridgeTREL* CurrentBridgeTREL() { return static_cast<BridgeTREL*>(BridgeTREL::Current()); }

void InstallBridgeNetwork() {
    // Both calls hand over functions, not objects, so this can run before any session exists.
    RegisterNetworkGame("Bridge", MakeBridgeTREL);
    SetBridgeNetSessionSource(SessionOfGlue);
}
