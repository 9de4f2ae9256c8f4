#pragma once
// Who of the poker characters says what: the table checks of a remark (a
// ruined computer player takes the word, a far-ahead winner and a
// far-behind loser get lines of their own, a winner compares its hand with
// the player's) turned into one line request for one seat.
#include "games/poker/PokerTable.h"
#include "table/SpeechSituations.h"

namespace poker {

// One line asked of one seat's character (none when seat is -1).
struct Remark {
    int seat = -1;
    int situation = -1;
    int generic = -1;
    double chance = 0.0;
    double importance = 0.0;
    bool Any() const { return seat >= 0 && situation >= 0; }
};

// The remark a speaker is asked for with situation s (the common step of
// every cue); may hand the word to another seat or say nothing.
Remark TalkRemark(const PokerTable& table, int speaker, int s, double importance);
// A computer winner holding a strong hand: SAY_I_BEAT_YOUR_STRONG_HAND when
// the player's hand is strong too, else SAY_PART_SCORE_OURS.
Remark WonAgainstPlayerRemark(const PokerTable& table, int speaker);
// The game-over remark: the leader, or another seat when the player leads.
Remark GameOverRemark(const PokerTable& table);
// Straight or better.
bool IsStrong(const PokerSeat& seat);

}  // namespace poker
