#pragma once
// The state and rules of a Gin Rummy table without its pictures: the deck
// with the stock and the discard pile, the two seats with their hands and
// scores, the flow of a hand (up-card offer, draw, discard, knock), the
// scoring of hands, games and matches, and the statistics of seat 0. The
// table (GinTable) applies every move through it and lays its cards out
// from it; the tests and the benchmark use it alone.
#include <cstdint>

#include "games/gin/GinCards.h"
#include "games/gin/GinMelds.h"
#include "table/SpeechSituations.h"

namespace gin {

constexpr int kSeats = 2;
constexpr int kHandSize = 10;
constexpr int kDealtCards = 2 * kHandSize;
constexpr int kGameScore = 100;
constexpr int kGinBonus = 25;
constexpr int kUndercutBonus = 25;
constexpr int kGameBonus = 100;
constexpr int kLineBonus = 25;
// A discard that leaves this many cards in the stock or fewer draws the hand.
constexpr int kDrawnStock = 2;

// Flow state of a hand.
enum Flow : int {
    FLOW_IDLE = 0,      // dealing, between hands
    FLOW_OFFER = 1,     // the seat to play may take the first up card or pass
    FLOW_TAKEN_UP = 2,  // discard after taking the up card
    FLOW_DRAW = 3,      // take the top discard or the top of the stock
    FLOW_DRAWN = 4,     // discard after drawing
};
enum GameType : int { GIN_RUMMY = 1, OKLAHOMA_GIN = 2 };

// Offsets of the Gin Rummy part of the player's game block (28 bytes).
namespace block {
constexpr int kGameType = 0;
constexpr int kManualSort = 1;
constexpr int kMatchType = 2;
constexpr int kGames = 3;
constexpr int kTarget = 4;   // signed 16-bit
constexpr int kMatchesPlayed = 8;
constexpr int kMatchWins = 12;
constexpr int kHandsRecorded = 16;
constexpr int kBestHand = 20;
constexpr int kAverageHand = 24;
constexpr int kSize = 28;
}  // namespace block

struct Options {
    int gameType = GIN_RUMMY;
    int manualSort = 0;
    int matchType = 2;   // 1 a number of games, any other value a points target
    int gamesInMatch = 5;
    int matchTarget = 500;

    // Bytes 0 to 5 of the block, read as signed; a game type, number of
    // games or target out of range reads as its default, a nonzero manual
    // sort byte as 1.
    static Options FromBlock(const uint8_t* block);
    // Every field one of its values (the match type any).
    bool InRange() const;
    void ToBlock(uint8_t* block) const;
    bool ByGames() const;
    // What a network game plays: Gin Rummy, a match of three games.
    static Options Network(int manualSort);
};

struct Seat {
    MeldHand hand;
    // The up card this seat passed on in the offer.
    uint8_t passedCard = kNoCard;
    int32_t mayTakeUpCard = 1;
    // 1: the hand's order is always rank-then-suit (not the local player's
    // own hand, whose order manual sorting keeps).
    int32_t opponent = 0;
    // The hand's result.
    int32_t handWinner = 0, layOffPoints = 0, deadwood = 0, deadwoodPoints = 0;
    int32_t ginBonus = 0, undercutBonus = 0, spadesBonus = 0, handPoints = 0;
    // The game's.
    int32_t gameScore = 0, handWins = 0, lineBonus = 0, gameBonus = 0, shutoutBonus = 0, gameTotal = 0;
    // The match's.
    int32_t matchTotal = 0, gameWins = 0;
    // 0 a person, 1 the computer.
    int32_t computer = 0;

    void ClearHandResult();
    void ClearGame();
    void ClearMatch();
};

// What ended a hand by a knock, for the remarks and the dialog.
struct HandOutcome {
    int knocker = -1;
    int winner = -1;
    bool gin = false;
    bool undercut = false;
    bool gameOver = false;
    bool matchOver = false;
    bool shutout = false;
};

// A character's remark: the game situation, the generic one, the chance of
// the generic one and the importance (situation -1: nothing said).
struct Remark {
    int situation = -1;
    int general = -1;
    double chance = 0.0;
    double importance = 0.5;
};

class GinState {
public:
    GinState();

