#pragma once
// The state of a Hearts table without its pictures: the four seats with
// their hands, pass selections, trick cards and points, the deck order, the
// cards of the completed tricks, and the rules that move it on (deal, pass,
// play, trick, hand, game). The game object shows it on the table; the
// computer player, the scoring and the state record read and write it.
#include <cstdint>

#include "games/hearts/HeartsCodes.h"

class Random;

namespace hearts {

// Counting over any list of card codes.
int CountSuit(const uint8_t* cards, int n, int suit);
// Cards of the suit with low <= rank <= high.
int CountInRange(const uint8_t* cards, int n, int suit, int low, int high);
bool ContainsCard(const uint8_t* cards, int n, uint8_t code);

// The five rules options (names in the log: queenBreaks, heartsFirst,
// passAlternates, passLeft, twoLeads).
struct HeartsOptions {
    int32_t queenBreaks = 1;
    int32_t heartsFirst = 0;
    int32_t passAlternates = 1;
    int32_t passLeft = 0;
    int32_t twoLeads = 1;

    bool operator==(const HeartsOptions&) const = default;
    // The fixed options of a network game.
    static HeartsOptions Network() { return HeartsOptions(); }
};

constexpr int kNoSeat = -1;

struct HeartsSeat {
    int16_t position = 0;
    int16_t type = -1;               // 0 a person, nonzero a computer, -1 not set up
    uint8_t hand[kHandSize] = {};    // ascending by code
    int16_t count = 0;
    uint8_t selection[3] = {};       // cards chosen to pass, filled from the front
    int16_t selected = 0;
    uint8_t played = kNoCard;        // the card on the current trick
    int32_t passed = 0;
    int16_t lastTrickPoints = 0;
    int16_t handPoints = 0;
    int16_t total = 0;
    int16_t reserved = 0;
    int16_t moonSuspect = kNoSeat;   // who this seat's computer player thinks shoots
    int32_t voids[5] = {};           // by suit 1..4: shown to hold none
    int32_t ready = 0;

    bool IsComputer() const { return type != 0; }
    int IndexOf(uint8_t code) const;
    bool Holds(uint8_t code) const { return IndexOf(code) >= 0; }
    bool HasSelected(uint8_t code) const { return ContainsCard(selection, selected, code); }
    // Before the first card that sorts after it; false when full or held.
    bool InsertSorted(uint8_t code);
    bool Remove(uint8_t code);
    int CountSuit(int suit) const { return hearts::CountSuit(hand, count, suit); }
    int CountInRange(int suit, int low, int high) const { return hearts::CountInRange(hand, count, suit, low, high); }
    // Highest or lowest rank of the suit held, 0 for none.
    int HighestRankOf(int suit) const;
    int LowestRankOf(int suit) const;
    // Selected cards go back into the hand.
    void ReturnSelection();
    // Last-trick and hand points, trick card, pass flag and selection, voids
    // and moon suspect cleared; the hand emptied.
    void ResetForHand();
};

// Why a play is refused (0: no card of that seat).
enum PlayRefusal : int {
    PLAY_OK = 0,
    PLAY_HEARTS_NOT_BROKEN = 1,
    PLAY_MUST_FOLLOW = 2,
    PLAY_NO_HEART_FIRST_TRICK = 3,
    PLAY_NO_QUEEN_FIRST_TRICK = 4,
    PLAY_LEAD_TWO_OF_CLUBS = 5,
};
// The message of a refusal 1..5, "" otherwise.
const char* RefusalText(int reason);

// What a game ended with.
struct GameResult {
    int winner = 0;       // the named winner
    bool tie = false;
    // Speech index of the game-over remark: winner + 100 on a tie.
    int RemarkIndex() const { return winner + (tie ? 100 : 0); }
};

struct HeartsState {
    HeartsSeat seats[kSeats];
    uint8_t deck[kDeckSize];          // the card of each deck index
    int16_t deckTop = 51;             // next card to deal; -1 once dealt
    uint8_t pile[kDeckSize] = {};     // cards of the completed tricks, in order
    int16_t pileCount = 0;
    int16_t actingSeat = -1;
    int16_t dealer = -1;
    int16_t leader = -1;
    int16_t previousLeader = -1;
    int16_t spare = -1;
    int16_t handNumber = -1;
    int16_t trickNumber = -1;         // 0 before the deal, 1..13, 14 hand over
    int32_t humanHasMoved = 0;
    int16_t passDirection = PASS_LEFT;
    HeartsOptions options;

