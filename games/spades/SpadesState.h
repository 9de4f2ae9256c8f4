#pragma once
// The state of a Spades table without its pictures: the four seats with
// their hands, bids, tricks and scores, the deck order, the cards played
// this hand, and the rules that move it on (deal, bid, play, trick, hand).
// The game object drives the table's pictures from it; the computer player,
// the scoring and the state record read and write it.
#include <cstdint>

#include "games/spades/SpadesCodes.h"

class Random;

namespace spades {

constexpr int kSeats = 4;
constexpr int kHandSize = 13;
constexpr int kDeckSize = 52;

// Counting over any list of card codes (a hand, the played cards).
int CountSuit(const uint8_t* cards, int n, int suit);
// Cards of the suit with low <= rank <= high.
int CountInRange(const uint8_t* cards, int n, int suit, int low, int high);
int RankSum(const uint8_t* cards, int n, int suit);
bool ContainsCard(const uint8_t* cards, int n, uint8_t code);

struct SpadesSeat {
    int16_t position = 0;
    int16_t kind = -1;          // 0 a person, non-zero a computer, -1 not set
    int32_t doubleNil = 0;      // the bid is (or is offered as) double nil
    int16_t bid = kNoBid;       // -1, 0 nil, 1..13
    int16_t tricks = 0;
    int16_t score = 0;          // the partnership's, on its scoring seat
    int16_t bags = 0;
    int16_t spare = 0;
    uint8_t trickCard = 0;
    uint8_t hand[kHandSize] = {};   // sorted by CardAfter
    int16_t count = 0;
    int32_t voidShown[5] = {};  // by suit 1..4
    int32_t trumpRemarkMade = 0;
    int32_t trumpedThisTrick = 0;
    int32_t readyAgain = 0;

    bool Holds(uint8_t code) const { return IndexOf(code) >= 0; }
    int IndexOf(uint8_t code) const;
    // Before the first card that comes after it; false when the hand is full.
    bool InsertSorted(uint8_t code);
    bool Remove(uint8_t code);
    int CountSuit(int suit) const { return spades::CountSuit(hand, count, suit); }
    bool HasBid() const { return bid != kNoBid; }
    bool BidNil() const { return bid == kNilBid; }
    bool BidNumber() const { return bid > 0; }

    // 100 and above is double nil.
    void SetBid(int value);
    void ResetScore();
    void ResetHand();
    void ClearTrickCard() {
        trickCard = 0;
        trumpedThisTrick = 0;
    }
};

// "Bid: %hd%s  Taken: %hd" ("D" for double nil), empty before the bid.
void SeatLabel(const SpadesSeat& seat, char* out, int size);

// Why a play is refused.
enum PlayRefusal : int { PLAY_OK = 0, PLAY_SPADES_UNBROKEN = 1, PLAY_MUST_FOLLOW = 2 };

struct SpadesState {
    SpadesSeat seats[kSeats];
    uint8_t deck[kDeckSize];        // the card of each deck index
    int16_t deckTop = 51;           // next card to deal; -1 once dealt
    uint8_t played[kDeckSize] = {}; // cards of the collected tricks, in order
    int16_t playedCount = 0;
    int16_t actingSeat = 0;
    int16_t dealer = 0;
    int16_t leader = 0;
    int16_t spare = 1;
    int16_t handNumber = 1;
    int16_t trickNumber = 0;        // 0 before the deal, 1..13, 14 hand over
    int32_t humanHasBid = 0;

    // Seat i at position i, the deck as built: index 0 the ace of spades,
    // index 51 the two of diamonds.
    SpadesState();

    int SeatAtPosition(int position) const;
    int NextSeat(int seat) const { return SeatAtPosition(NextPosition(seats[seat & 3].position)); }
    int PartnerSeat(int seat) const { return SeatAtPosition(PartnerPosition(seats[seat & 3].position)); }
    int ScoringSeat(int seat) const { return SeatAtPosition(ScoringPosition(seats[seat & 3].position)); }
    int TeamScore(int seat) const { return seats[ScoringSeat(seat)].score; }
    int TeamBags(int seat) const { return seats[ScoringSeat(seat)].bags; }
    void SetTeamScore(int seat, int score, int bags);
    int TeamBid(int seat) const;
    int TeamTricks(int seat) const;

    bool IsDealing() const { return deckTop >= 0; }
    bool AllBid() const;
    bool AllPlayed() const;
    // Suit of the leader's card, 0 before the lead.
    int LeadSuit() const { return CardSuit(seats[leader & 3].trickCard); }
    // A spade lies in a collected trick of this hand.
    bool SpadesBroken() const;
    // Whether seat may play code now; reason gets a PlayRefusal.
    bool IsLegalPlay(int seat, uint8_t code, int* reason) const;
    static bool Beats(uint8_t card, uint8_t best, int leadSuit);
    // The seat winning the trick so far, -1 before the lead.
    int TrickWinner() const;
    void UpdateActingSeat();

    // ---- the steps of a game ----
    void NewGame();
    // A new hand: scores cleared on the first hand, hands emptied, the deck
    // top back to 51.
    void BeginHand();
    // The deal move: the deck takes the 52 codes; dealer and leader set.
    void ApplyDeal(const uint8_t* codes);
    // The seat that receives the next card of the deal.
    int DealSeat() const;
    // Deals the top card; gives the receiving seat, or -1 when none is left.
    int DealNext(uint8_t* code);
    // The acting seat's bid (a seat that has bid keeps its bid).
    void ApplyBid(int value);
    // The acting seat plays code; false when it can't (already played, or
    // the card is not in its hand).
    bool ApplyPlay(uint8_t code);
    // The winner takes the trick and leads next; -1 without a trick.
    int EndTrick();
    // The trick goes to the played cards; true when the hand is over.
    bool CollectTrick();
    // A partnership at 500 or more, or at -300 or less.
    bool GameEnded() const;
    bool NorthSouthWins() const;
};

// Five passes of swaps, each position with one drawn below 51 (the deck's
// shuffle on its list of cards).
void ShuffleDeck(uint8_t* deck, ::Random& random);

}  // namespace spades