    Options options;
    bool network = false;
    // Card codes at the deck positions; the stock is positions 0..top.
    uint8_t deck[kDeckSize];
    int top = kDeckSize - 1;
    // The discard pile as deck positions, the top first.
    int pile[kDeckSize] = {};
    int pileCount = 0;
    Seat seats[kSeats];
    int flow = FLOW_IDLE;
    int current = 0;
    int dealer = 1;
    int turnCounter = 0;
    int turnToggle = 1;
    int upRank = -1, upSuit = -1;
    int knockLimit = 10, knockLimitCopy = 10;
    int knockPending = 0;
    int knocker = -1;
    int computerKnocked = 0;
    // 1 the last card taken came from the stock, 0 from the pile.
    int drawnFromStock = -1;
    // The local person may take the top discard now.
    int mayTakeDiscard = 0;
    int gameWinner = -1, gameLoser = -1;
    int cardsDealt = 0, dealDone = 0;
    // A match has begun and its settings are still to come (before its
    // first deal).
    int settingsDue = 0;
    int dealingSeat = 0;
    // Cards of the person's hand that a refused knock showed the computer.
    uint8_t revealed[kDeckSize] = {};
    int revealedCount = 0;

    static int OtherSeat(int seat) { return seat ? 0 : 1; }
    int StockCount() const { return top + 1; }
    // The top card of the pile, kNoCard when empty.
    uint8_t UpCard() const { return pileCount > 0 ? deck[pile[0]] : kNoCard; }
    uint8_t PileCard(int i) const { return i >= 0 && i < pileCount ? deck[pile[i]] : kNoCard; }
    int PositionOf(uint8_t code) const;
    bool InPile(int rank, int suit) const;
    int CountPileRank(int rank) const;
    bool IsRevealed(int rank, int suit) const;
    int CountRevealedRank(int rank) const;
    Seat& CurrentSeat() { return seats[current & 1]; }
    const Seat& CurrentSeat() const { return seats[current & 1]; }
    bool IsPerson(int seat) const { return seats[seat & 1].computer == 0; }
    // The knocker's and the defender's hands while a knock is pending.
    const MeldHand* KnockerHand() const { return knocker >= 0 ? &seats[knocker].hand : nullptr; }

    // ---- a match, a game, a hand ----
    // The options, the dealer (seat 1 alone, seat 0 in a network game), the
    // match fields cleared.
    void StartMatch(const Options& o, bool networkGame);
    void ResetGameScores();
    // The match's settings: its game type.
    void ApplySettings(int gameType);
    // A new hand's values: the deck whole again (its order kept), the pile
    // and the hands empty, nothing knocked, the revealed cards forgotten.
    void PrepareHand();
    // PrepareHand, the up card's rank unknown (-1), the hand results cleared.
    void StartHand();
    // The deck's order from a deal (false when the codes are not the 52
    // cards).
    bool ApplyDeal(const uint8_t* codes);
    // One card from the top of the deck to the dealing seat (the non-dealer
    // first, then by turns); the seat, or -1 when all twenty are dealt.
    int DealNext();
    void DealAll();
    // After the deal: the top card of the stock turned up onto the pile; in
    // Oklahoma Gin its rank sets the knock limit (an ace 0).
    uint8_t TurnUpCard();
    // The other seat to play; counts a turn at every second change.
    int NextPlayer();

    // ---- the moves ----
    // The current seat passes the up-card offer; true when the other seat
    // may still take the up card (the offer goes to it).
    bool Pass();
    // The top card of the pile or of the stock into the current hand
    // (kNoCard when there is none); the flow state rises by one.
    uint8_t TakeFromPile();
    uint8_t DrawFromStock();
    // The current hand's card onto the pile; false when not held.
    bool Discard(uint8_t code);
    // The current seat knocks.
    void Knock();
    // The current hand's deadwood without that card (evaluated).
    int DeadwoodWithout(uint8_t code) const;

    // ---- ending a hand ----
    // Both hands evaluated, the knocker's melds grouped, the defender laid
    // off on them; 1 when the knock stands (knockerDeadwood, when given,
    // gets the knocker's deadwood). A computer's knock always stands; a
    // person's within the limit, and alone also one that the defender
    // would undercut. A refused person's knock at one machine shows the
    // knocker's cards to the computer.
    int ResolveKnock(int* knockerDeadwood = nullptr);
    void EvaluateBothHands();
    // The knock is forgotten (refused); the knocker's groups emptied.
    void ClearKnock();
    // The hand scored after a standing knock; game and match ends included.
    HandOutcome ScoreHand();
    bool IsGameOver() const;
    bool IsMatchOver() const;
    // The seat that won the match: by games the higher match total (-1 for
    // equal totals), to a target the winner of the last game.
    int MatchWinner() const;
    // Seat 0's statistics in its block (the points of a hand it lost are 0).
    void UpdateStatistics(uint8_t* gameBlock, bool matchEnded) const;
    // What seat 1 says about a scored hand.
    Remark HandRemark(const HandOutcome& outcome) const;

    // Whether the card goes at the end of the seat's hand (manual sorting).
    bool KeepsOrder(int seat) const;

private:
    uint8_t TakeInto(int seat, uint8_t code);
};

}  // namespace gin
