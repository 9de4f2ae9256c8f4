#pragma once
// Who of the poker characters says what: the table checks of a remark (a
// ruined computer player takes the word, a far-ahead winner and a
// far-behind loser get lines of their own, a winner compares its hand with
// the player's) turned into one line request for one seat.
#include "games/poker/PokerTable.h"

namespace poker {

// Situations the poker table names.
namespace situation {
constexpr int IWonTheGame = 10;
constexpr int YouWonTheGame = 11;
constexpr int FarAheadAgain = 12;
constexpr int YouFarAhead = 13;
constexpr int FarBehind = 16;
constexpr int YouFarBehind = 17;
constexpr int TookThePot = 207;
constexpr int YouTookThePot = 208;
constexpr int LeadingClosely = 209;
constexpr int YouLeadClosely = 210;
constexpr int TookThePotAgain = 225;
constexpr int LostAllMoney = 226;
constexpr int Fold = 228;
constexpr int Check = 229;
constexpr int Bet = 230;
constexpr int Raise = 231;
constexpr int Call = 232;
constexpr int TookItUncontested = 233;
constexpr int YouTookItUncontested = 234;
constexpr int YouBeatMyStrongHand = 235;
constexpr int BeatYourStrongHand = 236;
}  // namespace situation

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
// A computer winner holding a strong hand: 236 when the player's hand is
// strong too, else 207.
Remark WonAgainstPlayerRemark(const PokerTable& table, int speaker);
// The game-over remark: the leader, or another seat when the player leads.
Remark GameOverRemark(const PokerTable& table);
// Straight or better.
bool IsStrong(const PokerSeat& seat);

}  // namespace poker
