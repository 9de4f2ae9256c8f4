#pragma once
// The rules of Old Maid on card codes alone: the deck of 51 or 53 cards in
// its list order with its top index, the four seats' hands in their order
// with their troll marks and flags, the turn and the phases of a hand, the
// draws and the pairs thrown away, the end of a hand, and the 134-byte
// saved state. The table (OldMaidTable) calls these steps from its room
// script and shows what they changed; nothing here draws.
#include <cstdint>

#include "games/oldmaid/OldMaidCodes.h"
#include "platform/Random.h"

namespace oldmaid {

// A hand in its order (not sorted).
struct OldMaidHand {
    uint8_t cards[kFullDeck] = {};
    int count = 0;

    void Clear() { count = 0; }
    uint8_t At(int i) const { return i >= 0 && i < count ? cards[i] : kNoCard; }
    int IndexOf(uint8_t code) const;
    bool Append(uint8_t code);
    // Right after the card at index k.
    bool InsertAfter(int k, uint8_t code);
    bool Remove(uint8_t code);
};

struct OldMaidSeat {
    OldMaidHand hand;
    int32_t noPairYet = 1;
    int32_t foundPair = 0;
    int32_t cantLose = 0;
    int32_t mayPick = 0;
    int16_t trollMarks = 0;
    // Who sits there (the table sets it from the character).
    int32_t human = 0;

    // Empty hand, flags cleared; the troll marks stay.
    void Reset();
};

class OldMaidRules {
public:
    static constexpr int kSaveSize = 134;

    // The deck shuffles with a generator seeded once; the table's own draws
    // (the computers' picks and where a drawn card goes) with another.
    OldMaidRules(int32_t deckSeed, int32_t tableSeed);

    // ---- a hand ----
    // The deck of the choice shuffled, the seats reset, the dealer moved on
    // (from -1 to 0) and the seat after it to play; phase 0.
    void Start(int deckChoice, int hints);
    // 51 cards for choice 1 (the troll card and the queen of suit 1 out),
    // else 53; shuffled.
    void PrepareDeck(int deckChoice);
    void NextDealer();
    static int NextSeatIndex(int seat) { return seat >= 0 && seat < kSeats ? (seat + 1) % kSeats : -1; }
    // The deck's top card to the end of the seat's hand; kNoCard when the
    // deck is used up. The last card completes the deal (phase 1).
    uint8_t DealNextCard(int seat);
    // Each seat's share of a whole deal from the dealer (tests).
    int DeckCount() const { return deckCount_; }

    // ---- pairs ----
    // The first i < j of equal rank; false when the hand holds no pair.
    bool FindPair(int seat, int* i, int* j) const;
    // The two cards leave the hand: no pair yet 0; a queen pair thrown away
    // by the automatic removal marks the odd queen as the old maid; in the
    // drawing phase the seat has found a pair this turn.
    void ThrowPair(int seat, uint8_t a, uint8_t b, bool automatic);
    // Seats done + 1; 4 done begins the drawing phase (true).
    void SeatDone() { ++seatsDone_; }
    bool CheckInitialPairsDone();

    // ---- drawing ----
    // The next seat in turn order plays; its may-pick flag cleared.
    void NextPlayer();
    // The index a computer draws from its source's n cards: 0 of one card,
    // else any with equal chance.
    int ComputerPickIndex(int n);
    // The card drawn leaves the source for the current seat's hand: a
    // computer's goes right after a card drawn among all but the last
    // (the only one of a hand of one), a person's to the end. The index the
    // card took in the hand.
    int Draw(uint8_t code, bool randomPlace);
    int CountCards() const;
    // One card left in play: the first seat holding one loses the hand and
    // gets a troll mark; its seat, -1 while the hand goes on.
    int EndOfHandCheck();
    // The game's end: every seat's marks 0 and the next game dealt by seat 0.
    void ResetTrollMarks();
    bool IsOldMaid(uint8_t code) const;
    bool HoldsOldMaid(int seat) const;

    // ---- the saved state (134 bytes) ----
    void Pack(uint8_t* block) const;
    // Whether the bytes are a game this table can go on with; nothing
    // changes. why (when given, 96 bytes) tells the first fault.
    static bool CheckSaved(const uint8_t* block, int size, char* why = nullptr);
    // Whether a checked block, restored, waits for a click (a pick, or the
    // pair a draw made) only when the seat to act is the person's: the
    // computer seats never click.
    static bool WaitsOnlyForThePerson(const uint8_t* block);
    // The deck choice and hints a saved game carries.
    static int SavedDeckChoice(const uint8_t* block);
    static int SavedHints(const uint8_t* block);
    // The game from a checked block: a fresh hand, then every saved field.
    void Unpack(const uint8_t* block);

    // ---- fields ----
    uint8_t DeckCard(int i) const { return i >= 0 && i < deckCount_ ? deck_[i] : kNoCard; }
    int DeckPosition(uint8_t code) const;
    int DeckTop() const { return deckTop_; }
    void SetDeck(const uint8_t* codes, int count);   // tests
    OldMaidSeat& Seat(int seat) { return seats_[seat & 3]; }
    const OldMaidSeat& Seat(int seat) const { return seats_[seat & 3]; }
    static bool ValidSeat(int seat) { return seat >= 0 && seat < kSeats; }
    int HandCount(int seat) const { return ValidSeat(seat) ? seats_[seat].hand.count : 0; }
    bool IsHuman(int seat) const { return ValidSeat(seat) && seats_[seat].human != 0; }
    int Current() const { return current_; }
    void SetCurrent(int seat) { current_ = seat; }
    int Dealer() const { return dealer_; }
    void SetDealer(int seat) { dealer_ = seat; }
    int Phase() const { return phase_; }
    int DeckChoice() const { return deckChoice_; }
    void SetDeckChoice(int choice) { deckChoice_ = choice; }
    int Hints() const { return hints_; }
    void SetHints(int on) { hints_ = on; }
    int Dealt() const { return dealt_; }
    int DealComplete() const { return dealComplete_; }
    int SeatsDone() const { return seatsDone_; }
    int QueenPairGone() const { return queenPairGone_; }
    int FirstHintPending() const { return firstHintPending_; }
    void SetFirstHintPending(int on) { firstHintPending_ = on; }
    int HandLoser() const { return handLoser_; }
    // The largest hand (a 15th card may not be saved).
    int LargestHand() const;

private:
    Random deckRandom_;
    Random tableRandom_;
    uint8_t deck_[kFullDeck] = {};
    int32_t deckCount_ = kFullDeck;
    int32_t deckTop_ = kFullDeck - 1;
    OldMaidSeat seats_[kSeats];
    int32_t current_ = 0;
    int32_t dealer_ = -1;
    int32_t deckChoice_ = DECK_TROLL;
    int32_t hints_ = 1;
    int32_t dealt_ = 0;
    int32_t dealComplete_ = 0;
    int32_t seatsDone_ = 0;
    int32_t queenPairGone_ = 0;
    int32_t firstHintPending_ = 1;
    int32_t handLoser_ = -1;
    int32_t phase_ = PHASE_DEAL;
};

}  // namespace oldmaid
