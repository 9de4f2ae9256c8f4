#pragma once
// The state of a Cribbage game without its pictures: the deck order, the two
// seats with their hands (deck positions), scores, game wins and pegs, the
// crib, the starter, the pegging pile and the words of the hand flow, and
// the rules that move it on: the deal, the discards, the cut, each pegging
// play and Go, the show and the end of a game. The game object shows it on
// the table; the computer player, the saved data and the network record
// read and write it.
#include <cstdint>

#include "games/cribbage/CribbageCards.h"
#include "games/cribbage/CribbageCount.h"

namespace crib {

// The options of game block 1.
struct CribOptions {
    int32_t muggins = 0;
    int32_t firstDealer = 0;   // 0 "You", 1 "Opponent", 2 "Random"
    int32_t rankOrder = 0;     // 0 None, 1 Ascending, 2 Descending
    int32_t pegColour = 0;     // seat 0's; seat 1 has the other
    int32_t track = 0;         // seat 0's: 0 inner, 1 outer
    int32_t sevenGameMatch = 0;

    bool operator==(const CribOptions&) const = default;
};

// Bytes 0 to 5 of game block 1; a byte out of range reads as its default
// (first dealer "You", rank order "Ascending", peg colour 0, the outer
// track).
CribOptions OptionsOfBlock(const uint8_t* block);

// The four pegs of a seat: two scoring pegs that leapfrog, the game peg and
// the colour marker.
enum PegIndex : int { PEG_FRONT_A = 0, PEG_FRONT_B = 1, PEG_GAME = 2, PEG_MARKER = 3, kPegs = 4 };

struct SeatState {
    uint8_t hand[kDealt] = {};   // deck positions in hand order
    int32_t count = 0;
    int32_t score = 0;           // 0..121
    int32_t gameWins = 0;        // match points, at most 7
    int32_t frontPeg = 0;        // the scoring peg that moves next
    int32_t goFlag = 0;          // said Go (or out of cards) this series
    int32_t cribDone = 0;
    int32_t unplayed = 0;        // as last counted
    int32_t discard[2] = {-1, -1};
    int32_t discardRank[2] = {0, 0};
    int32_t track = 0;           // 0 the inner track, 1 the outer
    int32_t bottom = 0;
    int32_t pegHole[kPegs] = {};      // 0 the start; a score or game count
    int32_t pegPriority[kPegs] = {};
    int32_t opponentFloor = 1;   // the lowest value the opponent may hold
    int32_t points = 0;          // of the last count or pegging play
    int32_t lastCard = 0;        // the last play scored the last card
    int32_t dealer = 0;
    int32_t ready = 0;

    int IndexOf(int position) const;
    bool Holds(int position) const { return IndexOf(position) >= 0; }
    bool HasWon() const { return score > kGameHole - 1; }
};

// What a Go, or the turn after a play, gave.
struct GoOutcome {
    int scorer = -1;          // the seat that pegs 1, -1 for none
    bool endsTurn = false;    // the turn passes once the peg has moved
};

struct CribState {
    uint8_t deck[kDeckSize];
    int32_t deckTop = kDeckSize - 1;
    SeatState seats[kSeats];
    uint8_t crib[kKept] = {};
    int32_t cribCount = 0;
    int32_t starter = -1;            // deck position
    uint8_t played[8] = {};          // deck positions in playing order
    int32_t playedCount = 0;
    uint8_t tray[2] = {};            // the discarding person's chosen cards
    int32_t trayCount = 0;
    PileState pile;
    int32_t current = 0;
    int32_t dealReceiver = 0;
    int32_t goButton = 0;            // the table's Go button is enabled

    // The words of the game.
    int32_t gameNumber = 1;
    int32_t handsDealt = 0;
    int32_t preGame = 1;
    int32_t dealComplete = 0;
    int32_t firstCountDone = 0;
    int32_t gameOver = 0;
    int32_t matchOver = 0;
    int32_t dealerByOption = 1;
    int32_t mugginsCredited = 0;
    int32_t restoring = 0;
    CribOptions options;

    // The deck as built; seat 0 the bottom seat; nothing dealt.
    CribState();