    // Seat i at position i; the deck as built: index 0 the ace of spades,
    // index 51 the two of diamonds.
    HeartsState();

    // The seat at a position (seat 0 when none matches).
    int SeatAtPosition(int position) const;
    static int NextPosition(int position) { return (position + 1) & 3; }
    int NextSeat(int seat) const { return SeatAtPosition(NextPosition(seats[seat & 3].position)); }
    // Seat holding the card in its hand, -1 for none.
    int HolderOf(uint8_t code) const;

    bool IsDealing() const { return deckTop >= 0; }
    bool IsPassingHand() const;
    // The direction cards travel this hand: always-left passes left.
    int PassDirectionNow() const;
    bool AllPassed() const;
    bool AllPlayed() const;
    int CardsOnTrick() const;
    bool PileHolds(uint8_t code) const { return ContainsCard(pile, pileCount, code); }
    int PileCountSuit(int suit) const { return CountSuit(pile, pileCount, suit); }
    bool QueenPlayed() const { return PileHolds(kQueenOfSpades); }
    bool HeartsBroken() const;
    // Suit of the leader's card, 0 before the lead.
    int LedSuit() const;
    // The seat winning the trick so far, -1 before the lead.
    int TrickWinner() const;
    int TrickPoints() const;
    // Turns: the dealer while dealing; then, clockwise from the leader, the
    // first seat to pass, then the first to play; seat 0 when all played.
    int FindActingSeat() const;
    void UpdateActingSeat() { actingSeat = static_cast<int16_t>(FindActingSeat()); }
    // Whether the seat may play the card now; reason gets a PlayRefusal.
    // Points may go to the first trick when no other card of the hand may.
    bool CheckPlay(int seat, uint8_t code, int* reason) const;
    // The first card of the seat's hand, in hand order, that it may play.
    uint8_t FirstLegalCard(int seat) const;

    // Hearts held, and the queen of spades when it counts as breaking them.
    int PointCardCount(int seat) const;
    // The refusals of every trick (the lead, following suit, hearts not
    // broken) and those of the first trick only; PLAY_OK when none applies.
    int OrdinaryRefusal(int seat, uint8_t code) const;
    int FirstTrickRefusal(int seat, uint8_t code) const;

    // ---- the steps of a game ----
    // Totals cleared; hand 1, trick 0, dealer 0, leader 1, passing left.
    void StartGame(const HeartsOptions& rules);
    // A new hand: totals cleared on hand 1, every seat reset, deck top 51.
    void BeginHand();
    // The deal move: the deck takes the codes, trick 1; on hand 1 the dealer
    // is the seat at position 0; the leader is the seat after the dealer.
    void ApplyDeal(const uint8_t* codes);
    // The seat that receives the next card of the deal.
    int DealSeat() const;
    // Deals the top card to DealSeat; gives the seat, -1 when none is left.
    int DealNext(uint8_t* code);
    // A hand without passing: every seat passed; the two of clubs leads.
    void SkipPassing();
    // A seat's pass selection (the person's clicks): a selected card goes
    // back to the hand; an unselected card joins while fewer than three are
    // selected. False when nothing changed.
    bool ToggleSelection(int seat, uint8_t code);
    // The acting seat passes the three cards (held in its hand or its
    // selection); false when it passed already or does not hold them.
    bool ApplyPass(const uint8_t* codes);
    // Every selection to its receiver's hand.
    void ExchangePassedCards();
    // After the exchange: the holder of the two of clubs leads.
    void FinishPassing();
    // The acting seat's card to the trick (no other effect); false when it
    // played already or does not hold the card.
    bool PlayToTrick(uint8_t code);
    // The trick's points go to its winner (last-trick and hand points);
    // gives the winner, -1 without a complete trick.
    int ScoreTrick();
    // The winner leads next.
    void GatherTrick();
    // The trick cards to the pile from the leader on; trick number + 1.
    // True when the hand is over.
    bool CollectTrick();
    // Dealer to the next seat, pile emptied, the hand scored (26 points
    // give every other seat 26). True when a total is above 99.
    bool EndHand();
    // The next hand: number + 1, trick 0, the pass direction cycles while
    // passing alternates.
    void NextHand();
    bool GameEnded() const;
    GameResult Result() const;
};

// Five passes of swaps, each position with one drawn below 51 (the deck's
// shuffle over its list of cards).
void ShuffleDeck(uint8_t* deck, Random& random);

}  // namespace hearts
