#pragma once
// The network glue of Hearts: what the session asks of the Hearts game,
// answered by the current HeartsGame (the 208-byte record, its moves, who
// acts, the players who leave and who are ready).
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsRecord.h"
#include "network/SeatGlue.h"

struct HeartsGlueTraits : seats::GameCalls<HeartsGame> {
    using Game = HeartsGame;
    using Move = hearts::HeartsMove;
    static constexpr int kRecordSize = hearts::kRecordSize;
    static constexpr int kRecordReplacement = hearts::kRecordReplacement;
    static constexpr int kRecordSeats = hearts::kRecordSeats;
    static constexpr int kSeatBlockSize = hearts::kSeatBlockSize;
    static Game* Current() { return CurrentHeartsGame(); }
    static Move RecordMove(const uint8_t* record) { return hearts::RecordMove(record); }
    static bool RecordsEqual(const uint8_t* a, const uint8_t* b) { return hearts::RecordsEqual(a, b); }
    static void Describe(Game* game, const Move& move, char* text, int size) {
        hearts::DescribeMove(move, game->State(), text, size);
    }
    static bool Apply(Game* game, const Move& move) {
        if (move.type == hearts::MOVE_SEEDAI && !seats::SeatingKeepsPlayers(move.data))
            return false;
        return game->ApplyMove(move);
    }
    // Where this machine draws each seat's player and hand.
    static int DescribeSeats(Game* game, SeatPicture* out, int max);
    static int SharedTurn(Game* game) { return game->WaitingForAll(); }
};

class HeartsTREL : public SeatGlue<HeartsGlueTraits> {
public:
    using SeatGlue::SeatGlue;
};

// The current Hearts glue, null outside network games.
HeartsTREL* CurrentHeartsTREL();

// Hearts joins the waiting room's games.
void InstallHeartsNetwork();