    uint8_t CodeAt(int position) const { return position >= 0 && position < kDeckSize ? deck[position] : kNone; }
    uint8_t HandCode(int seat, int index) const { return CodeAt(seats[seat & 1].hand[index]); }
    int Other() const { return 1 - (current & 1); }
    SeatState& Current() { return seats[current & 1]; }
    SeatState& OtherSeat() { return seats[Other()]; }
    const SeatState& Current() const { return seats[current & 1]; }
    const SeatState& OtherSeat() const { return seats[Other()]; }
    // The seat with the dealer flag, -1 for none.
    int Dealer() const;
    bool IsPlayed(int position) const;
    bool InTray(int position) const;
    bool InCrib(int position) const;
    // The seat holding the deck position, -1 for none.
    int HolderOf(int position) const;

    // ---- the flow of a game ----
    void SwitchTurn() { current = Other(); }
    // Match points cleared unless match play is on; score, front peg, Go and
    // crib flags cleared; the scoring pegs to their start, the game peg to
    // its count.
    void ResetForGame(int seat);
    // The next hand: hands dealt + 1 (the first of a game resets the seats
    // and makes seat 0 current), hands and crib emptied, the pile reset, the
    // starter and the tray cleared, the deck top 51.
    void NewHand();
    // The dealer by the option on the first hand of a game, else the next
    // seat; random is a coin flip for the option "Random".
    void ChooseDealer(int randomSeat);
    // -1 the other seat deals; 0 seat 0 in odd games, 1 the reverse, 2 the
    // random seat. The dealer becomes current and the crib is emptied.
    void SetDealer(int rule, int randomSeat);
    // The deal move: the deck takes the codes, its top 51.
    void ApplyDeal(const uint8_t codes[kDeckSize]);
    // Deals the top card to the next receiver (the non-dealer first); gives
    // the seat, -1 when the deal is complete.
    int DealNext();
    // The card at the position goes into the hand before the first card of
    // equal or higher rank (appended while restoring).
    void InsertInHand(int seat, int position);
    // The seat lays away its hand indexes a and b (distinct, held, six
    // cards): the higher index first, each into the crib by rank. False
    // (nothing changed) otherwise. moved gets the two deck positions.
    bool ApplyDiscard(int seat, int a, int b, int moved[2]);
    // The top card becomes the starter; the non-dealer becomes current.
    // True for a jack: his heels, 2 for the dealer.
    bool CutStarter();

    // ---- pegging ----
    int CountUnplayed(int seat);
    bool CanPlay(int seat) const;
    bool CanPlayCard(int position) const;
    // The current seat's hand card to the pile; false (nothing changed) when
    // played or past 31, unless restoring, when the count is reset first.
    bool PlayCard(int handIndex);
    // The count reset; the next card starts a series.
    void ResetCount() { pile.ResetCount(); }
    // The points of the current seat's last play (kept as its points and
    // last-card flag).
    PegScore ScorePlay();
    bool AllPlayed() const { return playedCount >= 8; }
    // After a scored play: who plays next and the go point when both seats
    // are stuck (scored with the count reset).
    GoOutcome NextPegTurn();
    // The current seat's Go.
    GoOutcome ApplyGo();

    // ---- the show ----
    // The seat's four cards and the starter (or the crib's), counted; the
    // points kept as the seat's.
    HandBreakdown CountHandOf(int seat);
    HandBreakdown CountCrib();
    // Capped at 121.
    void AddScore(int seat, int points);
    int SkunkLevel() const;
    // The game's end: the winner's game wins + 1 + the skunk level (at most
    // 7; with match play, 7 ends the match, and the game peg moves). Gives
    // the skunk level.
    int EndGame(int winner);
    // A new game after a finished one (gameNumber + 1, the match counts
    // cleared after a match) or from the menu (game wins cleared); the
    // first hand of it comes next.
    void StartNextGame(bool afterWin);
    // The seat whose score passed 120, -1 for none; current first.
    int Winner() const;

    // ---- the pegs ----
    // Each peg at its start or count, with its priority.
    void PlacePegs(int seat);
    // The front scoring peg to the hole of the score (priorities set); the
    // other scoring peg becomes the front one.
    void MovePeg(int seat);
    // The priorities of the two scoring pegs by where they stand, the front
    // peg being the one that just moved.
    void SetPegPriorities(int seat);
    // The game peg to the game count, with its priority.
    void MoveGamePeg(int seat);
};

}  // namespace crib
