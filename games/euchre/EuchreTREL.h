#pragma once
// The network glue of Euchre: what the session asks of the Euchre game,
// answered by the current Euchre_Game (the 164-byte record, its moves, who
// acts, the players who leave).
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreRecord.h"
#include "network/SeatGlue.h"

struct EuchreGlueTraits : seats::GameCalls<Euchre_Game> {
    using Game = Euchre_Game;
    using Move = euchre::EuchreMove;
    static constexpr int kRecordSize = euchre::kRecordSize;
    static constexpr int kRecordReplacement = euchre::kRecordReplacement;
    // The record has no seat blocks.
    static constexpr int kRecordSeats = 0;
    static constexpr int kSeatBlockSize = 0;
    static Game* Current() { return CurrentEuchreGame(); }
    static Move RecordMove(const uint8_t* record) { return euchre::RecordMove(record); }
    static bool RecordsEqual(const uint8_t* a, const uint8_t* b) {
        Game* game = Current();
        return game && game->CompareNetState(a, b);
    }
    static void Describe(Game*, const Move& move, char* text, int size) { euchre::DescribeMove(move, text, size); }
    static bool Apply(Game* game, const Move& move) {
        if (!game->AcceptsMove(move))
            return false;
        return game->ApplyMove(move);
    }
    static int SharedTurn(Game* game) { return game->SharedTurn(); }
};

class EuchreTREL : public SeatGlue<EuchreGlueTraits> {
public:
    using SeatGlue::SeatGlue;
};

// The current Euchre glue, null outside network games.
EuchreTREL* CurrentEuchreTREL();

// Euchre joins the waiting room's games.
void InstallEuchreNetwork();
