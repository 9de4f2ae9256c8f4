#pragma once
// The network glue of bridge: what the session asks of the bridge game,
// answered by the current BridgeGame (the 160-byte record, its moves, who
// acts, the players who leave), and the session's services the bridge game
// uses through BridgeNetSession.
#include "games/bridge/BridgeGame.h"
#include "games/bridge/BridgeMoves.h"
#include "network/SeatGlue.h"

struct BridgeGlueTraits {
    using Game = BridgeGame;
    using Move = BridgeMove;
    static constexpr int kRecordSize = kBridgeStateSize;
    static constexpr int kRecordReplacement = 12;
    static constexpr int kRecordSeats = kBridgeStateSnapshot + 7;
    static constexpr int kSeatBlockSize = kBridgePlayerBlock;
    static Game* Current() { return CurrentBridgeGame(); }
    static Move RecordMove(const uint8_t* record);
    static bool RecordsEqual(const uint8_t* a, const uint8_t* b) { return CompareBridgeSnapshots(a, b) != 0; }
    static void Describe(Game* game, const Move& move, char* text, int size) { game->DescribeMove(move, text, size); }
    // A received move is carried out only when it fits the game here; one
    // that doesn't is dropped.
    static bool Apply(Game* game, const Move& move);
    static int SharedTurn(Game*) { return 0; }
    // Where this machine draws each seat's player and hand.
    static int DescribeSeats(Game* game, SeatPicture* out, int max);
    static int ReadyForMessages(Game* game) { return game->ReadyForMessages() ? 1 : 0; }
    // Bridge does not take another machine's game over: a watching machine
    // ends its own.
    static void TakeState(Game* game, const uint8_t*) { game->AbandonNetworkGame(); }
    static bool PlayerReady(Game*, int) { return false; }
    static void PlayerPicture(Game* game, int player, int picture) { game->SetPlayerPicture(player, picture); }
    // Nothing of a record is read when the game is given up.
    static bool AcceptsRecord(Game*, const uint8_t*) { return true; }
};

class BridgeTREL : public SeatGlue<BridgeGlueTraits> {
public:
    using SeatGlue::SeatGlue;
    static void OpenSetupDialog();
    static void CloseSetupDialog();
};

// The current bridge glue, null outside network games.
BridgeTREL* CurrentBridgeTREL();

// Bridge joins the waiting room's games.
void InstallBridgeNetwork();
