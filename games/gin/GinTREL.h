#pragma once
// The network glue of Gin Rummy: what the session asks of the game,
// answered by the current room's GinTable (the 244-byte record, its moves,
// who acts, the players who leave and who are ready).
#include "games/gin/GinRecord.h"
#include "games/gin/GinTable.h"
#include "network/SeatGlue.h"

struct GinGlueTraits : seats::GameCalls<GinTable> {
    using Game = GinTable;
    using Move = gin::GinMove;
    static constexpr int kRecordSize = gin::kRecordSize;
    static constexpr int kRecordReplacement = gin::kRecordReplacement;
    static constexpr int kRecordSeats = gin::kRecordSeats;
    static constexpr int kSeatBlockSize = gin::kSeatBlockSize;
    static constexpr int kSeatCount = gin::kSeats;
    // Byte 0 of a seat's block is its computer flag.
    static constexpr int kSeatKindByte = 0;
    static Game* Current() { return CurrentGinTable(); }
    static Move RecordMove(const uint8_t* record) { return gin::RecordMove(record); }
    static bool RecordsEqual(const uint8_t* a, const uint8_t* b) { return gin::StatesEqual(a, b); }
    static void Describe(Game*, const Move& move, char* text, int size) { gin::DescribeMove(move, text, size); }
    static bool Apply(Game* game, const Move& move) {
        if (!game->AcceptsMove(move))
            return false;
        game->ApplyMove(move);
        return true;
    }
    static int SharedTurn(Game*) { return 0; }
    static void TakeState(Game* game, const uint8_t* record) { game->ReadNetState(record, false); }
};

class GinTREL : public SeatGlue<GinGlueTraits> {
public:
    using SeatGlue::SeatGlue;
};

// The current Gin Rummy glue, null outside network games.
GinTREL* CurrentGinTREL();

// Gin Rummy joins the waiting room's games.
void InstallGinNetwork();
