#pragma once
// The network glue of Pinochle: what the session asks of the pinochle game,
// answered by the current PinochleGame (the 884-byte record, its moves, who
// acts, the players who leave and who are ready).
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleRecord.h"
#include "network/SeatGlue.h"

struct PinochleGlueTraits : seats::GameCalls<pinochle::PinochleGame> {
    using Game = pinochle::PinochleGame;
    using Move = pinochle::PinochleMove;
    static constexpr int kRecordSize = pinochle::kRecordSize;
    static constexpr int kRecordReplacement = pinochle::kRecordReplacement;
    static constexpr int kRecordSeats = pinochle::kRecordSeats;
    static constexpr int kSeatBlockSize = pinochle::kSeatBlockSize;
    static Game* Current() { return pinochle::CurrentPinochleGame(); }
    static Move RecordMove(const uint8_t* record) { return pinochle::RecordMove(record); }
    static bool RecordsEqual(const uint8_t* a, const uint8_t* b) { return pinochle::RecordsEqual(a, b); }
    static void Describe(Game* game, const Move& move, char* text, int size) {
        pinochle::DescribeMove(move, game->State(), game->View().CharacterName(game->State().seatToAct), text, size);
    }
    static bool Apply(Game* game, const Move& move) {
        if (!game->AcceptsMove(move))
            return false;
        game->ApplyMove(move);
        return true;
    }
    static int SharedTurn(Game* game) { return game->PlayAgainFlag(); }
    static int ReadyForMessages(Game* game) { return game->IsReady(); }
    static void TakeState(Game* game, const uint8_t* record) { game->RestoreState(record); }
};

class PinochleTREL : public SeatGlue<PinochleGlueTraits> {
public:
    using SeatGlue::SeatGlue;
};

// The current Pinochle glue, null outside network games.
PinochleTREL* CurrentPinochleTREL();

// Pinochle joins the waiting room's games.
void InstallPinochleNetwork();
