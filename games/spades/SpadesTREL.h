#pragma once
// The network glue of Spades: what the session asks of the Spades game,
// answered by the current SpadesGame (the 196-byte record, its moves, who
// acts, the players who leave and who are ready).
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesRecord.h"
#include "network/SeatGlue.h"

struct SpadesGlueTraits : seats::GameCalls<SpadesGame> {
    using Game = SpadesGame;
    using Move = spades::SpadesMove;
    static constexpr int kRecordSize = spades::kRecordSize;
    static constexpr int kRecordReplacement = spades::kRecordReplacement;
    static constexpr int kRecordSeats = spades::kRecordSeats;
    static constexpr int kSeatBlockSize = spades::kSeatBlockSize;
    static Game* Current() { return CurrentSpadesGame(); }
    static Move RecordMove(const uint8_t* record) { return spades::RecordMove(record); }
    static bool RecordsEqual(const uint8_t* a, const uint8_t* b) { return spades::RecordsEqual(a, b); }
    static void Describe(Game* game, const Move& move, char* text, int size) {
        spades::DescribeMove(move, game->State(), text, size);
    }
    static bool Apply(Game* game, const Move& move) {
        if (move.type == spades::MOVE_SEED && !seats::SeatingKeepsPlayers(move.data))
            return false;
        if (!game->AcceptsMove(move))
            return false;
        game->ApplyMove(move);
        return true;
    }
    // Where this machine draws each seat's player and hand.
    static int DescribeSeats(Game* game, SeatPicture* out, int max);
    static int SharedTurn(Game* game) { return game->WaitingForPlayAgain(); }
};

class SpadesTREL : public SeatGlue<SpadesGlueTraits> {
public:
    using SeatGlue::SeatGlue;
};

// The current Spades glue, null outside network games.
SpadesTREL* CurrentSpadesTREL();

// Spades joins the waiting room's games.
void InstallSpadesNetwork();
